#pragma once
// The Help command: the short tutorial (the mouse question) and the five
// menus of manual help that follow it.
#include "common/dialogs.h"
#include "common/run_state.h"
#include "help/help_actions.h"
#include "help/help_form_host.h"
#include "platform/console.h"

namespace qor {

class HelpTutorial {
 public:
  HelpTutorial(HelpActions& actions, Dialogs& dialogs, RunState& state, HelpFormHost& form,
               Console& console)
      : actions_(actions), dialogs_(dialogs), state_(state), form_(form), console_(console) {}

  // The tutorial, then (unless it was cancelled) the manual help.
  void Run();
  // The manual help alone: menu 1 first.
  void ManualHelp();

 private:
  HelpActions& actions_;
  Dialogs& dialogs_;
  RunState& state_;
  HelpFormHost& form_;
  Console& console_;
};

}  // namespace qor
