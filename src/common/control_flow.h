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

// End the program with this exit status; `farewell`, when there is one, is
// told on standard error once the terminal is the user's again.
struct EndProgram {
  explicit EndProgram(int status, std::string farewell_text = {})
      : exit_status(status), farewell(std::move(farewell_text)) {}
  int exit_status = 0;
  std::string farewell;
};

// Exit statuses of the program.
inline constexpr int kExitOk = 0;             // every request was carried out
inline constexpr int kExitRequestFailed = 1;  // a request could not be carried out
inline constexpr int kExitStopped = 2;        // ended by an error handler or the option check
inline constexpr int kExitUsage = 3;          // the terminal or the command line cannot be used
inline constexpr int kExitSignalBase = 128;   // plus the number of the signal that ended the program

}  // namespace qor
