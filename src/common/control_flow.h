#pragma once
// The three jumps of the program, as exceptions. They are thrown where the
// program transfers control and caught only in the request loop and in main;
// everything else returns normally.
#include <stdexcept>

namespace qor {

// Abandon the current request and start the next cycle of the request loop.
struct NextRequestCycle {};

// Go back to the part of start-up that unloads the form and rebuilds the
// records, with the request line as it is now.
struct RestartFromStartUp {};

// End the program with this exit status.
struct EndProgram {
  int exit_status = 0;
};

// Exit statuses of the program.
inline constexpr int kExitOk = 0;             // every request was carried out
inline constexpr int kExitRequestFailed = 1;  // a request could not be carried out
inline constexpr int kExitStopped = 2;        // ended by an error handler or the option check
inline constexpr int kExitUsage = 3;          // the terminal or the command line cannot be used

}  // namespace qor
