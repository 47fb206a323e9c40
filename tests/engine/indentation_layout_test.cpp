// Layout of statements by level, columns and style: the cases a reader of a
// listing checks first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_harness.h"

namespace qor::testing {
namespace {

using Listing = std::vector<std::string>;

// Formats, compares, and checks that the result formats to itself.
void ExpectLayout(const Listing& source, const LayoutOptions& options, const Listing& expected) {
  const Listing once = FormatListing(source, options);
  EXPECT_EQ(Joined(once), Joined(expected));
  EXPECT_EQ(Joined(FormatListing(once, options)), Joined(once)) << "not stable when formatted again";
}

LayoutOptions Columns(int columns, int style = 0) {
  LayoutOptions options;
  options.columns = columns;
  options.style = style;
  return options;
}

TEST(IndentationLayoutTest, MainModuleIfBlockTenvikAndClassic) {
  const Listing source = {"IF A THEN", "B = 1", "ELSE", "B = 2", "END IF"};
  ExpectLayout(source, Columns(4, 0), {"    IF A THEN", "        B = 1", "        ELSE", "        B = 2", "        END IF"});
  ExpectLayout(source, Columns(4, 1), {"    IF A THEN", "        B = 1", "    ELSE", "        B = 2", "    END IF"});
}

}  // namespace
}  // namespace qor::testing
