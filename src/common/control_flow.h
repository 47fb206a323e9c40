#pragma once
// The three jumps of the program, as exceptions. They are thrown where the
// program transfers control and caught only in the request loop and in main;
// everything else returns normally.
#include <stdexcept>
#include <string>
#include <utility>

namespace qor {

// Abandon the current request and start the next cycle of the request loop.
struct NextRequestCycle {};

// Go back to the part of start-up that unloads the form and rebuilds the
// records, with the request line as it is now.
struct RestartFromStartUp {};

// Exit statuses of the program.
inline constexpr int kExitOk = 0;             // every request was carried out
inline constexpr int kExitRequestFailed = 1;  // a request could not be carried out
inline constexpr int kExitStopped = 2;        // ended by an error handler or the option check
inline constexpr int kExitUsage = 3;          // the terminal or the command line cannot be used
inline constexpr int kExitSignalBase = 128;   // plus the number of the signal that ended the program

// End the program with this exit status; `farewell`, when there is one, is
// told on standard error once the terminal is the user's again.
//
// An end may first ask for the program's closing screens, which the top of
// the program shows before it ends: the way through Finish (the help
// screens the run asked for, then the title screen; the status says
// whether every request was carried out), the title screen of the final
// stop alone (the same status), or the stop of an error handler (the
// screen back to grey on black at its last row, status 2).
struct EndProgram {
  enum class Way { Now, ThroughFinish, ThroughFinalStop, Stopped };

  explicit EndProgram(int status, std::string farewell_text = {})
      : exit_status(status), farewell(std::move(farewell_text)) {}
  static EndProgram ThroughFinish() { return EndProgram(Way::ThroughFinish, kExitOk); }
  static EndProgram ThroughFinalStop() { return EndProgram(Way::ThroughFinalStop, kExitOk); }
  static EndProgram Stopped() { return EndProgram(Way::Stopped, kExitStopped); }

  Way way = Way::Now;
  // For the ways through Finish and the final stop, the closing steps
  // decide the status.
  int exit_status = 0;
  std::string farewell;

 private:
  EndProgram(Way end_way, int status) : way(end_way), exit_status(status) {}
};

}  // namespace qor
