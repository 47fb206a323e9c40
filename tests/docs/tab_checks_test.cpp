#include "docs/tab_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic_text.h"
#include "platform/virtual_console.h"

namespace qor {
namespace {

TEST(TabChecksTest, StripLeadingTabs) {
  struct Row {
    std::string text;
    std::string stripped;
  };
  const std::vector<Row> rows = {
      {"\t\tX = 1", "X = 1"},
      {"\t \tX", " \tX"},  // a blank stops it
      {" \tX", " \tX"},
      {"X\t", "X\t"},
      {"\t\t", ""},
      {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.text));
    std::string text = row.text;
    StripLeadingTabs(text);
    EXPECT_EQ(text, row.stripped);
  }
}

class ConfirmTabsTest : public ::testing::Test {
 protected:
  ConfirmTabsTest() : waits_(console_) {}

  std::string Confirm(std::string statement, const std::string& keys) {
    for (char key : keys) console_.PushPromptKey(Key::Char(static_cast<unsigned char>(key)));
    ConfirmTabs(statement, console_, waits_);
    return statement;
  }
  // The rows of the screen that are not empty, without trailing blanks.
  std::vector<std::string> ScreenLines() {
    std::vector<std::string> lines;
    for (int row = 1; row <= console_.Rows(); ++row) {
      std::string text = TrimRight(console_.RowText(row));
      if (!text.empty()) lines.push_back(text);
    }
    return lines;
  }

  VirtualConsole console_;
  Waits waits_;
};

TEST_F(ConfirmTabsTest, AsksForEveryTabInTurn) {
  struct Row {
    const char* name;
    std::string statement;
    std::string keys;
    std::string result;
  };
  const std::vector<Row> rows = {
      {"NoTab", "PRINT 1", "", "PRINT 1"},
      {"YesThenNo", "A\tB\tC", "yN", "A B\tC"},
      {"NoThenYes", "A\tB\tC", "ny", "A\tB C"},
      // Keys other than Y and N are passed over.
      {"OtherKeysIgnored", "A\tB", "x1 \ry", "A B"},
      // Tabs the scanner trims with the blanks around the code and the
      // comment are not asked about: no answer could keep them.
      {"TabsAtTheEnd", "PRINT 1\t\t", "", "PRINT 1\t\t"},
      {"TabsBeforeTheComment", "X = 1 \t' note\t", "", "X = 1 \t' note\t"},
      {"TabsInsideBothParts", "X =\t1\t \t' a\tb", "yn", "X = 1\t \t' a\tb"},
      // Inside a literal or a comment a tab is asked about like any other.
      {"TabInLiteral", "PRINT \"A\tB\" ' x\ty", "yy", "PRINT \"A B\" ' x y"},
      // The end of scripted input answers N.
      {"EndOfInput", "A\tB\tC", "y", "A B\tC"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Confirm(row.statement, row.keys), row.result);
    EXPECT_FALSE(console_.KeysPending());
  }
}

TEST_F(ConfirmTabsTest, ThePromptPointsAtTheTab) {
  console_.ClearScreen();
  Confirm("X = 1\tY", "n");
  const std::vector<std::string> expected = {
      std::string(20, '<'),
      " Following line contains tabs. Remove them ( Y or N ) ?",
      "X = 1\tY",
      "     ^ ( 6 )",
  };
  EXPECT_EQ(ScreenLines(), expected);
  // Light red, the caret under the tab.
  const int caret_row = 5;
  EXPECT_EQ(console_.CellAt(caret_row, 6).ch, '^');
  EXPECT_EQ(console_.CellAt(caret_row, 6).attribute & 0x0F, 12);
}

TEST_F(ConfirmTabsTest, NoPromptWithoutATab) {
  console_.ClearScreen();
  Confirm("PRINT 1", "");
  EXPECT_TRUE(ScreenLines().empty());
}

}  // namespace
}  // namespace qor
