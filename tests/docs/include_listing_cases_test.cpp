// Include-listing cases: every folder under tests/listings that holds an
// include_case.txt (the shared listing cases pass such folders over, since
// they compare the source's own listing):
//   include_case.txt  request=<command tail>, made with the include-listing
//                     option on (as the main form's Other Options set it)
//   <input files>     the source and the modules it includes
//   expected/         the include listing, <source base>.CLD, byte for byte
// The source must be left as it was and no work file left behind; the
// include listing, formatted again with the same modules, must come out the
// same. QOR_REGENERATE_LISTINGS=1 writes the results into expected/
// (scripts/regenerate-listings.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/basic_text.h"
#include "support/listing_case.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramHarness;

using testing::ReadBytes;
using testing::SourceName;
using IncludeCase = testing::ListingCase;

constexpr const char* kControlFile = "include_case.txt";

std::vector<IncludeCase> LoadCases() { return testing::LoadListingCases(kControlFile); }

std::string ListingName(const std::string& source) {
  const long long dot = FileNameDot(source);
  return (dot != 0 ? Left(source, dot - 1) : source) + ".CLD";
}

// Puts the case's files in place (the source as `source_text` when given)
// and runs its request with the include-listing option.
void RunCase(ProgramHarness& run, const IncludeCase& c, const std::string* source_text = nullptr) {
  for (const fs::directory_entry& entry : fs::directory_iterator(c.folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != kControlFile) run.WriteFile(name, ReadBytes(entry.path()));
  }
  if (source_text != nullptr) run.WriteFile(SourceName(c.request), *source_text);
  run.SetIncludeListing(true);
  run.Run(c.request);
}

class IncludeListingCases : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeListingCases, ListAsExpectedAndStayStable) {
  const IncludeCase& c = GetParam();
  ASSERT_FALSE(c.request.empty()) << kControlFile << " names no request";
  const std::string source = SourceName(c.request);
  const std::string listing = ListingName(source);
  ProgramHarness run;
  RunCase(run, c);
  ASSERT_TRUE(run.Exists(listing)) << "no include listing was written";
  const std::string first = run.ReadFile(listing);

  const fs::path expected_folder = c.folder / "expected";
  if (std::getenv("QOR_REGENERATE_LISTINGS") != nullptr) {
    fs::create_directories(expected_folder);
    std::ofstream(expected_folder / listing, std::ios::binary) << first;
    return;
  }
  ASSERT_TRUE(fs::exists(expected_folder / listing)) << "no expected include listing; regenerate on purpose";
  EXPECT_EQ(first, ReadBytes(expected_folder / listing));
  EXPECT_EQ(run.ReadFile(source), ReadBytes(c.folder / source)) << "the source must stay as it was";
  const long long dot = FileNameDot(source);
  EXPECT_FALSE(run.Exists((dot != 0 ? Left(source, dot - 1) : source) + ".@$@")) << "no work file is left";

  ProgramHarness again;
  RunCase(again, c, &first);
  EXPECT_EQ(again.ReadFile(listing), first) << "formatting the include listing again must give the same listing";
}

// The same prefix as the shared listing cases, so that one filter runs and
// regenerates them all.
INSTANTIATE_TEST_SUITE_P(Listings, IncludeListingCases, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<IncludeCase>& info) {
                           std::string name;
                           for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(IncludeListingCases);

}  // namespace
}  // namespace qor
