#include "engine/quick_text_tests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/statement_scanner.h"

namespace qor::testing {
namespace {

// The quick looks must answer as the plain searches do, on texts made of the
// characters they look for, so that every near miss occurs.
TEST(QuickTextTests, AnswerAsThePlainSearches) {
  std::mt19937 random(15);
  const std::string alphabet = "EXIT DOREM'\" :x,_";
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const std::string_view view(text);
    SCOPED_TRACE(text);
    EXPECT_EQ(HoldsWord(view, "EXIT DO", 1), view.find("EXIT DO") != std::string_view::npos);
    EXPECT_EQ(HoldsWord(view, "REM ", 0), view.find("REM ") != std::string_view::npos);
    EXPECT_EQ(HoldsWord(view, ", _", 2), view.find(", _") != std::string_view::npos);
    EXPECT_EQ(HoldsOddQuotes(view), EndsInsideLiteral(view));
    // The quick look may only say "perhaps": never miss a comment.
    if (!MayHoldComment(view)) {
      EXPECT_EQ(FindCommentStart(view), std::string_view::npos);
    }
  }
  EXPECT_TRUE(HoldsWord("EXIT DO", "EXIT DO", 1));
  EXPECT_FALSE(HoldsWord("XIT DO", "EXIT DO", 1));
  EXPECT_FALSE(HoldsWord("", "EXIT DO", 1));
}

}  // namespace
}  // namespace qor::testing
