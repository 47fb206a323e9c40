/*
 * Pins down the string and number helpers by small tables of inputs and results, and checks the
 * upper-case searches against a plain search on random texts. Truth values are -1 and 0, and
 * positions count from 1 with 0 for not found.
 */
#include "common/basic_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace qor {
namespace {

TEST(BasicText, StartsWithSkipsLeadingBlanksOnly) {
  EXPECT_EQ(StartsWith("   'Page 3", "'Page"), -1);
  // Only blanks are skipped: a tab in front hides the word, and a trailing blank hides the ending.
  EXPECT_EQ(StartsWith("\t'Page 3", "'Page"), 0);
  EXPECT_EQ(StartsWith("", ""), -1);
  EXPECT_EQ(EndsWith("abc~ ", "~"), 0);
  EXPECT_EQ(EndsWith("abc~", "~"), -1);
}

TEST(BasicText, TheUpperCaseTestsAnswerAsOnTheUpperCasedText) {
  // Random texts of few characters, so that the words meet often, and of
  // lengths on both sides of the eight bytes the search takes at a time.
  const std::string alphabet = "EeXxIiTt DdOo:\x85";
  const std::string words[] = {"EXIT DO", "NEXT", " SEG", "DO", "E", ":"};
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(15);
  for (int round = 0; round < 20000; ++round) {
    // Lengths run from 0 to 23, so some texts are shorter than the word sought.
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const std::string upper_text = UpperCase(text);
    for (const std::string& word : words) {
      SCOPED_TRACE(text + " / " + word);
      ASSERT_EQ(ContainsUpper(text, word), upper_text.find(word) != std::string::npos);
      ASSERT_EQ(EndsWithUpper(text, word), upper_text.ends_with(word));
      ASSERT_EQ(EqualsUpper(text, word), upper_text == word);
    }
  }
}

TEST(BasicText, FitToWidthTrimsFrontThenPadsOrCuts) {
  EXPECT_EQ(FitToWidth("  ab", 4), "ab  ");
  EXPECT_EQ(FitToWidth("abcdef", 3), "abc");
  // The tab is kept and counts as one character.
  EXPECT_EQ(FitToWidth("\tab", 3), "\tab");
}

TEST(BasicText, NumericFormsCarryTheirBlanks) {
  // A number that is not negative has a blank where the minus would stand; PrintNumber adds one
  // behind.
  EXPECT_EQ(Str(53), " 53");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-1), "-1");
  EXPECT_EQ(PrintNumber(10), " 10 ");
}

TEST(BasicText, BasicPositionsAreOneBased) {
  EXPECT_EQ(InStr("X.BAS 2 /D", "/"), 9);
  EXPECT_EQ(InStr("abc", "z"), 0);
  // The result counts from the start of the text, not from the starting position.
  EXPECT_EQ(InStr("abcabc", "b", 3), 5);
  EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(Mid("ABC", 5), "");
  EXPECT_EQ(Left("ABC", 5), "ABC");
  EXPECT_EQ(Right("ABC", 2), "BC");
}

TEST(BasicText, ValAndRounding) {
  struct Row { const char* text; double value; long long rounded; };
  // 2.5 and 3.5 together show that halves go to the even neighbour: 2 and 4.
  const Row rows[] = {
      {"2", 2, 2}, {" 3", 3, 3}, {"2.5", 2.5, 2}, {"3.5", 3.5, 4},
      {"x", 0, 0}, {"", 0, 0}, {"-1", -1, -1}, {"4abc", 4, 4},
  };
  for (const Row& row : rows) {
    EXPECT_DOUBLE_EQ(Val(row.text), row.value) << row.text;
    EXPECT_EQ(RoundHalfEven(Val(row.text)), row.rounded) << row.text;
  }
}

TEST(BasicText, TheFileNameDotIgnoresDottedDirectories) {
  EXPECT_EQ(FileNameDot("X.BAS"), 2);
  EXPECT_EQ(FileNameDot("X"), 0);
  EXPECT_EQ(FileNameDot("\\TMP\\A.B\\X.BAS"), 11);
  EXPECT_EQ(FileNameDot("\\TMP\\A.B\\X"), 0);
  // With several dots in the name the first counts, after the drive letter and colon.
  EXPECT_EQ(FileNameDot("C:X.Y.Z"), 4);
}

TEST(BasicText, CaseMappingLeavesHighBytesAlone) {
  EXPECT_EQ(UpperCase("x.bas\x81"), "X.BAS\x81");
  EXPECT_EQ(LowerCase("PRINT \"A\""), "print \"a\"");
}

}  // namespace
}  // namespace qor
