#include "run/request_loop.h"

#include <new>
#include <stdexcept>

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "options/option_letters.h"
#include "run/program.h"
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
      program_.handlers.StandardErrorHandler(error_number);
    } catch (const NextRequestCycle&) {
    }
  }
}

void RequestLoop::Cycle() {
  Program& p = program_;
  RunState& state = p.state;
  if (view_only_for_request_) {
    state.ViewOnly = false;
    view_only_for_request_ = false;
  }
  std::optional<std::string> home = p.files.FindFirst("C:\\HOME");
  state.HomeDirPresent = home.has_value() && *home == "HOME";
  ResetForRequest(p.settings, p.flags);
  if (p.on_request_start) p.on_request_start(p);

  RequestAnalysis::Outcome outcome;
  if (state.BatchMode == 1) {
    p.batch.NextBatchEntry();
    outcome = p.analysis.AnalyzeRequest();
  } else if (state.RequestLine.empty()) {
    outcome = RequestFromForm();
  } else {
    outcome = p.analysis.AnalyzeRequest();
    // The command line asked for the form ("/O"): the form gives the request.
    if (outcome == RequestAnalysis::Outcome::ShowForm) outcome = RequestFromForm();
  }
  if (outcome == RequestAnalysis::Outcome::OpenBatchFile) p.batch.OpenBatchFile(p.analysis.BatchRequestName);

  ApplyOptionLetters(p.settings);
  p.pass_driver.RunPass();
  if (!state.RequestFailed) ++state.RequestsCarriedOut;

  if (state.BatchMode == 1) {
    p.console.ResetTextWindow();
    p.console.Locate(1, 1);
    p.console.Print("\x0C");
    p.console.ClearScreen();
    throw NextRequestCycle{};
  }
  AskExitQuestion();
}

void RequestLoop::RunFormRequest() {
  Program& p = program_;
  ResetForRequest(p.settings, p.flags);
  if (p.on_request_start) p.on_request_start(p);
  p.analysis.AnalyzeFormRequest();
  ApplyOptionLetters(p.settings);
  p.pass_driver.RunPass();
}

void RequestLoop::ShowForm() {
  Program& p = program_;
  p.state.FormCommand = kFormShowAgain;
  // A form of its own for every showing: its load procedure starts it from
  // scratch, and it is gone before the next turn of the loop.
  MainForm form(p.console, p.presenter, p.dialogs, p.texts, p.state, p.settings, p.request, p.form_controls,
                p.form_binding, p.form_state, p.saved_defaults, p.form_file_checks, p.help, p.interpreter,
                p.form_memory, p.form_request);
  // A single help screen hides the form while it is up.
  p.help.SetFormVisibility([&form] { return form.Visible(); },
                           [&form](bool show) { show ? form.Show() : form.Hide(); });
  struct Unhook {
    HelpRunner& help;
    ~Unhook() { help.SetFormVisibility({}, {}); }
  } unhook{p.help};
  form.Run();
}

RequestAnalysis::Outcome RequestLoop::RequestFromForm() {
  Program& p = program_;
  ShowForm();
  switch (p.state.FormCommand) {
    case kFormQuit:
      throw EndProgram::ThroughFinalStop();
    case kFormDirectory:
      p.dir_command.Run(p.form_state.ScreenLinesLimit);
      throw NextRequestCycle{};
    case kFormRunRequest:
      break;
    default:
      throw NextRequestCycle{};
  }
  // The language and view mode travel as run state; the style, the monitor
  // and the Other Options flags were set when the option string was built.
  std::string& line = p.state.RequestLine;
  line = UpperCase(TrimLeft(p.form_request.file_text));
  if (Right(line, 4) == ".BAT") {
    p.analysis.BatchRequestName = line;
    line.clear();
    return RequestAnalysis::Outcome::OpenBatchFile;
  }
  p.state.IndentText = p.form_request.indent_text;
  line += " " + p.form_request.indent_text + " " + p.form_request.option_text;
  return p.analysis.AnalyzeFormRequest();
}

void RequestLoop::AskExitQuestion() {
  Program& p = program_;
  // With no input left no one can use the main form that No would bring
  // back: the question is answered Yes.
  int answer = p.dialogs.Message("Exit " + p.texts.ProgramName + " Program", kMessageYesNoDefaultNo,
                                 p.texts.ConfirmTitle, kAnswerYes);
  if (answer == kAnswerYes) throw EndProgram::ThroughFinish();
  p.state.CurrentCommand.clear();
  p.dialogs.Message("WARNING: Re-initialization may not be complete.");
  // Start-up again from rebuilding the records, with an empty request.
  p.state.RequestLine.clear();
  p.state.TitleScreenWanted = false;
  throw RestartFromStartUp{};
}

}  // namespace qor
