#include "echo/echo_screen.h"

#include <algorithm>
#include <chrono>

#include "common/basic_text.h"
#include "common/screen_colours.h"

namespace qor {

using namespace colour;

namespace {
constexpr unsigned char kDoubleLine = 205;
constexpr long long kEchoWaitMs = 3;
constexpr long long kEchoDelayPerWait = 2000;

// Pads without taking leading blanks off.
std::string PadRight(std::string text) {
  text.resize(Console::kColumns, ' ');
  return text;
}
}  // namespace

void EchoScreen::ShowEchoScreen() {
  // A new screen is polled at its first statement.
  polls_to_pass_over_ = 0;
  last_terminal_poll_ = {};
  const int rows = state_.ScreenRows;
  console_.ResetTextWindow();
  console_.SetColor(kGrey, kBlack);
  console_.ClearScreen();
  const std::uint8_t bar = MakeAttribute(kBrightWhite, kBlue);
  console_.PutText(1, 1, PadRight(Spaces(7) + texts_.ProgramName + " - " + texts_.ScreenTitleText), bar);
  console_.FillRow(2, kDoubleLine, bar);
  console_.PutText(rows - 3, 1,
                   PadRight("  Press Spacebar to Stop or Start, + or - to Vary Speed, or Esc to Abort."),
                   MakeAttribute(kBrightWhite, kRed));
  console_.FillRow(rows - 2, kDoubleLine, bar);
  const std::string& echo = request_.RequestEcho;
  if (echo.size() < 72) {
    long long column = RoundHalfEven((78.0 - static_cast<double>(echo.size())) / 2.0) - 2;
    console_.PutText(rows - 2, static_cast<int>(column), "\xB5 " + echo + " \xC6", bar);
  }
  console_.PutText(rows - 1, 1, PadRight(Spaces(20) + texts_.ScreenFooterText), bar);
  console_.SetColor(kGrey, kBlack);
  console_.SetTextWindow(3, rows - 4);
  console_.Locate(3, 1);
  console_.Present();
}

void EchoScreen::EchoLine(std::string_view line) { console_.PrintLine(line); }

void EchoScreen::EchoColouredLine(std::string_view line, const std::vector<EchoSpan>& spans) {
  // The line's colours are its own: the colour in force before it (yellow
  // after a documentation line) stays in force after it.
  const int colour_in_force = console_.Foreground();
  std::size_t at = 0;
  for (const EchoSpan& span : spans) {
    if (at >= line.size()) break;
    std::size_t length = std::min(span.length, line.size() - at);
    console_.SetForeground(span.foreground);
    console_.Print(line.substr(at, length));
    at += length;
  }
  // Characters past the last span keep its colour.
  if (at < line.size()) console_.Print(line.substr(at));
  console_.NewLine();
  console_.SetForeground(colour_in_force);
}

void EchoScreen::Slower() {
  if (echo_.EchoDelay < kSlowestDelay) {
    echo_.EchoDelay *= 2;
  } else {
    console_.Bell();
    echo_.EchoDelay = kSlowestDelay;
  }
}

void EchoScreen::Faster() {
  echo_.EchoDelay /= 2;
  if (echo_.EchoDelay < 1) {
    console_.Bell();
    echo_.EchoDelay = 1;
  }
}

void EchoScreen::WatchedEchoPause() {
  // The delay was a count of keyboard polls; here it is one wait for a key
  // of 3 ms for every 2000 counts. The default of 10000 waits 15 ms, some
  // sixty statements a second: a reader can still follow the blocks going
  // by, and a listing of a thousand lines passes in about fifteen seconds.
  // Each "+" halves the wait; from 666 down the listing goes as fast as the
  // terminal takes it.
  int timeout_ms = static_cast<int>(echo_.EchoDelay * kEchoWaitMs / kEchoDelayPerWait);
  // A pause of no time is only a poll (and a terminal's draws the screen).
  if (timeout_ms == 0 && !TerminalPollDue()) return;
  std::optional<Key> key = console_.ReadKey(timeout_ms);
  if (!key) return;
  if (key->IsChar('-')) {
    Slower();
  } else if (key->IsChar('+')) {
    Faster();
  } else if (key->kind == KeyKind::Escape) {
    echo_.AbortRequested = true;
  } else if (key->IsChar(' ')) {
    echo_.PauseRequested = true;
  }
}

bool EchoScreen::PollDue() {
  if (!console_.ScreenWatched()) {
    // Keys reach an unwatched screen only for its prompts, never a poll; the
    // poll stays as the place where a signal is acted on, and that need not
    // be every statement.
    polls_to_pass_over_ = kUnwatchedPollInterval - 1;
    return true;
  }
  return TerminalPollDue();
}

bool EchoScreen::TerminalPollDue() {
  // A scripted console answers at once, and its keys must act at the very
  // next statement.
  if (!console_.Interactive()) return true;
  // A terminal's poll draws the whole screen; a person cannot tell a key
  // taken, or a screen shown, within a few milliseconds from one at once.
  const auto now = std::chrono::steady_clock::now();
  if (now - last_terminal_poll_ < kTerminalPollInterval) return false;
  last_terminal_poll_ = now;
  return true;
}

EchoScreen::PollResult EchoScreen::PollKeyboardNow() {
  std::optional<Key> key;
  if (echo_.AbortRequested) {
    key = Key::Of(KeyKind::Escape);
  } else if (PollDue()) {
    key = console_.ReadKey(0);
  }
  if (echo_.PauseRequested) key = Key::Char(' ');
  echo_.AbortRequested = false;
  echo_.PauseRequested = false;
  if (!key) return PollResult::Continue;
  if (key->IsChar('+')) {
    Faster();
  } else if (key->IsChar('-')) {
    Slower();
  } else if (key->IsChar(' ')) {
    console_.SetColor(kLightRed, kBlack);
    console_.Print(Spaces(45) + "Stopped, Press Spacebar to Continue");
    console_.SetColor(kGrey, kBlack);
    console_.NewLine();
    waits_.WaitForKey();
  } else if (key->kind == KeyKind::Escape) {
    if (AskAbort()) return PollResult::AbortConfirmed;
  }
  return PollResult::Continue;
}

bool EchoScreen::AskAbort() {
  int answer = dialogs_.Message("Abort Processing ?", kMessageYesNo, "Operator Interrupt");
  // The Esc of the pause has had its answer: the next poll does not ask again.
  echo_.AbortRequested = false;
  ShowEchoScreen();
  return answer == kAnswerYes;
}

void EchoScreen::ShowProgressBanner(std::string_view file_spec) {
  if (flags_.ProgressBannerShown) return;
  flags_.ProgressBannerShown = true;
  console_.SetColor(kYellow, kBlack);
  console_.PrintLine(texts_.TitleText);
  console_.NewLine();
  console_.Print("Processing " + std::string(file_spec));
  console_.Locate(console_.CursorRow(), 65);
  console_.PrintLine("Please Wait...");
}

void EchoScreen::ShowLinesRead(double count) {
  std::string line = Spaces(35) + "Lines Read" + Str(static_cast<long long>(count));
  console_.Print(PadRight(line));
  if (console_.CursorColumn() != 1) console_.NewLine();
}

}  // namespace qor
