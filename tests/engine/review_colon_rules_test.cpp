// The terminal colon of a keyword statement: the statement is read as the
// next pass reads it, without the colon, also when that changes its class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_harness.h"

namespace qor::testing {
namespace {

using Listing = std::vector<std::string>;

TEST(ReviewColonRulesTest, AOneLineForLoopLosesItsColonAndIsNoLabel) {
  const std::string note = "'*NOTE: Terminal colon removed from the next statement.";
  const LayoutOptions options;
  // As a FOR it loses the colon; without it, it is a one-line FOR ... NEXT:
  // no block, no label line, no extra unit for the code after it.
  const Listing once = FormatListing({"SUB A", "FOR I = 1 TO 3: NEXT:", "X = 1", "END SUB"}, options);
  EXPECT_EQ(Joined(once), Joined({"SUB A", note, "  FOR I = 1 TO 3: NEXT", "  X = 1", "  END SUB", ""}));
  // The next pass reads the statement as this one did.
  EXPECT_EQ(Joined(FormatListing(once, options)),
            Joined({"SUB A", "  " + note, "  FOR I = 1 TO 3: NEXT", "  X = 1", "  END SUB", ""}));
}

TEST(ReviewColonRulesTest, AColonInsideALiteralTheLineLeavesOpenStays) {
  // BASIC closes the literal at the end of the line: the colon is text.
  const Listing once = FormatListing({"SUB A", "IF X THEN U$ = \"Back:", "END SUB"}, LayoutOptions{});
  EXPECT_EQ(Joined(once), Joined({"SUB A", "  IF X THEN U$ = \"Back:", "  END SUB", ""}));
}

}  // namespace
}  // namespace qor::testing
