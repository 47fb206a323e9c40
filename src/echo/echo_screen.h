#pragma once
// The echo screen of a pass: title rows, the scrolling text area in which
// the formatted listing is shown, the key line, the request line and the
// footer; the keyboard controls of the echo (speed, pause, abort); and the
// progress lines shown when the echo is off.
#include <chrono>
#include <string_view>

#include "common/dialogs.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "echo/waiting.h"
#include "platform/console.h"

namespace qor {

class EchoScreen : public EchoSink {
 public:
  EchoScreen(Console& console, const FixedTexts& texts, RunState& state, RequestState& request,
             EchoState& echo, RequestFlags& flags, Dialogs& dialogs, Waits& waits)
      : console_(console), texts_(texts), state_(state), request_(request), echo_(echo),
        flags_(flags), dialogs_(dialogs), waits_(waits) {}

  // Draws the echo screen and limits scrolling output to its text area.
  void ShowEchoScreen();
  // Shows a listing line in the text area, in the colour in force or in the
  // colours of its spans.
  void EchoLine(std::string_view line) override;
  void EchoColouredLine(std::string_view line, const std::vector<EchoSpan>& spans) override;

  enum class PollResult { Continue, AbortConfirmed };
  // Before each source line: speed keys, the Spacebar pause, Esc.
  PollResult PollKeyboard() {
    // Inline: most statements of an unwatched run only count down here.
    if (polls_to_pass_over_ > 0 && !echo_.AbortRequested && !echo_.PauseRequested) {
      --polls_to_pass_over_;
      return PollResult::Continue;
    }
    return PollKeyboardNow();
  }
  // A screen no one watches is polled once in this many statements, a
  // terminal at most once in this time.
  static constexpr int kUnwatchedPollInterval = 256;
  static constexpr std::chrono::milliseconds kTerminalPollInterval{10};
  // After each echoed statement: waits in proportion to the echo delay and
  // notes the keys pressed meanwhile.
  void EchoPause() {
    echo_.AbortRequested = false;
    echo_.PauseRequested = false;
    // Nobody reads along, and no key but a prompt's can come.
    if (console_.ScreenWatched()) WatchedEchoPause();
  }
  // TRUE when the pause after a statement has nothing to do: no key was
  // noted since the last one and nobody watches the screen, so there is
  // neither a flag to clear nor a wait to make.
  bool PauseIsIdle() const { return !echo_.AbortRequested && !echo_.PauseRequested && !console_.ScreenWatched(); }
  // The abort question; TRUE when the user confirmed it.
  bool AskAbort();

  void ShowProgressBanner(std::string_view file_spec);
  void ShowLinesRead(double count);

  // The speed keys: "-" doubles the delay (up to a bound), "+" halves it.
  void Slower();
  void Faster();
  static constexpr long long kSlowestDelay = 1000000;

 private:
  Console& console_;
  const FixedTexts& texts_;
  RunState& state_;
  RequestState& request_;
  EchoState& echo_;
  RequestFlags& flags_;
  Dialogs& dialogs_;
  Waits& waits_;
  // Statements to come that are not polled (on an unwatched screen).
  int polls_to_pass_over_ = 0;
  std::chrono::steady_clock::time_point last_terminal_poll_{};

  bool PollDue();
  bool TerminalPollDue();
  PollResult PollKeyboardNow();
  void WatchedEchoPause();
};

}  // namespace qor
