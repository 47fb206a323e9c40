/*
 * Feeds keys and clicks to toolkit forms and checks where focus lands, which handlers run and what
 * a modal run returns. The SmallForm tests pass keys straight to HandleKey, with no console, and
 * read the outcome from the focused control, control values and what the handlers noted. The
 * FormRun tests queue their keys on a VirtualConsole before RunModal, which reads them from there
 * and returns when a handler closes the form or the keys run out.
 */
#include "ui/toolkit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_console.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/command_button.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/option_button.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/toolkit_keys.h"

namespace qor::toolkit {
namespace {

using namespace toolkit_keys;

// Gives "-" when nothing has focus. A negative index marks a control outside an indexed group, so
// it shows as the bare name; the third style option shows as "optstyle(2)".
std::string FocusName(const Form& form) {
  const Control* focused = form.Focused();
  if (focused == nullptr) return "-";
  return focused->Index() < 0 ? focused->Name()
                              : focused->Name() + "(" + std::to_string(focused->Index()) + ")";
}

// A small full-screen form: two fields, a disabled and a hidden control, a
// check box, a button that is no tab stop, and an option group in a frame.
class SmallForm : public ::testing::Test {
 protected:
  SmallForm() : form("entry", 0, 0, 80, 25) {
    file = &form.Add<TextBox>("txtfile", 2, 21, 50);
    form.Add<Label>("lblfile", 2, 0, 21, 1, " File Specification");
    form.Add<CommandButton>("cmdoff", 3, 60, 8, 1, "&Off").SetEnabled(false);
    form.Add<TextBox>("txthidden", 3, 21, 4).SetVisible(false);
    check = &form.Add<CheckBox>("chkdoc", 5, 13, 3);
    null_button = &form.Add<CommandButton>("cmdnull", 15, 75, 5, 1, "&Nul ");
    null_button->SetTabStop(false);
    null_button->SetTabIndex(1);  // Tab from it goes on after the file field
    auto& frame = form.Add<Frame>("frmstyle", 5, 31, 16, 7);
    for (int i = 0; i < 3; ++i) {
      auto& option = form.Add<OptionButton>("optstyle", i, 10, 3);
      option.SetContainer(&frame);
      option.SetIndex(i);
      options.push_back(&option);
    }
    // With the middle option disabled, Down from the first has to land on the third.
    options[1]->SetEnabled(false);
    options[0]->SetValue(1);
    format = &form.Add<CommandButton>("cmdformat", 15, 67, 8, 3, "&Format");
    // Each press appends a word, so comparing the whole string checks the order and the number of
    // presses at once.
    format->on.click = [this] { log += "format;"; };
    null_button->on.click = [this] { log += "null;"; };
  }

  // Notes the focus after each key, not before the first, so the starting control is absent unless
  // the walk comes back to it.
  std::vector<std::string> Walk(const Key& key, int steps) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) {
      form.HandleKey(key);
      seen.push_back(FocusName(form));
    }
    return seen;
  }

  // The form holds the controls; the pointers below only refer to them and are valid no longer
  // than it is.
  Form form;
  TextBox* file = nullptr;
  CheckBox* check = nullptr;
  CommandButton* null_button = nullptr;
  CommandButton* format = nullptr;
  // Position in this vector equals the option's Index().
  std::vector<OptionButton*> options;
  std::string log;
};

TEST_F(SmallForm, TabSkipsDisabledHiddenAndNonStopControlsAndEntersGroupsAtTheirChoice) {
  ASSERT_TRUE(form.SetFocus(*file));
  EXPECT_EQ(Walk(kTab, 4),
            (std::vector<std::string>{"chkdoc", "optstyle(0)", "cmdformat", "txtfile"}));
  // Starts on txtfile, where the Tab walk wrapped to, so the first Shift-Tab wraps back to the
  // last stop.
  EXPECT_EQ(Walk(kBackTab, 2), (std::vector<std::string>{"cmdformat", "optstyle(0)"}));

  options[2]->SetValue(1);  // the choice moves: so does the group's stop
  form.SetFocus(*check);
  EXPECT_EQ(Walk(kTab, 1), (std::vector<std::string>{"optstyle(2)"}));

  ASSERT_TRUE(null_button->SetFocus());  // reached by a handler, not by Tab
  // cmdnull sits at tab index 1, so the search goes on past the label, the disabled button and the
  // hidden field to chkdoc.
  EXPECT_EQ(Walk(kTab, 1), (std::vector<std::string>{"chkdoc"}));
}

TEST_F(SmallForm, ArrowsMoveTheChoiceAroundDisabledButtons) {
  int clicks = 0;
  // One counter serves all three options, so a total of 1 shows that only the newly chosen button
  // reports a click, not the one that lost the choice.
  for (OptionButton* option : options) option->on.click = [&clicks] { ++clicks; };
  form.SetFocus(*options[0]);
  form.HandleKey(Key::Of(KeyKind::Down));
  EXPECT_EQ(FocusName(form), "optstyle(2)");
  EXPECT_EQ(options[0]->Value(), 0);
  EXPECT_EQ(options[2]->Value(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmallForm, AccessKeyPressesTheButtonFromAnyControl) {
  form.SetFocus(*file);
  form.HandleKey(Key::AltOf('F'));
  EXPECT_EQ(log, "format;");
  EXPECT_EQ(FocusName(form), "cmdformat");
  form.HandleKey(Key::AltOf('N'));  // no tab stop, still reached by its key
  EXPECT_EQ(FocusName(form), "cmdnull");
  form.HandleKey(Key::AltOf('O'));  // disabled: nothing
  form.HandleKey(kEnter);           // Enter presses the focused button
  // The first "null;" comes from Alt-N and the second from Enter. Alt-O must leave focus on
  // cmdnull, or Enter would press something else.
  EXPECT_EQ(log, "format;null;null;");
}

TEST_F(SmallForm, FocusEventsComeInOrderAndClicksReachTheControlUnderTheMouse) {
  form.SetFocus(*file);
  file->on.lost_focus = [this] { log += "file lost;"; };
  check->on.got_focus = [this] { log += "check got;"; };
  check->on.click = [this] { log += "check click;"; };
  // The check box starts at column 13 and is 3 wide, so column 14 is its middle cell.
  form.HandleKey(Key::Click(6, 15));  // row 5, column 14, 0-based
  EXPECT_EQ(log, "file lost;check got;check click;");
  EXPECT_EQ(check->Value(), 1);
  form.HandleKey(Key::Char(' '));
  EXPECT_EQ(check->Value(), 0);
}

TEST_F(SmallForm, KeyHandlersSeeChangeAndDropKeys) {
  std::vector<int> downs;
  // Listens without changing the code, so the list holds each key that arrived, including the
  // comma that key_press refuses. Letters come as capitals here whatever was typed: 'x' gives 'X'.
  file->on.key_down = [&downs](int& code, int) { downs.push_back(code); };
  file->on.key_press = [this](int& code) {
    if (code == ',') code = 0;                               // refused
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';       // typed in capitals
    if (code == kKeyReturn) {
      check->SetFocus();  // the handler moves on: Enter goes no further
      code = 0;
    }
  };
  int changes = 0;
  file->on.change = [&changes] { ++changes; };
  // Enter in the field would normally press this button, which is what gives the empty log at the
  // end its meaning.
  form.SetDefaultButton(format);
  form.SetFocus(*file);
  // The cast keeps a character above 127 from turning into a negative code where char is signed.
  for (char ch : std::string("x,b.")) form.HandleKey(Key::Char(static_cast<unsigned char>(ch)));
  form.HandleKey(Key::Of(KeyKind::Down));
  form.HandleKey(kEnter);
  EXPECT_EQ(file->Text(), "XB.");
  // X, B and the full stop each change the text; the refused comma, Down and Enter do not.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(downs, (std::vector<int>{'X', ',', 'B', '.', kKeyDown, kKeyReturn}));
  EXPECT_EQ(FocusName(form), "chkdoc");
  EXPECT_EQ(log, "");  // the default button was not pressed
}

TEST(FormRun, RunsUntilAHandlerClosesItAndEndOfInputCannotHang) {
  VirtualConsole console;
  Form form("box", 5, 10, 30, 6);
  form.SetBorder(true);
  auto& field = form.Add<TextBox>("field", 1, 1, 20);
  auto& done = form.Add<CommandButton>("done", 3, 1, 8, 1, "&Done");
  // The result is 42 only if both letters reached the field before Alt-D pressed the button.
  done.on.click = [&form, &field] { form.Close(field.Text() == "ok" ? 42 : 1); };
  int loads = 0;
  form.on_load = [&loads] { ++loads; };

  console.PushKeys("ok");
  console.PushKey(Key::AltOf('D'));
  EXPECT_EQ(form.RunModal(console), 42);

  // No default button and no handler: the end of the script still ends it.
  field.SetFocus();
  console.PushKeys("more");
  // The result to return if no handler calls Close. The 42 from the first run must not come back.
  form.SetResult(7);
  EXPECT_EQ(form.RunModal(console), 7);
  EXPECT_EQ(field.Text(), "okmore");
  // Two runs but one load: on_load belongs to the first showing, not to each RunModal.
  EXPECT_EQ(loads, 1);
}

TEST(FormRun, HideAndShowInsideAHandlerKeepsTheFormRunning) {
  VirtualConsole console;
  Form form("entry", 0, 0, 80, 25);
  auto& help = form.Add<CommandButton>("cmdhelp", 11, 71, 9, 3, "&Help");
  auto& quit = form.Add<CommandButton>("cmdexit", 21, 74, 6, 3, "&Quit");
  int helps = 0;
  // Hiding must not count as closing. The second Alt-H is answered only if the loop outlives the
  // first Hide and Show.
  help.on.click = [&] {
    form.Hide();  // a help page covers the screen
    ++helps;
    form.Show();
  };
  quit.on.click = [&form] { form.Close(1001); };
  console.PushKey(Key::AltOf('H'));
  console.PushKey(Key::AltOf('H'));
  console.PushKey(Key::AltOf('Q'));
  console.PushKey(Key::AltOf('H'));  // never read
  EXPECT_EQ(form.RunModal(console), 1001);
  EXPECT_EQ(helps, 2);
  // Close ends the run at once, so the last Alt-H stays in the queue.
  EXPECT_TRUE(console.KeysPending());
}

}  // namespace
}  // namespace qor::toolkit
