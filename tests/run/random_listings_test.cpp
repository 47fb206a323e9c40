// Random listings through the whole program, under every documentation
// option: the run ends on its own, the old text is kept byte for byte, the
// listing holds the source's program, and from the second pass on the
// listing formats to itself.
#include <gtest/gtest.h>

#include <random>

#include "run/program_equality.h"
#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;

std::string RandomListing(std::mt19937& random) {
  static constexpr const char* kPieces[] = {
      "IF A THEN", "ELSE", "ELSEIF B THEN", "END IF", "SELECT CASE X", "CASE 1", "CASE ELSE", "END SELECT",
      "DO", "LOOP", "EXIT DO", "FOR I = 1 TO 3", "NEXT I", "WHILE X", "WEND", "TYPE T", "END TYPE",
      "SUB S (A)", "END SUB", "FUNCTION F (B)", "END FUNCTION", "DECLARE SUB S (A)", "Label:", ":",
      "PRINT \"it's\" ' note", "X = 1: Y = 2:", "REM remark", "' comment", "'*- Heading *", "'-- Part",
      "100 PRINT 1", "CALL S(1, 2, 3)", "'\\ drop", "'#", "'$INCLUDE: 'X.BI'", "BEGIN Form F", "END",
      "PRINT \"unclosed", "\tX = 1\tY = 2", "'Page 3", "' old note~", "CLOSE:", "DIM A(1 TO 10) AS INTEGER",
      "CALL Show(\"One, Two, it's Three\", Alpha, Beta, Gamma, Delta, Epsilon, Zeta, Eta, Theta, Iota, Kappa)",
      "DECLARE FUNCTION Many% (First AS INTEGER, Second AS LONG, BYVAL Third AS STRING, Fourth AS SINGLE) ' why",
      "SUB Wide (Alpha AS INTEGER, Beta AS INTEGER, Gamma AS INTEGER, Delta AS INTEGER, Epsilon AS LONG)",
  };
  std::uniform_int_distribution<int> piece(0, static_cast<int>(std::size(kPieces)) - 1);
  std::uniform_int_distribution<int> lines(1, 120);
  std::uniform_int_distribution<int> odd(0, 30);
  std::string text;
  for (int i = lines(random); i > 0; --i) {
    std::string line = kPieces[piece(random)];
    if (odd(random) == 0) line += std::string(static_cast<std::size_t>(odd(random) * 7), 'x') + " _";
    if (odd(random) == 1) line = "  " + line + "  ";
    text += line + (odd(random) == 2 ? "\n" : "\r\n");
  }
  return text;
}

TEST(RandomListings, FormatWithoutLossUnderEveryOption) {
  std::mt19937 random(20261222);
  const char* requests[] = {"R.BAS 2 /D", "R.BAS 3 /D6", "R.BAS 1 /DM}", "R.BAS 4 /U7{", "R.BAS 2 /DL*", "R.BAS 0 /D"};
  for (int round = 0; round < 30; ++round) {
    const std::string source = RandomListing(random);
    const char* request = requests[round % std::size(requests)];
    ProgramHarness run;
    run.WriteFile("R.BAS", source);
    // Yes to the zero-indentation question; the tab prompts get no key, so
    // they keep their tabs.
    const bool asks_zero = std::string(request).find(" 0 ") != std::string::npos;
    if (asks_zero) run.Console().PushPromptKey(Key::Char('Y'));
    int status = run.Run(request);
    ASSERT_TRUE(status == 0 || status == 1) << request << " ended with " << status;
    ASSERT_TRUE(run.Exists("R.BAK")) << request << ": not formatted";
    EXPECT_EQ(run.ReadFile("R.BAK"), source) << request << ": the old text changed";
    const std::string first = run.FormattedListing("R.BAS");
    const bool lowered = std::string(request).find('L') != std::string::npos;
    // The listing holds the source's program.
    const std::optional<CodeDifference> difference = CompareProgramTexts(source, first, lowered);
    EXPECT_FALSE(difference) << request << " round " << round << ": the code differs at source line "
                             << difference->source_line << " " << ::testing::PrintToString(difference->source_text)
                             << ", listing line " << difference->listing_line << " "
                             << ::testing::PrintToString(difference->listing_text);

    // The second pass may still differ from the first (moved comments are
    // announced once; the notes and gap comments a pass writes as they
    // stand are indented by the next one); the third equals the second.
    auto format_again = [&](const std::string& listing) {
      ProgramHarness again;
      again.WriteFile("R.BAS", listing);
      if (asks_zero) again.Console().PushPromptKey(Key::Char('Y'));
      again.Run(request);
      return again.FormattedListing("R.BAS");
    };
    const std::string second = format_again(first);
    EXPECT_EQ(format_again(second), second) << request << ": pass 3 differs from pass 2 (round " << round << ")";
  }
}

}  // namespace
}  // namespace qor
