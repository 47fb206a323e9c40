#pragma once
// The request loop: one cycle per request, taken from the command tail,
// the next line of a batch file or the main form.
#include <functional>

#include "common/dialogs.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "help/help_runner.h"
#include "options/form_controls.h"
#include "options/form_option_binding.h"
#include "options/saved_defaults.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "run/batch_requests.h"
#include "run/error_handlers.h"
#include "run/form_file_checks.h"
#include "run/request_analysis.h"
#include "ui/commands/dir_command.h"
#include "ui/commands/main_form_commands.h"
#include "ui/main_form/main_form_view.h"

namespace qor {

class PassDriver;

// What the main form works with and what outlives each of its showings.
struct MainFormParts {
  FormControls& controls;
  FormOptionBinding& binding;
  MainFormState& state;
  FormCommandMemory& memory;
  FormRequestTexts& request;
  SavedDefaults& saved_defaults;
  CommandInterpreter& interpreter;
  DirCommand& dir_command;
  FormFileChecks& file_checks;
};

// Called at the top of every request, after its settings were reset.
using RequestStartHook = std::function<void(RunSettings&)>;

class RequestLoop {
 public:
  RequestLoop(const FixedTexts& texts, RunSettings& settings, RequestFlags& flags, RunState& state,
              const RequestState& request, Console& console, DosFiles& files, DialogPresenter& presenter,
              Dialogs& dialogs, HelpRunner& help, RequestAnalysis& analysis, BatchRequests& batch,
              ErrorHandlers& handlers, PassDriver& pass_driver, MainFormParts form,
              const RequestStartHook& on_request_start)
      : texts_(texts),
        settings_(settings),
        flags_(flags),
        state_(state),
        request_(request),
        console_(console),
        files_(files),
        presenter_(presenter),
        dialogs_(dialogs),
        help_(help),
        analysis_(analysis),
        batch_(batch),
        handlers_(handlers),
        pass_driver_(pass_driver),
        form_(form),
        on_request_start_(on_request_start) {}

  // Runs cycles until the program ends or start-up is entered again.
  void Run();
  // One request in the form's shape ("file indentation options", in
  // `RequestLine`): analysed as the form's requests are, then formatted.
  // No exit question follows.
  void RunFormRequest();

 private:
  void Cycle();
  // Shows the main form once, until a command hides it.
  void ShowForm();
  // The request of the main form, or the next cycle for a form command
  // that runs none (the program ends after Quit).
  RequestAnalysis::Outcome RequestFromForm();
  void AskExitQuestion();

  const FixedTexts& texts_;
  RunSettings& settings_;
  RequestFlags& flags_;
  RunState& state_;
  const RequestState& request_;
  Console& console_;
  DosFiles& files_;
  DialogPresenter& presenter_;
  Dialogs& dialogs_;
  HelpRunner& help_;
  RequestAnalysis& analysis_;
  BatchRequests& batch_;
  ErrorHandlers& handlers_;
  PassDriver& pass_driver_;
  MainFormParts form_;
  const RequestStartHook& on_request_start_;
};

}  // namespace qor
