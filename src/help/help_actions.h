#pragma once
// Carries out the help steps of help_keys.h: screens and pages through the
// help runner, the "Want More ?" questions, the boxes and the help line.
#include <string_view>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/run_state.h"
#include "help/help_form_host.h"
#include "help/help_keys.h"
#include "platform/console.h"

namespace qor {

class HelpActions {
 public:
  HelpActions(HelpService& help, Dialogs& dialogs, RunState& state, HelpFormHost& form)
      : help_(help), dialogs_(dialogs), state_(state), form_(form) {}

  // Runs the steps; the form is hidden throughout when they begin with a
  // page or a question.
  void Run(const help::HelpSteps& steps);
  // A named sequence ("coding hints", ...); false when there is none.
  bool RunSequence(std::string_view name);
  // The help of a clicked caption; false when the control gives none.
  bool RunCaptionHelp(std::string_view control);
  // The feature set n (2 Documentation, 3 Pagenation, 4 Narrative): asked
  // in a Yes/No box with No as default, then its pages with the form hidden.
  void ShowFeatureScreens(int n);
  // One screen by itself.
  void ShowScreen(std::string_view key) { help_.ShowHelpScreen(key); }

 private:
  void RunStep(const help::HelpStep& step);
  void RunPages(const std::vector<std::string>& keys, bool until_missing);

  HelpService& help_;
  Dialogs& dialogs_;
  RunState& state_;
  HelpFormHost& form_;
};

}  // namespace qor
