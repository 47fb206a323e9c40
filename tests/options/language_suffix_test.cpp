/*
 * Checks how the language number is written after a blank and a backquote, read back, and kept
 * apart from the option letters.
 */
#include "options/language_suffix.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(LanguageSuffixTest, IsBlankBackquoteAndDecimalDigits) {
  EXPECT_EQ(LanguageSuffix(0), " `0");
  EXPECT_EQ(LanguageSuffix(7), " `7");
  EXPECT_EQ(LanguageSuffix(11), " `11");
}

// The backquote alone decides success: without digits the index becomes 0, and a number too large
// stops at 32767. Without a backquote the index keeps its value.
TEST(LanguageSuffixTest, ReadsTheNumberAfterTheBackquote) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"/DL `7", 7}, {"/DL `11 ", 11}, {"`3", 3}, {"/D `", 0}, {"/D `X", 0},
      {"/D `99999999999999999999", 32767}};
  for (const auto& [text, expected] : cases) {
    int index = -1;
    EXPECT_TRUE(ReadLanguageIndex(text, index)) << text;
    EXPECT_EQ(index, expected) << text;
  }
  int untouched = 5;
  EXPECT_FALSE(ReadLanguageIndex("/DL 7", untouched));
  EXPECT_EQ(untouched, 5);
}

TEST(LanguageSuffixTest, OptionLettersEndAtTheBackquote) {
  EXPECT_EQ(OptionLettersPart("/APC9 `6"), "/APC9 ");
  EXPECT_EQ(OptionLettersPart("/APC9"), "/APC9");
}

}  // namespace
}  // namespace qor
