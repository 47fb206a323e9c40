#include "echo/waiting.h"

#include <algorithm>
#include <cmath>

#include "common/basic_text.h"

namespace qor {

namespace {
constexpr double kSecondsPerDay = 86400.0;
// Countdowns redraw a few times a second; the wait between redraws is a
// keyboard read, so a key ends it at once.
constexpr int kCountdownStepMs = 200;

bool IsRealKey(const std::optional<Key>& key) {
  return key.has_value() && key->kind != KeyKind::EndOfInput;
}
}  // namespace

double Waits::ElapsedSince(double start) {
  double now = console_.Seconds();
  if (now < start) now += kSecondsPerDay;  // the clock passed midnight
  return now - start;
}

Key Waits::WaitForKey() {
  std::optional<Key> key = console_.ReadKey(std::nullopt);
  return key.value_or(Key::Of(KeyKind::EndOfInput));
}

int Waits::WaitKeyOrSeconds(double seconds) {
  // A wait for someone to read the screen is over at once when no one
  // watches it; only the keys of prompts reach a headless run, and a timed
  // wait never takes those.
  if (!console_.ScreenWatched()) return 0;
  const double start = console_.Seconds();
  for (;;) {
    double left = seconds - ElapsedSince(start);
    // At least a millisecond, so that a wait at its very end still lets
    // the clock move on.
    int timeout = left > 0 ? static_cast<int>(std::ceil(left * 1000.0)) : 1;
    std::optional<Key> key = console_.ReadKey(timeout);
    if (IsRealKey(key)) return static_cast<int>(key->Text().size());
    if (ElapsedSince(start) > seconds) return 0;
    if (key.has_value()) return 0;  // end of input: nothing more will come
  }
}

int Waits::CountdownPrompt(int row, int column, int seconds, std::string& key_text) {
  key_text.clear();
  if (!console_.ScreenWatched()) return 0;
  bool at_cursor = row == 0 || column == 0;
  if (at_cursor) {
    row = console_.CursorRow();
    column = console_.CursorColumn();
  } else {
    int wanted_row = row;
    int wanted_column = column;
    row = std::clamp(row, 1, 25);
    column = std::clamp(column, 1, Console::kColumns);
    if (row != wanted_row || column != wanted_column) console_.Bell();
  }
  const double start = console_.Seconds();
  for (;;) {
    std::optional<Key> key = console_.ReadKey(0);
    if (IsRealKey(key) && key->IsChar(' ')) key = console_.ReadKey(std::nullopt);
    if (IsRealKey(key)) {
      key_text = key->Text();
      return static_cast<int>(key_text.size());
    }
    double elapsed = ElapsedSince(start);
    long long left = static_cast<long long>(std::floor(seconds - elapsed));
    if (at_cursor || left >= 0) {
      int saved_row = console_.CursorRow();
      int saved_column = console_.CursorColumn();
      console_.PrintAt(row, column, "[" + PrintNumber(std::max(left, -1LL)) + "]  ");
      console_.Locate(saved_row, saved_column);
    }
    if (elapsed > seconds) return 0;
    if (key.has_value()) return 0;  // end of input: nothing more will come
    double remaining_ms = (seconds - elapsed) * 1000.0;
    int timeout = static_cast<int>(std::clamp(remaining_ms, 1.0, double{kCountdownStepMs}));
    key = console_.ReadKey(timeout);
    if (IsRealKey(key) && key->IsChar(' ')) key = console_.ReadKey(std::nullopt);
    if (IsRealKey(key)) {
      key_text = key->Text();
      return static_cast<int>(key_text.size());
    }
    if (key.has_value()) return 0;
  }
}

}  // namespace qor
