#pragma once
// The parts of the DOS command interpreter the program uses: directory
// listings, carried out by the program itself so that no typed text ever
// reaches a shell, and an interactive shell for the user.
#include <functional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/dos_files.h"

namespace qor {

class CommandInterpreter {
 public:
  CommandInterpreter(Console& console, DosFiles& files) : console_(console), files_(files) {}

  // Lists a directory as DIR [path][pattern] [/W] [/P] does, on the console
  // from the cursor on: one entry a line with its size and date (or five
  // names a line with /W), a count at the end, and with /P a pause after
  // each screenful. Names match without regard to case; "*" and "?" are the
  // wild cards. `command_line` is the whole command, "DIR" included.
  void ListDirectory(std::string_view command_line);

  // Hands the terminal to the user's $SHELL (or /bin/sh) until it exits,
  // with the screen restored to normal meanwhile. False, with nothing run,
  // when there is no terminal or no process could be started for it.
  bool RunShell();
  // TRUE when a person sits at a terminal that a shell can be given.
  bool CanRunShell() const { return console_.Interactive(); }

  // Starts the shell and waits for it; returns -1 when it could not be
  // started. Tests replace it.
  void SetShellLauncher(std::function<int(const std::string& shell)> launcher) {
    launcher_ = std::move(launcher);
  }

 private:
  Console& console_;
  DosFiles& files_;
  std::function<int(const std::string&)> launcher_;
};

}  // namespace qor
