#include "platform/termination_signals.h"

#include <csignal>

namespace qor {
namespace {

// The program's one piece of mutable global state, and only because a
// signal handler can reach nothing else: the number of the signal that
// came first. Written only by the handler, read at the safe points.
volatile std::sig_atomic_t caught_signal = 0;

extern "C" void NoteSignal(int number) {
  if (caught_signal == 0) caught_signal = number;
}

}  // namespace

TerminationSignals::TerminationSignals() : previous_{} {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], &action, &previous_[i]);
  }
}

TerminationSignals::~TerminationSignals() {
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], &previous_[i], nullptr);
  }
}

int TerminationSignals::Caught() { return caught_signal; }

}  // namespace qor
