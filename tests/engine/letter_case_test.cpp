#include "engine/letter_case.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qor {
namespace {

TEST(LetterCaseTest, LowersOutsideLiterals) {
  struct Row {
    std::string statement;
    std::string lowered;
    bool unclosed;
  };
  const std::vector<Row> rows = {
      {"PRINT \"HELLO World\"", "print \"HELLO World\"", false},
      {"X = 1 ' Note", "x = 1 ' note", false},
      // Comment lines are the program's own kinds too: left alone.
      {"' Keep THIS", "' Keep THIS", false},
      {"   ' Indented", "   ' Indented", false},
      {"REM A Remark", "rem a remark", false},
      {"A$ = \"X\" + B$ + \"Y\": PRINT A$", "a$ = \"X\" + b$ + \"Y\": print a$", false},
      // An unclosed literal keeps the case of everything after its quote.
      {"PRINT \"OPEN: X", "print \"OPEN: X", true},
      {"A = \"B\" + \"C", "a = \"B\" + \"C", true},
      // Only the letters A to Z change.
      {"X\x8E = \xC4", "x\x8E = \xC4", false},
      {"", "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.statement);
    std::string text = row.statement;
    EXPECT_EQ(LowerOutsideLiterals(text, "'"), row.unclosed);
    EXPECT_EQ(text, row.lowered);
  }
}

TEST(LetterCaseTest, TheUnclosedLiteralNoteIsADocumentationLine) {
  EXPECT_EQ(UnclosedLiteralNote("'"),
            "'<><>Possible literal conversation error. Cannot find end of a literal found.~");
}

// One letter per character: W bright white, . grey, other colours as a
// hex digit.
std::string ColourCodes(const std::vector<int>& colours) {
  std::string codes;
  for (int colour : colours) {
    if (colour == 15) {
      codes += 'W';
    } else if (colour == 7) {
      codes += '.';
    } else {
      codes += "0123456789ABCDEF"[colour & 15];
    }
  }
  return codes;
}

TEST(LetterCaseTest, HighlightsWordsThatBeginWithACapital) {
  struct Row {
    std::string code;
    int colour_before;
    std::string colours;
  };
  const std::vector<Row> rows = {
      {"IF Count% > 0 THEN x = 1", 7, "WW.WWWWWW.....WWWW......"},
      {"A(1) = B$", 7, "W......WW"},
      {"PRINT \"Hi\"; X", 7, "WWWWW.......W"},
      // A literal keeps the colour in force before it, from its opening quote
      // to the character before the closing one.
      {"x = \"AB\"", 7, "........"},
      {"\"AB\" X", 3, "333..W"},
      {"PRINT\"ab\"", 7, "WWWWWWWWW"},
      // A word from a small letter stays grey until a capital inside it.
      {"myVar1 = 2", 7, "..WWWW...."},
      // Digits, "=" and "," inside a word stay bright up to a delimiter.
      {"LOCATE 1,2", 7, "WWWWWW...."},
      {"X1=2,Y", 7, "WWWWWW"},
      // Suffixes right after a bright word are bright, also several.
      {"A$$ b$", 7, "WWW..."},
      {"a$", 7, ".."},
      {"", 7, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(ColourCodes(EchoCodeHighlighted(row.code, row.colour_before)), row.colours);
  }
}

TEST(LetterCaseTest, HighlightedRunsForAnEchoedLine) {
  std::vector<std::pair<std::size_t, int>> runs;
  for (const EchoSpan& span : HighlightedCodeSpans("  IF a$ THEN")) runs.emplace_back(span.length, span.foreground);
  EXPECT_EQ(runs, (std::vector<std::pair<std::size_t, int>>{{2, 7}, {2, 15}, {4, 7}, {4, 15}}));
  EXPECT_TRUE(HighlightedCodeSpans("").empty());
}

}  // namespace
}  // namespace qor
