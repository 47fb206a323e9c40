// Every folder under tests/listings is one listing case, run through the
// whole program on a virtual console in a scratch directory:
//   case.txt       request=<command tail>   (e.g. request=DEMO.BAS 2 /D)
//                  style=<0..4>             optional indentation style of the
//                                           main form (0 P, 1 S, 2 H, 3 B, 4 F)
//                  include_listing=yes      optional: the include-listing
//                                           option, as Other Options set it
//                  keys=<bytes>             optional answers for message boxes
//                  rerun_keys=<bytes>       answers when the result is formatted
//                                           again (default: the same as keys)
//                  listing=<file>           optional: the file that is formatted
//                                           again (default: the source's
//                                           listing), e.g. the include listing
//                  stable=yes|pass3         formatting the result again gives
//                                           the same listing (yes, the default),
//                                           or does so from the third pass on
//   <input files>  the listing(s) the request reads
//   expected/      the files the request must leave, byte for byte: the
//                  listing, and side files such as the include listing (a
//                  source that must stay as it was is there unchanged)
// No work file may be left behind where the case names a side listing.
// To formatting again, the listing is put in the source's place beside the
// case's other input files and the same request is run.
// QOR_REGENERATE_LISTINGS=1 writes the results into expected/ instead
// (scripts/regenerate-listings.sh); a changed expected file is reviewed like
// code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/basic_text.h"
#include "run/program_equality.h"
#include "support/listing_case.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ListingCase;
using testing::ProgramHarness;
using testing::ReadBytes;
using testing::SourceName;

std::string BaseName(const std::string& file_name) {
  const long long dot = FileNameDot(file_name);
  return dot != 0 ? Left(file_name, dot - 1) : file_name;
}

// Puts the case's input files in place (the source as `source_text` when
// given) and runs its request.
void RunCase(ProgramHarness& run, const ListingCase& c, const std::string& keys,
             const std::string* source_text = nullptr) {
  for (const fs::directory_entry& entry : fs::directory_iterator(c.folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != testing::kCaseFile) run.WriteFile(name, ReadBytes(entry.path()));
  }
  if (source_text != nullptr) run.WriteFile(SourceName(c.request), *source_text);
  run.SetIndentStyle(c.style);
  run.SetIncludeListing(c.include_listing);
  for (char key : keys) run.Console().PushPromptKey(Key::Char(static_cast<unsigned char>(key)));
  run.Run(c.request);
}

std::string ListingOf(const ProgramHarness& run, const ListingCase& c) {
  return c.listing.empty() ? run.FormattedListing(SourceName(c.request)) : run.ReadFile(c.listing);
}

std::string ListingName(const ListingCase& c) { return c.listing.empty() ? SourceName(c.request) : c.listing; }

std::string Reformat(const ListingCase& c, const std::string& listing) {
  ProgramHarness again;
  RunCase(again, c, c.rerun_keys.value_or(c.keys), &listing);
  return ListingOf(again, c);
}

std::vector<std::string> ExpectedFiles(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Regenerate(const ProgramHarness& run, const ListingCase& c, const fs::path& expected_folder) {
  fs::create_directories(expected_folder);
  std::ofstream(expected_folder / ListingName(c), std::ios::binary) << ListingOf(run, c);
  for (const std::string& name : ExpectedFiles(expected_folder)) {
    if (name != ListingName(c) && run.Exists(name)) {
      std::ofstream(expected_folder / name, std::ios::binary) << run.ReadFile(name);
    }
  }
}

class ListingCases : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ListingCases, FormatAsExpectedAndStayStable) {
  const ListingCase& c = GetParam();
  ASSERT_FALSE(c.request.empty()) << testing::kCaseFile << " names no request";
  ProgramHarness run;
  RunCase(run, c, c.keys);
  // The check before the commit never refuses the program's own listing.
  for (const DialogRecord& box : run.Dialogs()) EXPECT_FALSE(box.text.starts_with(kListingNotTheProgram)) << box.text;
  const fs::path expected_folder = c.folder / "expected";
  if (std::getenv("QOR_REGENERATE_LISTINGS") != nullptr) {
    Regenerate(run, c, expected_folder);
    return;
  }
  ASSERT_TRUE(fs::exists(expected_folder / ListingName(c))) << "no expected listing; regenerate on purpose";
  for (const std::string& name : ExpectedFiles(expected_folder)) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(name == ListingName(c) || run.Exists(name)) << "the request left no " << name;
    const std::string left = name == ListingName(c) ? ListingOf(run, c) : run.ReadFile(name);
    EXPECT_EQ(left, ReadBytes(expected_folder / name));
  }
  if (!c.listing.empty()) {
    EXPECT_FALSE(run.Exists(BaseName(SourceName(c.request)) + ".@$@")) << "no work file is left";
  }

  const std::string first = ListingOf(run, c);
  const std::string second = Reformat(c, first);
  if (c.stable_from_third_pass) {
    EXPECT_EQ(Reformat(c, second), second) << "the third pass must equal the second";
  } else {
    EXPECT_EQ(second, first) << "formatting the listing again must give the same listing";
  }
}

INSTANTIATE_TEST_SUITE_P(Listings, ListingCases, ::testing::ValuesIn(testing::LoadListingCases()),
                         [](const ::testing::TestParamInfo<ListingCase>& info) {
                           std::string name;
                           for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ListingCases);

}  // namespace
}  // namespace qor
