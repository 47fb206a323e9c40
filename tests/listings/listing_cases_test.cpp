// Every folder under tests/listings is one listing case:
//   case.txt       request=<command tail>   (e.g. request=DEMO.BAS 2 /D)
//                  style=<0..4>             optional indentation style
//                  keys=<bytes>             optional answers for message boxes
//                  rerun_keys=<bytes>       answers when the result is formatted
//                                           again (default: the same as keys)
//                  stable=yes|pass3         formatting the result again gives
//                                           the same listing (yes, the default),
//                                           or does so from the third pass on
//   <input files>  the listing(s) the request reads
//   expected/      the files the request must leave, byte for byte
// Set QOR_REGENERATE_LISTINGS=1 to write the results into expected/ instead
// (scripts/regenerate-listings.sh); a changed expected file is reviewed like
// code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/basic_text.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramHarness;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ListingCase {
  std::string name;
  fs::path folder;
  std::string request;
  int style = 0;
  std::string keys;
  std::string rerun_keys;
  bool has_rerun_keys = false;
  std::string stable = "yes";
};

// Names a case in test output.
void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

std::vector<ListingCase> LoadCases() {
  std::vector<ListingCase> cases;
  fs::path root(QOR_LISTINGS_DIR);
  if (!fs::exists(root)) return cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory() || !fs::exists(entry.path() / "case.txt")) continue;
    ListingCase c;
    c.name = entry.path().filename().string();
    c.folder = entry.path();
    std::istringstream lines(ReadBytes(entry.path() / "case.txt"));
    std::string line;
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      std::string key = line.substr(0, equals);
      std::string value = line.substr(equals + 1);
      if (key == "request") c.request = value;
      if (key == "style") c.style = std::stoi(value);
      if (key == "keys") c.keys = value;
      if (key == "rerun_keys") {
        c.rerun_keys = value;
        c.has_rerun_keys = true;
      }
      if (key == "stable") c.stable = value;
    }
    cases.push_back(c);
  }
  std::sort(cases.begin(), cases.end(), [](const ListingCase& a, const ListingCase& b) { return a.name < b.name; });
  return cases;
}

// The source named by the request.
std::string SourceName(const std::string& request) {
  std::string rest = request;
  std::string word = Trim(rest.substr(0, rest.find_first_of(" ,")));
  if (FileNameDot(word) == 0) word += ".BAS";
  return word;
}

void RunCase(ProgramHarness& run, const ListingCase& c, const std::string& keys) {
  run.SetIndentStyle(c.style);
  for (char key : keys) run.Console().PushPromptKey(Key::Char(static_cast<unsigned char>(key)));
  run.Run(c.request);
}

std::string Reformat(const ListingCase& c, const std::string& listing) {
  ProgramHarness again;
  again.WriteFile(SourceName(c.request), listing);
  RunCase(again, c, c.has_rerun_keys ? c.rerun_keys : c.keys);
  return again.FormattedListing(SourceName(c.request));
}

class ListingCases : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ListingCases, FormatAsExpectedAndStayStable) {
  const ListingCase& c = GetParam();
  ASSERT_FALSE(c.request.empty()) << "case.txt names no request";
  ProgramHarness run;
  for (const fs::directory_entry& entry : fs::directory_iterator(c.folder)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "case.txt") run.WriteFile(name, ReadBytes(entry.path()));
  }
  RunCase(run, c, c.keys);
  const std::string source = SourceName(c.request);
  const std::string first = run.FormattedListing(source);

  fs::path expected_folder = c.folder / "expected";
  if (std::getenv("QOR_REGENERATE_LISTINGS") != nullptr) {
    fs::create_directories(expected_folder);
    std::ofstream(expected_folder / source, std::ios::binary) << first;
    return;
  }
  ASSERT_TRUE(fs::exists(expected_folder / source)) << "no expected listing; regenerate on purpose";
  EXPECT_EQ(first, ReadBytes(expected_folder / source));

  std::string second = Reformat(c, first);
  if (c.stable == "pass3") {
    EXPECT_EQ(Reformat(c, second), second) << "the third pass must equal the second";
  } else {
    EXPECT_EQ(second, first) << "formatting the listing again must give the same listing";
  }
}

INSTANTIATE_TEST_SUITE_P(Listings, ListingCases, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<ListingCase>& info) {
                           std::string name;
                           for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ListingCases);

}  // namespace
}  // namespace qor
