/*
 * Passes dialog requests on to the toolkit's boxes with the stored console and colour scheme, and
 * help texts to the installed handler.
 */
#include "ui/toolkit/toolkit_dialogs.h"

#include "ui/toolkit/input_box.h"
#include "ui/toolkit/message_box.h"

namespace qor {

MessageAnswer ToolkitDialogs::ShowMessageBox(std::string_view text, MessageKind kind, std::string_view title,
                                             MessageAnswer answer_at_end_of_input) {
  // The toolkit's buttons answer with the numbers of `MessageAnswer`.
  return static_cast<MessageAnswer>(
      toolkit::RunMessageBox(console_, scheme_, text, kind, title, answer_at_end_of_input));
}

std::string ToolkitDialogs::ShowInputBox(std::string_view prompt, std::string_view title,
                                         std::string_view default_reply) {
  return toolkit::RunInputBox(console_, scheme_, prompt, title, default_reply);
}

void ToolkitDialogs::SetHelpLine(std::string_view text) {
  // Calling an empty std::function throws, so without a handler the text is dropped.
  if (help_line_) help_line_(text);
}

}  // namespace qor
