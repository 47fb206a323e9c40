#pragma once
// The command buttons of the main form. Format, View, Quit and DIR end the
// form's showing with a code in `FormCommand`; the others work inside the
// form. Each operation is what its button (or Alt key) does.
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/run_state.h"
#include "help/help_actions.h"
#include "help/help_tutorial.h"
#include "options/form_controls.h"
#include "options/form_option_binding.h"
#include "options/saved_defaults.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "ui/main_form/main_form_view.h"

namespace qor {

// What the commands remember from one showing of the form to the next.
struct FormCommandMemory {
  // The Nul button's two help-line texts alternate over the whole run.
  bool nul_second_text_next = false;
};

// The texts Format stores for the request it hands over.
struct FormRequestTexts {
  std::string file_text;
  std::string indent_text;
  std::string option_text;
};

class MainFormCommands {
 public:
  MainFormCommands(MainFormView& view, FormControls& controls, FormOptionBinding& binding,
                   RunState& state, const FixedTexts& texts, Dialogs& dialogs, HelpService& help,
                   HelpActions& help_actions, HelpTutorial& tutorial, SavedDefaults& defaults,
                   CommandInterpreter& interpreter, Console& console, FormCommandMemory& memory,
                   FormRequestTexts& request)
      : view_(view), controls_(controls), binding_(binding), state_(state), texts_(texts),
        dialogs_(dialogs), help_(help), help_actions_(help_actions), tutorial_(tutorial),
        defaults_(defaults), interpreter_(interpreter), console_(console), memory_(memory),
        request_(request) {}

  void Format();         // cmdformat
  void View();           // cmdview
  void Quit();           // cmdexit
  void Dir();            // cmddir
  void Batch();          // cmdbatch
  void Help();           // cmdhelp
  void About();          // cmdabout
  void DosShell();       // cmddosshell
  void NulClick();       // cmdnull clicked
  void NulGotFocus();    // cmdnull got the focus
  void Save();           // cmdsaveoptions
  void Erase();          // cmderasedefaults
  void Default();        // cmddefault
  void Inline();         // cmdinline (also run by the file field's check)
  void DosOp();          // cmddosprompt
  void Language();       // cmdlanguage, and a click on lblassigned

 private:
  // Beep and an "Opps!" message.
  void Oops(std::string_view text);
  bool AskYesNo(std::string_view text, std::string_view title, MessageKind kind);

  MainFormView& view_;
  FormControls& controls_;
  FormOptionBinding& binding_;
  RunState& state_;
  const FixedTexts& texts_;
  Dialogs& dialogs_;
  HelpService& help_;
  HelpActions& help_actions_;
  HelpTutorial& tutorial_;
  SavedDefaults& defaults_;
  CommandInterpreter& interpreter_;
  Console& console_;
  FormCommandMemory& memory_;
  FormRequestTexts& request_;
};

}  // namespace qor
