// Block labels on the statements that only look like block statements:
// REM comments that the comment search does not catch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_harness.h"

namespace qor::testing {
namespace {

using Listing = std::vector<std::string>;

LayoutOptions Documented() {
  LayoutOptions options;
  options.document = true;
  return options;
}

TEST(ReviewBlockLabelsTest, ARemCommentThatMentionsExitDoGetsNoLabel) {
  // The lower-case option turns "REM" into "rem", which the comment search
  // does not find: the whole line is then code, but still a comment.
  EXPECT_EQ(Joined(FormatListing({"DO", "rem leave by exit do", "REM", "LOOP"}, Documented())),
            Joined({"  DO '{1}", "    rem leave by exit do", "    REM", "    LOOP '{1}"}));
  // A name that merely begins with the letters REM is code.
  EXPECT_EQ(Joined(FormatListing({"DO", "Remaining = 0: EXIT DO", "LOOP"}, Documented())),
            Joined({"  DO '{1}", "    Remaining = 0: EXIT DO '{1}", "    LOOP '{1}"}));
}

TEST(ReviewBlockLabelsTest, AStatementEndingInsideALiteralGetsNoLabel) {
  // BASIC closes the literal at the end of the line: a label written after
  // it would be part of the text.
  const Listing listing = FormatListing({"IF A$ = \"x THEN", "END IF"}, Documented());
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing[0], "  IF A$ = \"x THEN");
}

}  // namespace
}  // namespace qor::testing
