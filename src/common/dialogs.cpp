/*
 * Hands message and input boxes to the presenter, and gathers the lines of an information box into
 * one text shown as a single message. Start discards any earlier text, the adding functions extend
 * it and Finish shows it. The line count must follow every change to the text, because Finish pads
 * by it.
 */
#include "common/dialogs.h"

namespace qor {

MessageAnswer Dialogs::Message(std::string_view text, MessageKind kind, std::string_view title,
                               MessageAnswer answer_at_end_of_input) {
  last_answer_ = presenter_.ShowMessageBox(text, kind, title, answer_at_end_of_input);
  return last_answer_;
}

std::string Dialogs::Input(std::string_view prompt, std::string_view title,
                           std::string_view default_reply) {
  return presenter_.ShowInputBox(prompt, title, default_reply);
}

void InfoBox::Start(std::string_view line) {
  body_.assign(line);
  body_ += "\r\n";
  line_count_ = 1;
}

void InfoBox::Add(std::string_view line) {
  body_ += line;
  body_ += "\r\n";
  ++line_count_;
}

void InfoBox::AddThenBlank(std::string_view line) {
  Add(line);
  Add("");
}

void InfoBox::BlankThenAdd(std::string_view line) {
  body_ += "\r\n";
  body_ += line;
  body_ += "\r\n";
  line_count_ += 2;
}

int InfoBox::Finish(std::string_view last_line, Dialogs& dialogs) {
  body_ += last_line;
  // An empty last line adds nothing to the text, so it is not counted.
  if (!last_line.empty()) ++line_count_;
  while (line_count_ < kMinimumLines) {
    body_ += "\r\n";
    ++line_count_;
  }
  int answer;
  if (style_ == Style::Information) {
    dialogs.SetHelpLine(" Press ENTER for \"OK\", or press ESC for \"CANCEL\".");
    answer = dialogs.Message(body_, kMessageOk, dialogs.MessageTitle());
    dialogs.SetHelpLine("Use Tab or Shift-Tab or Alt-highlighted Keys");
  } else {
    answer = dialogs.Message(body_, kMessageOkCancel, dialogs.MessageTitle());
    // Only this style empties the box; an Information box keeps its text until the next Start.
    body_.clear();
    line_count_ = 0;
  }
  return answer;
}

}  // namespace qor
