#include "run/request_loop.h"

#include <new>
#include <stdexcept>

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "options/option_letters.h"
#include "run/pass_driver.h"
#include "ui/main_form/main_form.h"

namespace qor {

void RequestLoop::Run() {
  for (;;) {
    int error_number = 0;
    try {
      Cycle();
      continue;
    } catch (const NextRequestCycle&) {
      continue;
    } catch (const std::bad_alloc&) {
      error_number = 7;
    } catch (const std::exception&) {
      // A fault of our own: reported like any failure nothing else caught.
      error_number = kInternalErrorNumber;
    }
    try {
      handlers_.StandardErrorHandler(error_number);
    } catch (const NextRequestCycle&) {
    }
  }
}

void RequestLoop::Cycle() {
  RunState& state = state_;
  // The view-only mode that the last pass set for its request ends with it.
  if (pass_driver_.TakeViewOnlySetForRequest()) state.ViewOnly = false;
  std::optional<std::string> home = files_.FindFirst("C:\\HOME");
  state.HomeDirPresent = home.has_value() && *home == "HOME";
  ResetForRequest(settings_, flags_);
  if (on_request_start_) on_request_start_(settings_);

  RequestAnalysis::Outcome outcome;
  if (state.BatchMode == 1) {
    batch_.NextBatchEntry();
    outcome = analysis_.AnalyzeRequest();
  } else if (state.RequestLine.empty()) {
    outcome = RequestFromForm();
  } else {
    outcome = analysis_.AnalyzeRequest();
    // The command line asked for the form ("/O"): the form gives the request.
    if (outcome == RequestAnalysis::Outcome::ShowForm) outcome = RequestFromForm();
  }
  if (outcome == RequestAnalysis::Outcome::OpenBatchFile) batch_.OpenBatchFile(analysis_.BatchRequestName);

  ApplyOptionLetters(settings_);
  pass_driver_.RunPass();
  if (!state.RequestFailed) ++state.RequestsCarriedOut;

  if (state.BatchMode == 1) {
    console_.ResetTextWindow();
    console_.Locate(1, 1);
    console_.Print("\x0C");
    console_.ClearScreen();
    throw NextRequestCycle{};
  }
  AskExitQuestion();
}

void RequestLoop::RunFormRequest() {
  ResetForRequest(settings_, flags_);
  if (on_request_start_) on_request_start_(settings_);
  analysis_.AnalyzeFormRequest();
  ApplyOptionLetters(settings_);
  pass_driver_.RunPass();
}

void RequestLoop::ShowForm() {
  state_.FormCommand = kFormShowAgain;
  // A form of its own for every showing: its load procedure starts it from
  // scratch, and it is gone before the next turn of the loop.
  MainForm form(console_, presenter_, dialogs_, texts_, state_, settings_, request_, form_.controls,
                form_.binding, form_.state, form_.saved_defaults, form_.file_checks, help_, form_.interpreter,
                form_.memory, form_.request);
  // A single help screen hides the form while it is up.
  help_.SetFormVisibility([&form] { return form.Visible(); },
                           [&form](bool show) { show ? form.Show() : form.Hide(); });
  struct Unhook {
    HelpRunner& help;
    ~Unhook() { help.SetFormVisibility({}, {}); }
  } unhook{help_};
  form.Run();
}

RequestAnalysis::Outcome RequestLoop::RequestFromForm() {
  ShowForm();
  switch (state_.FormCommand) {
    case kFormQuit:
      throw EndProgram::ThroughFinalStop();
    case kFormDirectory:
      form_.dir_command.Run(form_.state.ScreenLinesLimit);
      throw NextRequestCycle{};
    case kFormRunRequest:
      break;
    default:
      throw NextRequestCycle{};
  }
  // The language and view mode travel as run state; the style, the monitor
  // and the Other Options flags were set when the option string was built.
  std::string& line = state_.RequestLine;
  line = UpperCase(TrimLeft(form_.request.file_text));
  if (Right(line, 4) == ".BAT") {
    analysis_.BatchRequestName = line;
    line.clear();
    return RequestAnalysis::Outcome::OpenBatchFile;
  }
  state_.IndentText = form_.request.indent_text;
  line += " " + form_.request.indent_text + " " + form_.request.option_text;
  return analysis_.AnalyzeFormRequest();
}

void RequestLoop::AskExitQuestion() {
  // With no input left no one can use the main form that No would bring
  // back: the question is answered Yes.
  int answer = dialogs_.Message("Exit " + texts_.ProgramName + " Program", kMessageYesNoDefaultNo,
                                 texts_.ConfirmTitle, kAnswerYes);
  if (answer == kAnswerYes) throw EndProgram::ThroughFinish();
  state_.CurrentCommand.clear();
  dialogs_.Message("WARNING: Re-initialization may not be complete.");
  // Start-up again from rebuilding the records, with an empty request.
  state_.RequestLine.clear();
  state_.TitleScreenWanted = false;
  throw RestartFromStartUp{};
}

}  // namespace qor
