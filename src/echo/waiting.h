#pragma once
// The small waits of the program. Each one waits on the keyboard with a
// timeout, so nothing spins; a wait that would span midnight, when the clock
// starts again at 0, still ends on time.
#include <string>

#include "platform/console.h"

namespace qor {

class Waits {
 public:
  explicit Waits(Console& console) : console_(console) {}

  // Waits for one key press and returns it (EndOfInput when a scripted or
  // piped key source has nothing more to give).
  Key WaitForKey();
  // Waits until a key comes or more than `seconds` have passed; returns the
  // length of the key's text (0 on timeout).
  int WaitKeyOrSeconds(double seconds);
  // Shows "[ n ]  " counting down at (row, column) — or at the cursor when
  // either is 0 — until a key comes or the time is up. The Spacebar holds
  // the countdown until the next key, which then ends it. Returns the length
  // of the key's text (0 on timeout) and leaves the key's text in `key_text`.
  int CountdownPrompt(int row, int column, int seconds, std::string& key_text);
  int CountdownPrompt(int row, int column, int seconds) {
    std::string ignored;
    return CountdownPrompt(row, column, seconds, ignored);
  }

 private:
  double ElapsedSince(double start);
  Console& console_;
};

}  // namespace qor
