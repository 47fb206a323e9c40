#include "ui/toolkit/text_layout.h"

#include <gtest/gtest.h>

namespace qor::toolkit {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLayout, SplitLinesStartsALineAtEveryBreak) {
  EXPECT_EQ(SplitLines(""), Lines{""});
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (Lines{"a", "", ""}));
}

TEST(TextLayout, WrapBreaksAtBlankRunsAndKeepsLeadingBlanks) {
  struct Case {
    const char* text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {"one two three", 7, {"one two", "three"}},
      {"one   two", 5, {"one", "two"}},                   // the run at the break goes
      {"  indented text", 10, {"  indented", "text"}},    // leading blanks stay
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},          // no blank: cut at the width
      {"exactly10!", 10, {"exactly10!"}},
      {"ab  \r\ncd", 3, {"ab", "cd"}},                    // a break then the blanks
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace qor::toolkit
