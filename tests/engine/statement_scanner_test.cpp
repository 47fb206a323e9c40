#include "engine/statement_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace qor {
namespace {

TEST(StatementScannerTest, TakeLineNumber) {
  struct Row {
    std::string text;
    bool taken;
    int value;
    std::string digits;
    std::string rest;
  };
  const std::vector<Row> rows = {
      {"100 PRINT X", true, 100, "100", "PRINT X"},
      // Only one blank goes with the number.
      {"100  PRINT X", true, 100, "100", " PRINT X"},
      // A zero number is no line number.
      {"0 REM x", false, 0, "", "0 REM x"},
      {"00 X", false, 0, "", "00 X"},
      // Leading zeros of a real number are kept as written.
      {"0010 GOTO 10", true, 10, "0010", "GOTO 10"},
      {"007X Y", false, 0, "", "007X Y"},
      {"100", false, 0, "", "100"},
      {"PRINT 100", false, 0, "", "PRINT 100"},
      {"10\tPRINT", false, 0, "", "10\tPRINT"},
      // Beyond the 16-bit range the digits survive.
      {"99999 PRINT", true, 32767, "99999", "PRINT"},
      {"123456789012345678901234 X", true, 32767, "123456789012345678901234", "X"},
      // A text that begins with a blank loses that blank and yields nothing.
      {" X", true, 0, "", "X"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string text = row.text;
    TakenLineNumber number = TakeLineNumber(text);
    EXPECT_EQ(number.taken, row.taken);
    EXPECT_EQ(number.value, row.value);
    EXPECT_EQ(number.digits, row.digits);
    EXPECT_EQ(text, row.rest);
  }
}

TEST(StatementScannerTest, LineNumberFieldIsSixWideAndNeverJoinsTheStatement) {
  EXPECT_EQ(LineNumberField("10"), "10    ");
  EXPECT_EQ(LineNumberField("32767"), "32767 ");
  EXPECT_EQ(LineNumberField("123456"), "123456 ");
}

TEST(StatementScannerTest, SplitStatement) {
  struct Row {
    std::string text;
    std::string code;
    std::string comment;
    std::string first_word;
  };
  const std::vector<Row> rows = {
      {"PRINT \"It's\"", "PRINT \"It's\"", "", "PRINT"},
      {"PRINT \"A\" ' note", "PRINT \"A\"", "' note", "PRINT"},
      {"PRINT \"a\" + \"b'c\"", "PRINT \"a\" + \"b'c\"", "", "PRINT"},
      {"X = 1 REM set", "X = 1", "REM set", "X"},
      {"X = 1 rem set", "X = 1 rem set", "", "X"},
      {"REM whole line", "", "REM whole line", ""},
      {"' only a comment", "", "' only a comment", ""},
      // "REM " at the end of a longer word is part of the word.
      {"LOREM = 1", "LOREM = 1", "", "LOREM"},
      {"X = 1:REM set", "X = 1:", "REM set", "X"},
      // An unclosed literal: the apostrophe after it has no quotes behind it.
      {"PRINT \"unclosed ' x", "PRINT \"unclosed", "' x", "PRINT"},
      {"PRINT \"a ' b", "PRINT \"a", "' b", "PRINT"},
      {"IF A THEN\t' tab before", "IF A THEN", "' tab before", "IF"},
      {"X = 1 '   trailing  ", "X = 1", "'   trailing", "X"},
      // The first word ends at a colon as well as at a blank.
      {"CLOSE: ' done", "CLOSE:", "' done", "CLOSE"},
      {"DO:LOOP", "DO:LOOP", "", "DO"},
      {"ELSE IF X THEN", "ELSE IF X THEN", "", "ELSE"},
      {"print x", "print x", "", "PRINT"},
      {":", ":", "", ""},
      {"\x82\xA0name = 1 ' \xE9t\xE9", "\x82\xA0name = 1", "' \xE9t\xE9", "\x82\xA0NAME"},
      {"", "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string text = row.text;
    SplitParts parts = SplitStatement(text);
    EXPECT_EQ(text, row.code);
    EXPECT_EQ(parts.comment, row.comment);
    EXPECT_EQ(parts.first_word, row.first_word);
  }
}

TEST(StatementScannerTest, SplitIsLinearOnAVeryLongLine) {
  // 100,000 apostrophes inside one literal: a scan that counts the quotes
  // behind every candidate anew would take minutes.
  const std::string literal = "PRINT \"" + std::string(100000, '\'') + "\"";
  std::string text = literal + " ' end";
  SplitParts parts = SplitStatement(text);
  EXPECT_EQ(text, literal);
  EXPECT_EQ(parts.comment, "' end");
}

// The comment search as it is defined: the first mark with an even number
// of quotes from it to the end, counted anew for every position.
std::size_t CommentStartByDefinition(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool outside = std::count(text.begin() + static_cast<long>(i), text.end(), '"') % 2 == 0;
    if (!outside) continue;
    if (text[i] == '\'') return i;
    const bool word_start = i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t' || text[i - 1] == ':';
    if (word_start && text.substr(i).starts_with("REM ")) return i;
  }
  return std::string_view::npos;
}

// Up to 39 characters drawn from `alphabet`.
std::string RandomText(std::mt19937& random, std::string_view alphabet) {
  std::string text(random() % 40, ' ');
  for (char& c : text) c = alphabet[random() % alphabet.size()];
  return text;
}

TEST(StatementScannerTest, CommentSearchAgreesWithItsDefinitionOnRandomTexts) {
  // Few letters, so that quotes, marks and "REM " meet often, and lengths
  // on both sides of the eight characters the search takes at a time.
  const std::string alphabet = "\"\"'RREM :\tx";
  std::mt19937 random(15);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomText(random, alphabet);
    SCOPED_TRACE(text);
    ASSERT_EQ(FindCommentStart(text), CommentStartByDefinition(text));
  }
}

TEST(StatementScannerTest, FirstWordAgreesWithItsDefinitionOnRandomTexts) {
  // The letters at both ends of the alphabet in both cases, the signs just
  // beside them, bytes above 127 (which stay as they are) and the two
  // stops, in words on both sides of 8 and 16 characters.
  const std::string alphabet = "aAzZmM`{@[0 :\xe1\x81\xfa";
  std::mt19937 random(16);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomText(random, alphabet);
    SCOPED_TRACE(text);
    std::string code = text;
    const SplitParts parts = SplitStatement(code);
    ASSERT_EQ(parts.first_word, FirstWordOf(code));
  }
}

TEST(StatementScannerTest, ColonRules) {
  struct Row {
    std::string statement;
    bool applies;
    bool questionable;
    bool label_candidate;
  };
  const std::vector<Row> rows = {
      {"Start:", true, false, true},
      {"X = 1: Y = 2:", true, true, true},
      {"CLOSE:", true, false, true},
      {"A::", true, false, true},
      {":", true, false, true},
      {"'*NOTE: x:", false, true, false},
      {"' remark:", true, false, false},
      {"REM Part one:", true, false, false},
      {"REMOVE:", true, false, false},
      {" Indented:", true, false, false},
      {"PRINT X", false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.statement);
    EXPECT_EQ(AppliesColonRules(row.statement), row.applies);
    EXPECT_EQ(IsQuestionableColonLine(row.statement), row.questionable);
    EXPECT_EQ(IsLabelLineCandidate(row.statement), row.label_candidate);
  }
}

TEST(StatementScannerTest, CommentLineTests) {
  struct Row {
    std::string text;
    bool comment_line;
    bool heading;
    bool box;
    bool ends_with_colon;
  };
  const std::vector<Row> rows = {
      {"' plain", true, false, false, false},
      {"   ' indented", true, false, false, false},
      {"rem lower case", true, false, false, false},
      {"REM Section:", true, false, false, true},
      {"'*- Title", true, true, true, false},
      {"'*- title", true, false, true, false},
      {"'*-Title", true, false, false, false},
      {"'-- title", true, true, false, false},
      {"'--  title", true, false, false, false},
      {"'-- 1st", true, false, false, false},
      {"' note:", true, false, false, false},
      {"Start:", false, false, false, true},
      {"X = 1 ' c", false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IsCommentLineText(row.text), row.comment_line);
    EXPECT_EQ(IsHeadingCommentText(row.text), row.heading);
    EXPECT_EQ(IsHeadingBoxText(row.text), row.box);
    EXPECT_EQ(EndsWithColonText(row.text), row.ends_with_colon);
  }
}

}  // namespace
}  // namespace qor
