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

#include "run/program_equality.h"
#include "support/listing_case.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramHarness;

using testing::ListingCase;
using testing::ReadBytes;
using testing::SourceName;

std::vector<ListingCase> LoadCases() { return testing::LoadListingCases("case.txt"); }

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
  // The check before the commit never refuses the program's own listing.
  for (const DialogRecord& box : run.Dialogs()) EXPECT_FALSE(box.text.starts_with(kListingNotTheProgram)) << box.text;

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
