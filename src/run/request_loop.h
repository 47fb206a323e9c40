#pragma once
// The request loop: one cycle per request, taken from the command tail,
// the next line of a batch file or the main form.
#include "run/request_analysis.h"

namespace qor {

class Program;

class RequestLoop {
 public:
  explicit RequestLoop(Program& program) : program_(program) {}

  // Runs cycles until the program ends or start-up is entered again.
  void Run();
  // One request in the form's shape ("file indentation options", in
  // `RequestLine`): analysed as the form's requests are, then formatted.
  // No exit question follows.
  void RunFormRequest();
  // The view-only mode that the pass set for this request ends with it.
  void ViewOnlyForThisRequest() { view_only_for_request_ = true; }

 private:
  void Cycle();
  // Shows the main form once, until a command hides it.
  void ShowForm();
  // The request of the main form, or the next cycle for a form command
  // that runs none (the program ends after Quit).
  RequestAnalysis::Outcome RequestFromForm();
  void AskExitQuestion();

  Program& program_;
  bool view_only_for_request_ = false;
};

}  // namespace qor
