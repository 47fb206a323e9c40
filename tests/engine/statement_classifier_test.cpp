/*
 * Pins the class, the nesting effect and the alignment that a BASIC statement is given. Most tests
 * are tables: Check walks the rows, and Classify finds the first word, classifies the upper-cased
 * code and demands the same answer in two other letter cases. Flags that the tables have no column
 * for are tested by direct calls to ClassifyCode. The last test goes through ClassifyStatement,
 * which also decides whether a terminal colon is dropped before the class is chosen.
 */
#include "engine/statement_classifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic_text.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {
namespace {

// One table line, filled by position: a row that needs form_mode must also spell out align, as in
// {"End", ClassEndBegin, -1, false, true}. The effect is +1 where a block opens, -1 where one
// closes, and 0 where the level stays.
struct Row {
  std::string code;  // as the user wrote it
  StatementClassCode statement_class;
  int effect;
  bool align = false;
  bool form_mode = false;
};

Classification Classify(const Row& row) {
  // Works on a copy, because the split takes the trailing comment out of the string: "IF A THEN '
  // ..." must reach the classifier ending in THEN, or it would not read as a block IF.
  std::string code = row.code;
  SplitParts parts = SplitStatement(code);
  std::string upper = code;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::string lower = code;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // The code is read without letter case: as written, and all in lower
  // case, it classifies as it does upper-cased.
  const Classification c = ClassifyCode(upper, parts.first_word, row.form_mode);
  // The first word stays as the split found it, so these rounds vary the case of the code alone.
  // The expectations do not stop the test, and each prints the variant that disagreed.
  for (const std::string& variant : {code, lower}) {
    const Classification other = ClassifyCode(variant, parts.first_word, row.form_mode);
    EXPECT_EQ(ClassNumber(other.statement_class), ClassNumber(c.statement_class)) << variant;
    EXPECT_EQ(other.effect, c.effect) << variant;
    EXPECT_EQ(other.lowers_level_at_once, c.lowers_level_at_once) << variant;
    EXPECT_EQ(other.closes_select, c.closes_select) << variant;
  }
  return c;
}

// The trace names the row and its mode, which tells apart rows with the same code, such as the two
// for "SYSTEM". A failing row does not keep the later ones from being checked.
void Check(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code + (row.form_mode ? " (form mode)" : ""));
    Classification c = Classify(row);
    EXPECT_EQ(c.statement_class, row.statement_class);
    EXPECT_EQ(c.effect, row.effect);
    EXPECT_EQ(c.align_with_opener, row.align);
  }
}

// What follows the keyword decides between block and one-line form: text after THEN makes a line
// IF with effect 0. A FOR that ends in a bare NEXT opens nothing, while "NEXT I" at the end leaves
// it a block FOR with +1. ELSE and ELSEIF align with their opener without changing the level, but
// the CASE rows do not align.
TEST(StatementClassifierTest, BlockStatementsAndTheirOneLineForms) {
  Check({
      {"IF A THEN", ClassBlockIf, +1},
      {"IF A THEN B", ClassLineIf, 0},
      {"IF A THEN ' the comment is gone before the test", ClassBlockIf, +1},
      {"If a Then", ClassBlockIf, +1},
      {"IF(A)THEN", ClassOther, 0},
      {"ELSE", ClassElse, 0, true},
      {"ELSE IF B THEN", ClassElse, 0, true},
      {"ELSEIF B THEN", ClassElseIf, 0, true},
      {"END IF", ClassEndIf, -1, true},
      {"ENDIF", ClassOther, 0},
      {"DO WHILE X", ClassDo, +1},
      {"DO: X = X + 1: LOOP", ClassUnknown, 0},
      {"DO WHILE LOOPS < 3", ClassUnknown, 0},
      {"LOOP UNTIL X", ClassLoop, -1, true},
      {"FOR I = 1 TO 3", ClassFor, +1},
      {"FOR I = 1 TO 3: NEXT", ClassUnknown, 0},
      {"FOR I = 1 TO 3: NEXT I", ClassFor, +1},
      {"NEXT I", ClassNext, -1, true},
      {"WHILE X", ClassWhile, +1},
      {"WHILE X: X = X - 1: WEND", ClassLineWhile, 0},
      {"WEND", ClassWend, -1, true},
      {"SELECT CASE X", ClassSelect, +1},
      {"CASE 1, 2", ClassCase, 0},
      {"CASE IS > 2", ClassCase, 0},
      {"CASE ELSE", ClassCaseElse, 0},
      {"END SELECT", ClassEndSelect, -1, true},
      {"TYPE Point", ClassType, +1},
      {"END TYPE", ClassEndType, -1, true},
  });
}

// The second word is matched with exactly one blank before it: "END  IF" is a plain END with an
// argument and lowers the level like "END 5", whereas a bare END leaves it alone. In form mode
// "END IF" and "End" alike close a Begin.
TEST(StatementClassifierTest, EndForms) {
  Check({
      {"END", ClassEnd, 0},
      {"END 5", ClassEnd, -1},
      {"END  IF", ClassEnd, -1},
      {"END SUB", ClassEndSub, -1},
      {"END FUNCTION", ClassEndFunction, -1},
      {"END DEF", ClassEndDef, -1},
      {"END IF", ClassEndBegin, -1, false, true},
      {"End", ClassEndBegin, -1, false, true},
  });
  // The tables do not compare lowers_level_at_once and closes_select with expected values, so they
  // are pinned here.
  Classification end_sub = ClassifyCode("END SUB", "END", false);
  EXPECT_TRUE(end_sub.lowers_level_at_once);
  EXPECT_TRUE(ClassifyCode("END FUNCTION", "END", false).lowers_level_at_once);
  EXPECT_FALSE(ClassifyCode("END IF", "END", false).lowers_level_at_once);
  EXPECT_TRUE(ClassifyCode("END SELECT", "END", false).closes_select);
}

// Procedure headers have effect 0: their level is not raised through this value. STATIC counts as
// a header just when SUB or FUNCTION follows. For DEF, the "=" matters: "DEF FNA (x) = x * 2" is
// neutral, but "DEF FNB (x)" is not.
TEST(StatementClassifierTest, ProceduresDefinitionsAndFormText) {
  Check({
      {"SUB Draw (x)", ClassSub, 0},
      {"PROCEDURE Draw", ClassSub, 0},
      {"FUNCTION Area! (r)", ClassFunction, 0},
      {"STATIC SUB Draw", ClassSub, 0},
      {"STATIC FUNCTION F", ClassFunction, 0},
      {"STATIC a, b", ClassUnknown, 0},
      {"DEF FNA (x) = x * 2", ClassNeutral, 0},
      {"DEF SEG", ClassDefSeg, 0},
      {"DEF SEG = 0", ClassNeutral, 0},
      {"DEF FNB (x)", ClassUnknown, 0},
      {"EXIT DO", ClassExitDo, 0},
      {"EXIT FUNCTION", ClassExitFunction, 0},
      {"EXIT SUB", ClassUnknown, 0},
      {"REM", ClassUnknown, 0},
      {"SYSTEM", ClassSystem, 0},
      {"SYSTEM", ClassUnknown, 0, false, true},
      {"Begin VB.Form Form1", ClassBegin, +1},
      {"Caption = \"x\"", ClassOther, 0, false, true},
      {"Start:", ClassOther, 0},
      {"PRINT X", ClassOther, 0},
  });
  EXPECT_TRUE(ClassifyCode("BEGIN FORM FORM1", "BEGIN", false).enters_form_mode);
}

TEST(StatementClassifierTest, PlainKeywordsKeepTheirCodes) {
  // The codes are printed in the nesting report; a renumbering would change
  // every listing.
  const std::vector<std::pair<std::string, int>> keywords = {
      {"BEEP", 38}, {"CALL X", 25},   {"CHAIN \"A\"", 29}, {"CLOSE #1", 31}, {"CONST A = 1", 34},
      {"DECLARE SUB X ()", 42}, {"DIM A(10)", 35}, {"GOSUB 100", 27}, {"GOTO 100", 32},
      {"KILL \"X\"", 39}, {"OPEN \"X\" FOR INPUT AS #1", 30}, {"RESUME NEXT", 37},
      {"RETURN", 24}, {"SHELL \"DIR\"", 28},
  };
  for (const auto& [code, expected] : keywords) {
    SCOPED_TRACE(code);
    std::string upper = code;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(ClassNumber(ClassifyCode(upper, FirstWordOf(code), false).statement_class), expected);
  }
}

// The three lists are the block roles: openers such as 10 for IF, continuations such as 2 for
// ELSE, and closers such as 23 for END IF. A class added to one of them changes which calls the
// nesting analysis receives.
TEST(StatementClassifierTest, TheBlockStackRoleOfEachClass) {
  // By number, as the nesting report shows them.
  auto code = [](int number) { return static_cast<StatementClassCode>(number); };
  for (int c : {7, 8, 9, 10, 18, 40}) EXPECT_TRUE(OpensNestedBlock(code(c))) << c;
  for (int c : {2, 3, 4, 43}) EXPECT_TRUE(ContinuesNestedBlock(code(c))) << c;
  for (int c : {13, 14, 19, 22, 23, 41}) EXPECT_TRUE(ClosesNestedBlock(code(c))) << c;
  // Numbers without a role, among them -1 and 100, must be refused by all three tests.
  for (int c : {-1, 0, 5, 6, 11, 17, 20, 21, 44, 100}) {
    EXPECT_FALSE(OpensNestedBlock(code(c)) || ContinuesNestedBlock(code(c)) || ClosesNestedBlock(code(c))) << c;
  }
}

TEST(StatementClassifierTest, AStatementIsClassifiedAsItReadsWithoutTheColonItLoses) {
  // Hides the Row above, since ClassifyStatement takes the code and its comment separately and
  // reports the code it finally read.
  struct Row {
    std::string code, comment;
    StatementClassCode statement_class;
    std::string classified;
    bool loses_colon;
  };
  const std::vector<Row> rows = {
      {"if a then:", "", ClassBlockIf, "IF A THEN", true},
      {"END SUB :", "", ClassEndSub, "END SUB", true},
      // A colon before a trailing comment stays, and so does the class it
      // reads as with it.
      {"IF A THEN:", "' note", ClassLineIf, "IF A THEN:", false},
      // Labels and assignments keep their colon.
      {"Start:", "", ClassOther, "START:", false},
  };
  // For "if a then:" without a comment, the colon goes first and "if a then" is then a block IF.
  // With "' note" behind it the colon stays, counts as text after THEN, and makes a line IF. For
  // "END SUB :" the blank before the colon goes too.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    const ClassifiedCode found = ClassifyStatement(row.code, row.comment, FirstWordOf(row.code), false);
    EXPECT_EQ(ClassNumber(found.classification.statement_class), ClassNumber(row.statement_class));
    EXPECT_EQ(UpperCase(found.code), row.classified);
    EXPECT_EQ(found.loses_terminal_colon, row.loses_colon);
  }
}

}  // namespace
}  // namespace qor
