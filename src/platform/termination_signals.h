#pragma once
// The signals that ask the program to end: SIGINT, SIGTERM, SIGHUP and
// SIGQUIT. Their handler only notes which one came; the program looks at
// the note at its safe points (every keyboard read, and at least every
// 100 ms while a read waits), and there restores the terminal, deletes an
// unfinished work file and ends with status 128 + the signal's number.
#include <signal.h>

namespace qor {

class TerminationSignals {
 public:
  // Installs the handlers, without SA_RESTART so that a read waiting on
  // the terminal or a pipe returns. Made before the terminal is taken over,
  // so the screen library leaves the handlers alone.
  TerminationSignals();
  // Puts the handlers that were there before back.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // The signal that came first, 0 while none has.
  static int Caught();

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  static constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
  struct sigaction previous_[kSignalCount];
};

}  // namespace qor
