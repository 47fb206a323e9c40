#pragma once
// The main form on a virtual console, inside a whole program whose records
// it uses, in a scratch directory. A test drives it step by step: `Run`
// calls the step each time the form waits for a key, with the form drawn;
// the step looks at the form and the screen and pushes the next keys, or
// returns false to let the input end (the form then quits).
#include <functional>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/scratch_directory.h"
#include "platform/virtual_console.h"
#include "run/program.h"
#include "support/program_internals.h"
#include "support/program_harness.h"
#include "ui/main_form/main_form.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor::testing {

class MainFormFixture {
 public:
  explicit MainFormFixture(const std::string& command_tail = "")
      : files_(directory_.Path(), ShippedHelpDirectory()),
        dialogs_(console_),
        program_(console_, files_, dialogs_, command_tail) {
    // The defaults file exists, so loading shows no box of its own.
    directory_.Write("QORBASIC.OPT", "\r\n");
  }

  VirtualConsole& Console() { return console_; }
  ToolkitDialogs& Presenter() { return dialogs_; }
  ProgramInternals ProgramRecords() { return ProgramInternals(program_); }
  const ScratchDirectory& Directory() const { return directory_; }

  // Shows a new form (as the request loop does) and runs it until the
  // input ends or a command hides it.
  void Run(const std::function<bool(MainForm&)>& step) {
    ProgramInternals p(program_);
    MainForm form(p.console, p.presenter, p.dialogs, p.texts, p.state, p.settings, p.request, p.form_controls,
                  p.form_binding, p.form_state, p.saved_defaults, p.form_file_checks, p.help, p.interpreter,
                  p.form_memory, p.form_request);
    console_.SetKeySource([&](VirtualConsole&) { return step(form); });
    form.Run();
    console_.SetKeySource({});
  }

  // The screen the form shows right after loading.
  std::vector<Cell> LoadedScreen() {
    std::vector<Cell> screen;
    Run([&](MainForm&) {
      screen = console_.SaveScreen();
      return false;
    });
    return screen;
  }

  // Message boxes shown so far, in order.
  std::vector<DialogRecord> Boxes() const {
    std::vector<DialogRecord> boxes;
    for (const DialogRecord& record : console_.Transcript()) {
      if (record.kind == DialogRecord::Kind::MessageBox || record.kind == DialogRecord::Kind::InputBox) {
        boxes.push_back(record);
      }
    }
    return boxes;
  }

 private:
  ScratchDirectory directory_;
  VirtualConsole console_;
  DosFiles files_;
  ToolkitDialogs dialogs_;
  Program program_;
};

// The text of a row of a saved screen (1-based).
inline std::string RowOf(const std::vector<Cell>& screen, int row) {
  std::string text;
  for (int column = 0; column < Console::kColumns; ++column) {
    text += static_cast<char>(screen[static_cast<std::size_t>((row - 1) * Console::kColumns + column)].ch);
  }
  return text;
}

inline const Cell& CellOf(const std::vector<Cell>& screen, int row0, int column0) {
  return screen[static_cast<std::size_t>(row0 * Console::kColumns + column0)];
}

}  // namespace qor::testing
