/*
 * Shows a help file over the current screen and puts that screen back afterwards. Both ways of
 * showing one check IsPresent before RunScreen, but part when the file is missing: ShowHelpScreen
 * names it in a box, while ShowHelpPage turns to the fallback screen. Only ShowHelpScreen hides
 * the form.
 */
#include "help/help_runner.h"

#include "common/basic_text.h"
#include "help/help_viewer.h"

namespace qor {

std::string HelpRunner::FullName(std::string_view key) { return "\\QOR\\" + UpperCase(key) + ".COM"; }

bool HelpRunner::IsPresent(std::string_view key) const {
  std::optional<std::string> found = files_.FindFirst(FullName(key));
  return found.has_value() && *found == UpperCase(key) + ".COM";
}

void HelpRunner::ReportMissing(std::string_view full_name) {
  dialogs_.SetMessageTitle(" Help File Not Found ");
  InfoBox box;
  box.Finish(full_name, dialogs_);
}

void HelpRunner::RunScreen(std::string_view key) {
  std::string text;
  files_.ReadAll(FullName(key), text);
  std::vector<Cell> saved = console_.SaveScreen();
  PaintHelpScreen(console_, text);
  console_.Record(DialogRecord{DialogRecord::Kind::HelpScreen, std::string(key), FullName(key), {}, {}});
  waits_.WaitForKey();
  console_.RestoreScreen(saved);
}

void HelpRunner::ShowHelpScreen(std::string_view key) {
  if (!IsPresent(key)) {
    ReportMissing(FullName(key));
    return;
  }
  // Asked once, before the screen runs, so only a form hidden here is shown again.
  bool hide_form = form_loaded_ && form_loaded_();
  if (hide_form && show_form_) show_form_(false);
  RunScreen(key);
  if (hide_form && show_form_) show_form_(true);
}

void HelpRunner::ShowHelpPage(std::string& key) {
  if (IsPresent(key)) {
    RunScreen(key);
    return;
  }
  if (IsPresent(kFallbackKey)) {
    RunScreen(kFallbackKey);
  } else {
    ReportMissing(FullName(kFallbackKey));
  }
  // Emptied even when the fallback was shown, which tells the caller that the page was missing.
  key.clear();
}

}  // namespace qor
