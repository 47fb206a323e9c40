#pragma once
// The program's dialogs drawn by the form toolkit: message boxes and input
// boxes on the console, and the help line of whichever form is up.
#include <functional>
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "platform/console.h"
#include "ui/toolkit/colors.h"

namespace qor {

class ToolkitDialogs : public DialogPresenter {
 public:
  explicit ToolkitDialogs(Console& console, toolkit::ColorScheme scheme = {})
      : console_(console), scheme_(scheme) {}

  MessageAnswer ShowMessageBox(std::string_view text, MessageKind kind, std::string_view title,
                               MessageAnswer answer_at_end_of_input = kAnswerDefaultButton) override;
  std::string ShowInputBox(std::string_view prompt, std::string_view title,
                           std::string_view default_reply) override;
  // Passed to the handler that the form owning the help line installs
  // (and removes, with an empty handler, when it goes).
  void SetHelpLine(std::string_view text) override;
  void SetHelpLineHandler(std::function<void(std::string_view)> handler) override {
    help_line_ = std::move(handler);
  }

  // The screen-wide colour settings the boxes are drawn with.
  void SetScheme(const toolkit::ColorScheme& scheme) { scheme_ = scheme; }
  void SetScreenColors(const ScreenColorSettings& settings) override {
    scheme_ = toolkit::WithScreenColors(scheme_, settings);
  }
  const toolkit::ColorScheme& Scheme() const { return scheme_; }

 private:
  Console& console_;
  toolkit::ColorScheme scheme_;
  std::function<void(std::string_view)> help_line_;
};

}  // namespace qor
