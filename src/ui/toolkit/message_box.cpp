/*
 * Turns a kind number into a set of buttons, lays out a form around the wrapped text, runs it
 * modally and returns the number of the answer. MessageBoxButtonsOf settles the set, the default
 * and the Esc button; RunMessageBox measures, adds the controls and hooks up keys and end of
 * input, all before RunModal. The console gets the same record twice, first without an answer and
 * then with it.
 */
#include "ui/toolkit/message_box.h"

#include <algorithm>
#include <cctype>

#include "ui/toolkit/access_key.h"
#include "ui/toolkit/command_button.h"
#include "ui/toolkit/dialog_form.h"
#include "ui/toolkit/form.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text_layout.h"

namespace qor::toolkit {

namespace {

// Cells around the text: the border and two blank columns on each side.
constexpr int kSideCells = 3;
// 76 - 2 * 3 leaves 70 columns for text.
constexpr int kMaxTextWidth = kMaxBoxWidth - 2 * kSideCells;
constexpr int kMinTextWidth = 24;
// Rows besides the text: title bar, blank, blank, buttons, bottom border.
constexpr int kFrameRows = 5;
constexpr int kButtonGap = 2;

// RunMessageBox returns these numbers and ToolkitDialogs casts them straight to MessageAnswer, so
// the two numberings must stay equal.
const MessageBoxButton kOk{"&OK", 1};
const MessageBoxButton kCancel{"&Cancel", 2};
const MessageBoxButton kAbort{"&Abort", 3};
const MessageBoxButton kRetry{"&Retry", 4};
const MessageBoxButton kIgnore{"&Ignore", 5};
const MessageBoxButton kYes{"&Yes", 6};
const MessageBoxButton kNo{"&No", 7};

std::vector<MessageBoxButton> ButtonSet(int set) {
  switch (set) {
    case 1: return {kOk, kCancel};
    case 2: return {kAbort, kRetry, kIgnore};
    case 3: return {kYes, kNo, kCancel};
    case 4: return {kYes, kNo};
    case 5: return {kRetry, kCancel};
    default: return {kOk};
  }
}

}  // namespace

MessageBoxButtons MessageBoxButtonsOf(int kind) {
  MessageBoxButtons result;
  result.buttons = ButtonSet(kind % 8);
  // Kind 259 is set 3 with default 1: Yes No Cancel, starting on No. Kind 513 asks for the third
  // button of OK Cancel, which does not exist, so the first is taken.
  const std::size_t wanted = static_cast<std::size_t>(kind / 256 % 4);
  result.default_index = wanted < result.buttons.size() ? wanted : 0;
  result.escape_index = result.default_index;
  // The order matters: Yes No Cancel holds both answers, and Cancel has to win. With neither in
  // the set, Esc keeps the default button.
  for (int answer : {kCancel.answer, kNo.answer}) {
    const auto it = std::find_if(result.buttons.begin(), result.buttons.end(),
                                 [answer](const MessageBoxButton& b) { return b.answer == answer; });
    if (it != result.buttons.end()) {
      result.escape_index = static_cast<std::size_t>(it - result.buttons.begin());
      break;
    }
  }
  return result;
}

int RunMessageBox(Console& console, const ColorScheme& scheme, std::string_view text, int kind,
                  std::string_view title, int answer_at_end_of_input) {
  const MessageBoxButtons spec = MessageBoxButtonsOf(kind);
  const int count = static_cast<int>(spec.buttons.size());
  int button_width = 0;
  for (const MessageBoxButton& button : spec.buttons) {
    // Buttons share the width of the longest caption, counted without its mark, plus four cells.
    // Abort Retry Ignore gives 6 + 4 = 10 each, and 3 * 10 + 2 * 2 = 34 for the row.
    button_width = std::max(button_width, static_cast<int>(VisibleCaption(button.caption).size()) + 4);
  }
  const int buttons_width = count * button_width + (count - 1) * kButtonGap;

  std::vector<std::string> lines = WrapText(text, kMaxTextWidth);
  // At least one line is kept even on a screen with no more rows than the frame needs.
  const int most_lines = std::max(1, console.Rows() - kFrameRows);
  if (static_cast<int>(lines.size()) > most_lines) lines.resize(static_cast<std::size_t>(most_lines));
  // The box grows to the widest of the minimum, the button row, the title and the text, then is
  // capped, so a very long title cannot widen it past the limit.
  int text_width = std::max({kMinTextWidth, buttons_width, static_cast<int>(title.size()) + 2});
  for (const std::string& line : lines) text_width = std::max(text_width, static_cast<int>(line.size()));
  text_width = std::min(text_width, kMaxTextWidth);

  const int text_rows = static_cast<int>(lines.size());
  const int width = text_width + 2 * kSideCells;
  const int height = text_rows + kFrameRows;
  DialogForm form("MessageBox", console, width, height, title, scheme);

  // Inner rows: a blank row, the text, a blank row, the buttons.
  form.Add<Label>("Text", 1, kSideCells - 1, text_width, text_rows, JoinLines(lines, "\r\n"));
  std::vector<Control*> buttons;
  const int first_column = kSideCells - 1 + (text_width - buttons_width) / 2;
  for (int i = 0; i < count; ++i) {
    const MessageBoxButton& button = spec.buttons[static_cast<std::size_t>(i)];
    auto& added = form.Add<CommandButton>("Button", text_rows + 2,
                                          first_column + i * (button_width + kButtonGap),
                                          button_width, 1, button.caption);
    added.SetIndex(i);
    // The answer is copied into the handler because the loop's button reference changes; the form
    // is held by reference and outlives the modal run.
    added.on.click = [&form, answer = button.answer] { form.Close(answer); };
    buttons.push_back(&added);
  }
  Control* default_button = buttons[spec.default_index];
  form.SetDefaultButton(default_button);
  form.SetCancelButton(buttons[spec.escape_index]);
  form.SetResult(spec.buttons[spec.default_index].answer);
  form.on_key = [&form, &buttons](const Key& key) {
    switch (key.kind) {
      case KeyKind::Left:
      case KeyKind::Up:
        form.MoveFocus(false);
        return true;
      case KeyKind::Right:
      case KeyKind::Down:
        form.MoveFocus(true);
        return true;
      case KeyKind::Character:
        for (Control* button : buttons) {
          // The typed letter is raised to upper case to meet the access key, so "y" and "Y" both
          // press Yes.
          if (button->AccessKey() == std::toupper(key.ch)) {
            button->SetFocus();
            button->Activate();
            return true;
          }
        }
        return false;
      default:
        return false;
    }
  };
  form.SetFocus(*default_button);
  if (answer_at_end_of_input != 0) {
    form.on_end_of_input = [&form, answer_at_end_of_input] { form.Close(answer_at_end_of_input); };
  }

  DialogRecord record;
  record.kind = DialogRecord::Kind::MessageBox;
  record.title = std::string(title);
  // Built from the whole text, not from the wrapped and possibly cut lines, so the record does not
  // depend on the screen size.
  record.text = JoinLines(SplitLines(text), "\n");
  for (const MessageBoxButton& button : spec.buttons) record.buttons.push_back(VisibleCaption(button.caption));
  console.Asking(record);

  const int answer = form.RunModal(console);

  // An answer that belongs to no button, as the caller's end-of-input answer may be, leaves the
  // record's answer unset.
  for (const MessageBoxButton& button : spec.buttons) {
    if (button.answer == answer) record.answer = VisibleCaption(button.caption);
  }
  console.Record(record);
  return answer;
}

}  // namespace qor::toolkit
