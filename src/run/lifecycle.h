#pragma once
// The top of the program: start-up, the title screen, and the orderly ends
// (Finish, FinalStop, StopProgram). The layers below end the program by
// throwing an `EndProgram` that names its way; the top hands it to `Close`.
#include "common/control_flow.h"
#include "common/help_service.h"
#include "common/run_state.h"
#include "docs/comment_notes.h"
#include "echo/waiting.h"
#include "engine/procedure_statements.h"
#include "engine/statement_engine.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "run/command_files.h"

namespace qor {

class RequestLoop;

class Lifecycle {
 public:
  Lifecycle(FixedTexts& texts, const RequestFlags& flags, RunState& state, PassState& pass, Console& console, DosFiles& files, Waits& waits, HelpService& help, StatementEngine& engine, CommentNotes& notes, ProcedureStatements& procedures, CommandFiles& command_files, RequestLoop& request_loop)
      : texts_(texts),
        flags_(flags),
        state_(state),
        pass_(pass),
        console_(console),
        files_(files),
        waits_(waits),
        help_(help),
        engine_(engine),
        notes_(notes),
        procedures_(procedures),
        command_files_(command_files),
        request_loop_(request_loop) {}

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

  FixedTexts& texts_;
  const RequestFlags& flags_;
  RunState& state_;
  PassState& pass_;
  Console& console_;
  DosFiles& files_;
  Waits& waits_;
  HelpService& help_;
  StatementEngine& engine_;
  CommentNotes& notes_;
  ProcedureStatements& procedures_;
  CommandFiles& command_files_;
  RequestLoop& request_loop_;
};

}  // namespace qor
