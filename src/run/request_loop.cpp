#include "run/request_loop.h"

#include <new>
#include <stdexcept>

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "options/option_letters.h"
#include "run/program.h"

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
    state.ViewOnly = kFalse;
    view_only_for_request_ = false;
  }
  std::optional<std::string> home = p.files.FindFirst("C:\\HOME");
  state.HomeDirPresent = Logical(home.has_value() && *home == "HOME");
  ResetForRequest(p.settings, p.flags);
  if (p.on_request_start) p.on_request_start(p);

  if (state.BatchMode == 1) {
    p.batch.NextBatchEntry();
  } else if (state.RequestLine.empty()) {
    FormStep();
  }

  switch (p.analysis.AnalyzeRequest()) {
    case RequestAnalysis::Outcome::ShowForm:
      FormStep();
      break;
    case RequestAnalysis::Outcome::OpenBatchFile:
      p.batch.OpenBatchFile(p.analysis.BatchRequestName);
    case RequestAnalysis::Outcome::RunPass:
      break;
  }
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

void RequestLoop::FormStep() {
  Program& p = program_;
  p.state.FormCommand = 0;
  // The interactive form is not part of this build: say so and end.
  p.state.MessageTitle = " " + p.texts.ProgramName + " ";
  InfoBox box;
  box.Start("The interactive form is not available in this build.");
  box.BlankThenAdd("Give the request on the command line instead:");
  box.Add("   " + p.texts.ProgramName + " filespec indentation /options");
  box.Add("for example");
  box.Add("   " + p.texts.ProgramName + " X.BAS 2 /D");
  box.Finish("", p.dialogs);
  if (p.state.RequestsCarriedOut == 0) p.state.RequestFailed = true;
  p.lifecycle.FinalStop();
}

void RequestLoop::AskExitQuestion() {
  Program& p = program_;
  // With no input left no one can use the main form that No would bring
  // back: the question is answered Yes.
  int answer = p.dialogs.Message("Exit " + p.texts.ProgramName + " Program", kMessageYesNoDefaultNo,
                                 p.texts.ConfirmTitle, kAnswerYes);
  if (answer == kAnswerYes) p.lifecycle.Finish();
  p.state.CurrentCommand.clear();
  p.dialogs.Message("WARNING: Re-initialization may not be complete.");
  p.state.RequestLine.clear();
  p.state.TitleScreenWanted = kFalse;
  p.lifecycle.ReInitialise();
}

}  // namespace qor
