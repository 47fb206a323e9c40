#include <gtest/gtest.h>

#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;

// A listing whose formatting stops for a reader: moved comments, a
// constraint warning, a questionable colon line and a procedure head.
const char* const kSource =
    "PRINT \"START\"\r\n"
    "FOR I = 1 TO 3: NEXT I\r\n"
    "PRINT 1:\r\n"
    "SUB Work (A)\r\n"
    "IF A > 1 THEN ' big\r\n"
    "PRINT \"WORKING\"; A\r\n"
    "END IF ' done\r\n"
    "END SUB\r\n";

class UnwatchedScreen : public ::testing::TestWithParam<const char*> {};

// A headless run: the same listing and the same boxes as on a watched
// screen, and no wait meant for a reader takes any time.
TEST_P(UnwatchedScreen, FormatsAlikeWithoutDrawingOrWaiting) {
  const std::string request = std::string("X.BAS 2 ") + GetParam();
  ProgramHarness watched;
  watched.WriteFile("X.BAS", kSource);
  watched.Run(request);

  ProgramHarness unwatched;
  unwatched.Console().SetScreenWatched(false);
  unwatched.WriteFile("X.BAS", kSource);
  const double start = unwatched.Console().Seconds();
  unwatched.Run(request);

  EXPECT_EQ(unwatched.FormattedListing("X.BAS"), watched.FormattedListing("X.BAS"));
  EXPECT_EQ(unwatched.Console().Seconds(), start);
  EXPECT_EQ(unwatched.BoxTexts(), watched.BoxTexts());
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, UnwatchedScreen, ::testing::Values("/Z", "/D6", "/DN", "/DR", "/D6A"));

}  // namespace
}  // namespace qor
