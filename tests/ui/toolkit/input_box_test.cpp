/*
 * Runs input boxes through ToolkitDialogs on a VirtualConsole and checks the reply, the record
 * left in the transcript, the layout of the prompt and the cursor. Keys are queued before the
 * call, since ShowInputBox returns only once it has an answer or the input ends. A key source or
 * an overridden ReadKey lets a test look at the console while the box is still up.
 */
#include "ui/toolkit/input_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/virtual_console.h"
#include "ui/toolkit/toolkit_dialogs.h"
#include "ui/toolkit/toolkit_keys.h"

namespace qor {
namespace {

using namespace toolkit_keys;

struct ReplyCase {
  std::vector<Key> keys;  // the script ends after these
  std::string reply;
  const char* what;
};

// Turns text into one key per character and appends the special keys: Typed("q", {kEnter}) gives
// two keys.
std::vector<Key> Typed(std::string_view text, std::vector<Key> then = {}) {
  std::vector<Key> keys;
  for (char ch : text) keys.push_back(Key::Char(static_cast<unsigned char>(ch)));
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

class InputBoxReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(InputBoxReplies, KeysGiveTheExpectedReply) {
  const ReplyCase& c = GetParam();
  VirtualConsole console;
  for (const Key& key : c.keys) console.PushKey(key);
  ToolkitDialogs dialogs(console);
  EXPECT_EQ(dialogs.ShowInputBox("Enter choice", "Menu", "Use Q to Quit"), c.reply) << c.what;
  // A box that closed too early would leave part of its script unread, even if the reply happened
  // to match.
  EXPECT_FALSE(console.KeysPending()) << c.what;
}

// The default text starts selected, so typing or Backspace replaces it whole, while End, Home and
// Left drop the selection and keep the text. Two Lefts from the end of "Use Q to Quit" stop before
// "it", so Z gives "Use Q to QuZit". Focus goes from the field to OK to Cancel, which is why Tab
// Tab Enter cancels. Cancelling replies with an empty string, but the end of input keeps what is
// in the field.
INSTANTIATE_TEST_SUITE_P(
    Editing, InputBoxReplies,
    ::testing::Values(
        ReplyCase{{kEnter}, "Use Q to Quit", "Enter keeps the default"},
        ReplyCase{Typed("q", {kEnter}), "q", "typing replaces the selected default"},
        ReplyCase{{kEnd, Key::Char('x'), kEnter}, "Use Q to Quitx", "End keeps the text"},
        ReplyCase{{kEnd, kBackspace, kBackspace, kEnter}, "Use Q to Qu", "Backspace"},
        ReplyCase{{kBackspace, Key::Char('7'), kEnter}, "7", "Backspace clears the selection"},
        ReplyCase{{kHome, kDelete, kEnter}, "se Q to Quit", "Home and Del"},
        ReplyCase{{kLeft, kLeft, Key::Char('Z'), kEnter}, "Use Q to QuZit", "insert mid-text"},
        ReplyCase{{kEsc}, "", "Esc cancels"},
        ReplyCase{Typed("abc", {kEsc}), "", "Esc after typing"},
        ReplyCase{{kTab, kTab, kEnter}, "", "Enter on Cancel"},
        ReplyCase{{kTab, kEnter}, "Use Q to Quit", "Enter on OK"},
        ReplyCase{{Key::AltOf('C')}, "", "Alt-C"},
        ReplyCase{Typed("abc"), "abc", "end of input is OK with the text"},
        ReplyCase{Typed("ab", {kEnter}), "ab", "Enter"}));

TEST(InputBox, RecordsPromptAndReplyAndRestoresTheScreen) {
  VirtualConsole console;
  console.PutText(10, 1, std::string(80, '#'), 0x1e);
  // Taken after the marked row is drawn, so the comparison covers both its characters and its
  // colours.
  const std::vector<Cell> before = console.SaveScreen();
  console.PushKeys("dir\r");
  ToolkitDialogs dialogs(console);
  EXPECT_EQ(dialogs.ShowInputBox("Line one\r\nLine two", "Title", ""), "dir");
  EXPECT_EQ(console.SaveScreen(), before);
  ASSERT_EQ(console.Transcript().size(), 1u);
  const DialogRecord& record = console.Transcript()[0];
  EXPECT_EQ(record.kind, DialogRecord::Kind::InputBox);
  EXPECT_EQ(record.title, "Title");
  // The record holds plain \n breaks even though the prompt came with \r\n.
  EXPECT_EQ(record.text, "Line one\nLine two");
  EXPECT_EQ(record.buttons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(record.answer, "dir");
}

TEST(InputBox, ThirtyColumnMenuEntriesEachTakeARow) {
  VirtualConsole console;
  std::string screen;
  // Called when the box wants a key and none is queued, so the box is on screen at that moment.
  // The flag keeps the first picture if it is called again; returning false ends the input and
  // with it the box.
  console.SetKeySource([&screen, done = false](VirtualConsole& c) mutable {
    if (!done) screen = c.ScreenText();
    done = true;
    return false;
  });
  std::string menu;
  for (const char* entry : {"1) DIR .\\*.* /W/P", "2) DIR .\\*.BAS /P", "Q) Quit"}) {
    std::string padded = entry;
    // Padding is all that separates the entries: the prompt has no line breaks, so the rows come
    // from wrapping alone.
    padded.resize(30, ' ');
    menu += padded;
  }
  menu += "   Enter choice";
  ToolkitDialogs dialogs(console);
  dialogs.ShowInputBox(menu, "Enter Valid File Specification", "");
  // Each entry starts a row at the same column.
  std::vector<std::size_t> columns;
  for (const char* start : {"1) DIR", "2) DIR", "Q) Quit", "Enter choice"}) {
    const std::size_t at = screen.find(start);
    ASSERT_NE(at, std::string::npos) << start << "\n" << screen;
    // With no earlier line break rfind gives npos, and adding 1 wraps it to 0, the start of the
    // first row. The test for 0 keeps at - 1 from wrapping round.
    const std::size_t line_start = at == 0 ? 0 : screen.rfind('\n', at - 1) + 1;
    columns.push_back(at - line_start);
  }
  for (std::size_t column : columns) EXPECT_EQ(column, columns[0]) << screen;
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Notes whether the cursor shows each time a box waits for a key.
class CursorWatch : public VirtualConsole {
 public:
  std::optional<Key> ReadKey(std::optional<int> timeout_ms) override {
    // Noted before the read, while the box waits, so there is one entry per key asked for.
    shown.push_back(CursorVisible());
    return VirtualConsole::ReadKey(timeout_ms);
  }
  std::vector<bool> shown;
};

TEST(Cursor, ShowsOnlyWhileAFieldTakesTyping) {
  CursorWatch console;
  ToolkitDialogs dialogs(console);
  console.PushKeys("ab\t");  // typing in the field, then Tab to the OK button
  console.PushKeys("\r");
  dialogs.ShowInputBox("Name", "Title", "");
  // The reads for a, b and Tab happen in the field; the read for Enter happens with OK focused.
  EXPECT_EQ(console.shown, (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(console.CursorVisible()) << "hidden again when the box has gone";

  // Drops the input box's entries so that the next check sees the message box alone.
  console.shown.clear();
  console.PushKeys("\r");
  dialogs.ShowMessageBox("Question?", kMessageYesNo, "Confirm");
  EXPECT_EQ(console.shown, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace qor
