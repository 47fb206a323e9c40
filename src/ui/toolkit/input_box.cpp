/*
 * Builds a dialog on the stack, runs it modally and returns the edit line's text. The prompt is
 * wrapped first because its line count sets the dialog's height and the row of the edit line. The
 * console is told of the question before the run and given the answer after it, through the same
 * record.
 */
#include "ui/toolkit/input_box.h"

#include <algorithm>

#include "ui/toolkit/command_button.h"
#include "ui/toolkit/dialog_form.h"
#include "ui/toolkit/form.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/text_layout.h"

namespace qor::toolkit {

namespace {

constexpr int kMargin = 2;       // blank columns inside the border
constexpr int kGap = 3;          // between the prompt and the buttons
constexpr int kButtonWidth = 10;
constexpr int kButtonRows = 3;   // OK, a blank row, Cancel
// 2 + 30 + 3 + 10 + 2 = 47 columns; the border makes the dialog 49 wide.
constexpr int kInnerWidth = kMargin + kInputPromptWidth + kGap + kButtonWidth + kMargin;
// Rows besides the prompt: title bar, blank, blank, edit line, blank, bottom border.
constexpr int kFrameRows = 6;

constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;

}  // namespace

std::string RunInputBox(Console& console, const ColorScheme& scheme, std::string_view prompt,
                        std::string_view title, std::string_view default_reply) {
  std::vector<std::string> lines = WrapText(prompt, kInputPromptWidth);
  // On a 25-row console at most 19 prompt lines fit, and further lines are cut. The floor of
  // kButtonRows keeps room for both buttons.
  const int most_lines = std::max(kButtonRows, console.Rows() - kFrameRows);
  if (static_cast<int>(lines.size()) > most_lines) lines.resize(static_cast<std::size_t>(most_lines));
  const int body_rows = std::max(kButtonRows, static_cast<int>(lines.size()));

  const int width = kInnerWidth + 2;
  const int height = body_rows + kFrameRows;
  DialogForm form("InputBox", console, width, height, title, scheme);

  // Inner rows: a blank row, the prompt beside the buttons, a blank row,
  // the edit line.
  auto& edit = form.Add<TextBox>("Reply", body_rows + 2, kMargin, kInnerWidth - 2 * kMargin,
                                 std::string(default_reply));
  // Must come before SetFocus below, which sends the focus message this setting acts on.
  edit.SetSelectAllOnFocus(true);
  form.Add<Label>("Prompt", 1, kMargin, kInputPromptWidth, body_rows, JoinLines(lines, "\r\n"));
  const int button_column = kMargin + kInputPromptWidth + kGap;
  auto& ok = form.Add<CommandButton>("OK", 1, button_column, kButtonWidth, 1, "&OK");
  auto& cancel = form.Add<CommandButton>("Cancel", 3, button_column, kButtonWidth, 1, "&Cancel");
  ok.on.click = [&form] { form.Close(kAnswerOk); };
  cancel.on.click = [&form] { form.Close(kAnswerCancel); };
  form.SetDefaultButton(&ok);
  form.SetCancelButton(&cancel);
  form.SetResult(kAnswerOk);
  form.SetFocus(edit);

  DialogRecord record;
  record.kind = DialogRecord::Kind::InputBox;
  record.title = std::string(title);
  // The record takes the whole prompt, without the wrapping or cutting done for the screen.
  record.text = JoinLines(SplitLines(prompt), "\n");
  record.buttons = {"OK", "Cancel"};
  console.Asking(record);

  const bool accepted = form.RunModal(console) == kAnswerOk;
  // The form still owns the edit box after the run, so its text can be read here. A cancelled box
  // and an empty reply both give an empty string.
  const std::string reply = accepted ? edit.Text() : std::string();
  record.answer = reply;
  console.Record(record);
  return reply;
}

}  // namespace qor::toolkit
