#pragma once
// The top of the program: start-up, the title screen, and the orderly ends
// (Finish, FinalStop, StopProgram). The layers below end the program by
// throwing an `EndProgram` that names its way; the top hands it to `Close`.
#include "common/control_flow.h"

namespace qor {

class Program;

class Lifecycle {
 public:
  explicit Lifecycle(Program& program) : program_(program) {}

  // Runs start-up and the request loop until the program ends (by an
  // EndProgram).
  void StartUp();

  // When the title screen shows: at start-up (with a 5-second countdown to
  // go on), in Finish, and in FinalStop (with a 2-second countdown to clear
  // the screen).
  enum class TitleMoment { StartUp, Finish, FinalStop };
  void ShowTitleScreen(TitleMoment moment);

  // Shows the closing screens `end` asks for, and ends: throws the
  // EndProgram with the final status (`end` itself when it asks for none).
  [[noreturn]] void Close(const EndProgram& end);
  // A signal asked the program to end: an unfinished work file is deleted
  // (the source was never touched), and the program ends with 128 + the
  // signal's number. A work file the commit has begun to use is left as
  // the commit's report says.
  [[noreturn]] void EndBySignal(int signal);

  // The part of start-up a re-initialisation runs again: the records and
  // the fixed texts built anew.
  void RebuildRecords();

 private:
  int ExitStatus() const;
  [[noreturn]] void Finish();
  [[noreturn]] void FinalStop();
  [[noreturn]] void StopProgram();

  Program& program_;
};

}  // namespace qor
