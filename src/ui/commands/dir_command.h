#pragma once
// The DIR command of the main form, run by the request loop after the form
// was hidden with code 1002: the DIR menu in an input box, the question
// about a typed command, and the listing on a screen of the tallest mode the
// display accepted.
#include <optional>
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/run_state.h"
#include "echo/waiting.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"

namespace qor {

class DirCommand {
 public:
  DirCommand(Dialogs& dialogs, const FixedTexts& texts, CommandInterpreter& interpreter,
             Console& console, Waits& waits)
      : dialogs_(dialogs), texts_(texts), interpreter_(interpreter), console_(console),
        waits_(waits) {}

  // Asks for the command and runs it; `screen_lines_limit` (25, 43 or 50)
  // is the height of the listing screen.
  void Run(int screen_lines_limit);

  // The command a reply to the DIR menu chooses, after the question for a
  // typed one; nothing when none was chosen.
  std::optional<std::string> ChooseCommand(std::string_view reply);

 private:
  Dialogs& dialogs_;
  const FixedTexts& texts_;
  CommandInterpreter& interpreter_;
  Console& console_;
  Waits& waits_;
};

}  // namespace qor
