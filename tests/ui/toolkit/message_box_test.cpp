/*
 * Runs message boxes through ToolkitDialogs on a VirtualConsole and checks the answer, the drawing
 * and the transcript record. The answer tests queue their keys first and compare the returned
 * button. The drawing tests install a callback with WhileUp, which runs when the box asks for a
 * key that is not there; inside it FindBox locates the box from the screen cells alone. What the
 * callback saw is kept in locals of the test and checked after the box has closed.
 */
#include "ui/toolkit/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "common/dialogs.h"
#include "common/run_state.h"
#include "platform/virtual_console.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/toolkit_dialogs.h"
#include "ui/toolkit/toolkit_keys.h"

namespace qor {
namespace {

using namespace toolkit_keys;

struct AnswerCase {
  // Kept as a plain number and cast to MessageKind in the test, so the table also pins the numeric
  // values callers may pass.
  int kind;
  std::vector<Key> keys;  // the script ends after these: EndOfInput follows
  int answer;
  const char* what;
};

class MessageBoxAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswers, KeysGiveTheExpectedButton) {
  const AnswerCase& c = GetParam();
  VirtualConsole console;
  for (const Key& key : c.keys) console.PushKey(key);
  ToolkitDialogs dialogs(console);
  EXPECT_EQ(dialogs.ShowMessageBox("Question?", static_cast<MessageKind>(c.kind), "Confirm"), c.answer) << c.what;
  // Shows that the box read its whole script and did not answer on an earlier key.
  EXPECT_FALSE(console.KeysPending()) << c.what;
}

// An empty script gives the same answer as Enter alone, the button focused at the start. Kinds 260
// and 259 start on No: from there Tab in 260 wraps to Yes, while in 259 it goes to Cancel and
// Shift-Tab to Yes. Esc takes Cancel where there is one, otherwise No, or the lone OK. Letters
// work with or without Alt, and those that match no button are ignored.
INSTANTIATE_TEST_SUITE_P(
    KindByKey, MessageBoxAnswers,
    ::testing::Values(
        AnswerCase{0, {kEnter}, kAnswerOk, "OK: Enter"},
        AnswerCase{0, {kEsc}, kAnswerOk, "OK: Esc on a lone OK"},
        AnswerCase{0, {}, kAnswerOk, "OK: end of input"},
        AnswerCase{0, {Key::AltOf('O')}, kAnswerOk, "OK: Alt-O"},
        AnswerCase{1, {kEnter}, kAnswerOk, "OK/Cancel: Enter"},
        AnswerCase{1, {kEsc}, kAnswerCancel, "OK/Cancel: Esc"},
        AnswerCase{1, {kTab, kEnter}, kAnswerCancel, "OK/Cancel: Tab Enter"},
        AnswerCase{1, {kRight, kEnter}, kAnswerCancel, "OK/Cancel: Right Enter"},
        AnswerCase{1, {Key::AltOf('C')}, kAnswerCancel, "OK/Cancel: Alt-C"},
        AnswerCase{1, {}, kAnswerOk, "OK/Cancel: end of input"},
        AnswerCase{4, {kEnter}, kAnswerYes, "Yes/No: Enter"},
        AnswerCase{4, {kEsc}, kAnswerNo, "Yes/No: Esc"},
        AnswerCase{4, {Key::AltOf('N')}, kAnswerNo, "Yes/No: Alt-N"},
        AnswerCase{4, {Key::Char('n')}, kAnswerNo, "Yes/No: plain n"},
        AnswerCase{4, {kTab, kEnter}, kAnswerNo, "Yes/No: Tab Enter"},
        AnswerCase{4, {Key::Char(' ')}, kAnswerYes, "Yes/No: Space on the focused button"},
        AnswerCase{4, {}, kAnswerYes, "Yes/No: end of input"},
        AnswerCase{260, {kEnter}, kAnswerNo, "Yes/No default No: Enter"},
        AnswerCase{260, {kEsc}, kAnswerNo, "Yes/No default No: Esc"},
        AnswerCase{260, {Key::AltOf('Y')}, kAnswerYes, "Yes/No default No: Alt-Y"},
        AnswerCase{260, {Key::Char('Y')}, kAnswerYes, "Yes/No default No: plain Y"},
        AnswerCase{260, {kTab, kEnter}, kAnswerYes, "Yes/No default No: Tab wraps to Yes"},
        AnswerCase{260, {kLeft, kEnter}, kAnswerYes, "Yes/No default No: Left"},
        AnswerCase{260, {}, kAnswerNo, "Yes/No default No: end of input"},
        AnswerCase{259, {kEnter}, kAnswerNo, "Yes/No/Cancel: Enter"},
        AnswerCase{259, {kEsc}, kAnswerCancel, "Yes/No/Cancel: Esc"},
        AnswerCase{259, {kTab, kEnter}, kAnswerCancel, "Yes/No/Cancel: Tab Enter"},
        AnswerCase{259, {kBackTab, kEnter}, kAnswerYes, "Yes/No/Cancel: Shift-Tab Enter"},
        AnswerCase{259, {Key::AltOf('Y')}, kAnswerYes, "Yes/No/Cancel: Alt-Y"},
        AnswerCase{259, {Key::Char('x'), Key::AltOf('Q'), kEnter}, kAnswerNo,
                   "Yes/No/Cancel: other letters do nothing"},
        AnswerCase{259, {}, kAnswerNo, "Yes/No/Cancel: end of input"}));

// Where the box stands while it is up: the title bar row, the bottom border
// row and the left and right columns (1-based console cells).
struct BoxCells {
  // Real cells count from 1, so a box left at zero means that none was found.
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
};

// Looks for the first bottom left corner, row by row, then climbs to the title bar and walks right
// to the other corner. Gives nullopt if there is no such corner on the screen.
std::optional<BoxCells> FindBox(const Console& console) {
  using toolkit::glyph::kBottomLeft;
  using toolkit::glyph::kBottomRight;
  // The title bar is known by its colour, so this relies on the box being drawn in the default
  // scheme.
  const std::uint8_t title = toolkit::AttributeOf(toolkit::ColorScheme{}.title_bar);
  for (int row = 1; row <= console.Rows(); ++row) {
    for (int column = 1; column <= Console::kColumns; ++column) {
      if (console.CellAt(row, column).ch != kBottomLeft) continue;
      // All four sides start at the corner; only top and right then move. Both walks stop at the
      // edge of the screen if their mark does not turn up.
      BoxCells box{row, row, column, column};
      while (box.top > 1 && console.CellAt(box.top, column).attribute != title) --box.top;
      while (box.right < Console::kColumns && console.CellAt(row, box.right).ch != kBottomRight) {
        ++box.right;
      }
      return box;
    }
  }
  return std::nullopt;
}

// Runs `look` once while the box is up (when the script runs dry), then
// lets the script end.
void WhileUp(VirtualConsole& console, std::function<void(VirtualConsole&)> look) {
  // Must be set before the box is shown. The callback is copied in because the console calls it
  // after this function has returned; anything it captures by reference has to live until the box
  // closes.
  console.SetKeySource([look, done = false](VirtualConsole& c) mutable {
    if (done) return false;
    done = true;
    look(c);
    // True when the callback queued keys of its own, so the box goes on and reads them; otherwise
    // the input ends here.
    return c.KeysPending();
  });
}

TEST(MessageBox, ClickOnAButtonPressesIt) {
  VirtualConsole console;
  WhileUp(console, [](VirtualConsole& c) {
    const auto box = FindBox(c);
    // Inside the callback a failed ASSERT leaves only the callback; the box then meets the end of
    // its input and the test carries on.
    ASSERT_TRUE(box.has_value());
    // The buttons stand directly above the bottom border.
    const int buttons_row = box->bottom - 1;
    const std::size_t at = c.RowText(buttons_row).find("Cancel");
    ASSERT_NE(at, std::string::npos);
    // The position in the row text counts from 0 and clicks count from 1: "Cancel" found at 45 is
    // clicked at column 46.
    c.PushKey(Key::Click(buttons_row, static_cast<int>(at) + 1));
  });
  ToolkitDialogs dialogs(console);
  // Without the click the end of input would answer No, so Cancel can only come from the mouse.
  EXPECT_EQ(dialogs.ShowMessageBox("Save changes?", kMessageYesNoCancelDefaultNo, "Confirm"), kAnswerCancel);
}

TEST(MessageBox, TitleBarShowsTheTitleOrNothing) {
  for (const std::string title : {"Opps!", ""}) {
    VirtualConsole console;
    std::string bar;
    WhileUp(console, [&bar](VirtualConsole& c) {
      const auto box = FindBox(c);
      ASSERT_TRUE(box.has_value());
      // Both edges are included: a box from column 20 to 60 gives 41 characters starting at offset
      // 19.
      bar = c.RowText(box->top).substr(static_cast<std::size_t>(box->left - 1),
                                        static_cast<std::size_t>(box->right - box->left + 1));
    });
    ToolkitDialogs dialogs(console);
    dialogs.ShowMessageBox("Invalid Character Entry", kMessageOk, title);
    const std::size_t first = bar.find_first_not_of(' ');
    if (title.empty()) {
      EXPECT_EQ(first, std::string::npos) << "[" << bar << "]";
    } else {
      EXPECT_EQ(bar.substr(first, title.size()), title);
      // Centred: as many blanks on either side, give or take one.
      const int after = static_cast<int>(bar.size() - first - title.size());
      // An odd number of blanks cannot be shared evenly: a 5-letter title in a 40-column bar
      // leaves 35, so 17 and 18.
      EXPECT_LE(std::abs(after - static_cast<int>(first)), 1) << "[" << bar << "]";
    }
  }
}

TEST(MessageBox, TheCallerChoosesTheAnswerAtTheEndOfInput) {
  VirtualConsole console;
  ToolkitDialogs dialogs(console);
  // The last argument wins over the focused No when no key comes.
  EXPECT_EQ(dialogs.ShowMessageBox("Exit?", kMessageYesNoDefaultNo, "Confirm", kAnswerYes), kAnswerYes);
  // A key that comes is still the answer.
  console.PushKey(Key::Char('n'));
  EXPECT_EQ(dialogs.ShowMessageBox("Exit?", kMessageYesNoDefaultNo, "Confirm", kAnswerYes), kAnswerNo);
}

TEST(MessageBox, ScreenIsRestoredAndTheBoxRecordedOnce) {
  VirtualConsole console;
  for (int row = 1; row <= console.Rows(); ++row) {
    // Neighbouring rows differ in letter and colour, so a row put back in the wrong place would
    // show in the comparison.
    console.PutText(row, 1, std::string(80, static_cast<char>('A' + row % 26)),
                    static_cast<std::uint8_t>(row));
  }
  const std::vector<Cell> before = console.SaveScreen();
  console.PushKey(Key::AltOf('N'));
  ToolkitDialogs dialogs(console);
  dialogs.ShowMessageBox("First line\r\nSecond line", kMessageYesNo, "Confirm");

  EXPECT_EQ(console.SaveScreen(), before);
  ASSERT_EQ(console.Transcript().size(), 1u);
  const DialogRecord& record = console.Transcript()[0];
  EXPECT_EQ(record.kind, DialogRecord::Kind::MessageBox);
  EXPECT_EQ(record.title, "Confirm");
  EXPECT_EQ(record.text, "First line\nSecond line");
  EXPECT_EQ(record.buttons, (std::vector<std::string>{"Yes", "No"}));
  // The record keeps the caption of the pressed button, not its number.
  EXPECT_EQ(record.answer, "No");
}

TEST(MessageBox, InfoBoxBodyGivesTenTextRows) {
  VirtualConsole console;
  // Stays 0 if the callback finds no box, which the check for 10 then reports.
  int text_rows = 0;
  std::string first_text_row;
  WhileUp(console, [&](VirtualConsole& c) {
    const auto box = FindBox(c);
    ASSERT_TRUE(box.has_value());
    // Title bar, a blank row, the text, a blank row, the buttons, the border.
    text_rows = box->bottom - box->top + 1 - 5;
    first_text_row = c.RowText(box->top + 2);
  });
  ToolkitDialogs presenter(console);
  RunState state;
  state.MessageTitle = "Display Speed";
  Dialogs dialogs(presenter, state);
  InfoBox info;
  info.Start("This horizontal scroll bar is used to alter the");
  info.Add("scroll speed of the display of the text on the screen.");
  info.Add("");
  // No key is queued, so the OK comes from the end of input after the callback has measured the
  // box. Ten text rows mean a box 15 rows high.
  EXPECT_EQ(info.Finish("--- incomplete", dialogs), kAnswerOk);
  EXPECT_EQ(text_rows, 10);
  EXPECT_NE(first_text_row.find("This horizontal scroll bar"), std::string::npos);
}

TEST(MessageBox, LongLinesWrapInsideTheWidestBox) {
  VirtualConsole console;
  BoxCells seen;
  // If no box is found the zeros give -4 text rows, which fails the check below.
  WhileUp(console, [&seen](VirtualConsole& c) { seen = FindBox(c).value_or(BoxCells{}); });
  std::string text;
  for (int i = 0; i < 30; ++i) text += "word ";
  ToolkitDialogs dialogs(console);
  dialogs.ShowMessageBox(text, kMessageOk, "Wide");
  EXPECT_LE(seen.right - seen.left + 1, toolkit::kMaxBoxWidth);
  // Fourteen words with their blanks fill 70 columns, so the 30 words fall into rows of 14, 14 and
  // 2.
  EXPECT_EQ(seen.bottom - seen.top + 1 - 5, 3);  // 150 characters at 70 a row
  // Wrapping affects only the drawing: the record has the text as passed, down to its last blank.
  EXPECT_EQ(console.Transcript().at(0).text, text);
}

}  // namespace
}  // namespace qor
