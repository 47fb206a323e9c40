/*
 * Plays lists of help steps against the help service, the dialogs and the main form. Run may hide
 * the form, then hands the steps one by one to RunStep, which calls back into Run after a Yes and
 * into RunSequence for a named list, so lists nest. The guards that hide the form nest with them:
 * an inner one finds the form already down and leaves it so.
 */
#include "help/help_actions.h"

#include <optional>

namespace qor {

using help::HelpStep;
using help::HelpSteps;
using help::StepKind;

void HelpActions::Run(const HelpSteps& steps) {
  std::optional<FormHiddenScope> hidden;
  if (help::HidesFormThroughout(steps)) hidden.emplace(form_);
  for (const HelpStep& step : steps) RunStep(step);
}

bool HelpActions::RunSequence(std::string_view name) {
  const HelpSteps* steps = help::FindSequence(name);
  if (steps == nullptr) return false;
  Run(*steps);
  return true;
}

bool HelpActions::RunCaptionHelp(std::string_view control) {
  const HelpSteps* steps = help::FindCaptionHelp(control);
  if (steps == nullptr) return false;
  Run(*steps);
  return true;
}

void HelpActions::RunPages(const std::vector<std::string>& keys, bool until_missing) {
  FormHiddenScope hidden(form_);
  for (const std::string& page : keys) {
    // ShowHelpPage can empty the string it is given, so it gets a copy and the shared table keeps
    // its keys.
    std::string key = page;
    help_.ShowHelpPage(key);
    // The runner empties the key of a page that was missing.
    if (until_missing && key.empty()) return;
  }
}

void HelpActions::ShowFeatureScreens(int n) {
  for (const help::FeatureSet& set : help::FeatureSets()) {
    if (set.number != n) continue;
    if (dialogs_.Message(set.question, kMessageYesNoDefaultNo, "Display") == kAnswerYes)
      RunPages(set.pages, false);
  }
}

void HelpActions::RunStep(const HelpStep& step) {
  switch (step.kind) {
    case StepKind::Screen:
      // The runner hides the form while a single screen is up.
      help_.ShowHelpScreen(step.keys.front());
      break;
    case StepKind::Pages:
      RunPages(step.keys, false);
      break;
    case StepKind::PagesUntilMissing:
      RunPages(step.keys, true);
      break;
    case StepKind::Ask:
      // Yes runs the follow-up steps as a list of their own; any other answer goes on to the next
      // step.
      if (dialogs_.Message(step.text, step.box_kind, step.title) == kAnswerYes) Run(step.then);
      break;
    case StepKind::Run:
      RunSequence(step.name);
      break;
    case StepKind::HelpLine:
      form_.SetHelpLine(step.text);
      break;
    case StepKind::FocusNeutral:
      form_.FocusNeutral();
      break;
    case StepKind::Message:
      dialogs_.Message(step.text, kMessageOk, step.title);
      break;
    case StepKind::InfoLines: {
      state_.MessageTitle = step.title;
      InfoBox box;
      if (step.lines.empty()) {
        box.Finish("", dialogs_);
        break;
      }
      box.Start(step.lines.front());
      // The first line opens the box and the last closes it, so the loop adds those between: of 8
      // lines, lines[1] to lines[6]. A single line is started, then finished with an empty string.
      for (std::size_t i = 1; i + 1 < step.lines.size(); ++i) box.Add(step.lines[i]);
      box.Finish(step.lines.size() > 1 ? step.lines.back() : std::string(), dialogs_);
      break;
    }
    case StepKind::FeatureScreens:
      ShowFeatureScreens(step.number);
      break;
  }
}

}  // namespace qor
