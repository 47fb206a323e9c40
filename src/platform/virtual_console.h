#pragma once
// An in-memory console: keys come from a script, time is virtual, and every
// dialog is kept in a transcript. Tests drive the program on it; a run whose
// standard input or output is not a terminal uses it too (see `HeadlessKeys`).
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace qor {

class VirtualConsole : public Console {
 public:
  VirtualConsole();

  // --- key script --------------------------------------------------------
  void PushKey(Key key);
  // A key for the next prompt that waits without a timeout (a message box,
  // "press any key"): polls and timed waits pass it over, so it cannot be
  // taken by a countdown or by the keyboard checks of a pass.
  void PushPromptKey(Key key);
  // Each byte becomes a key: CR or LF Enter, 27 Esc, 9 Tab, 8 Backspace,
  // anything else a character key.
  void PushKeys(std::string_view bytes);
  // Called when the script is empty and a read waits without a timeout,
  // before it gives up; may push keys and returns false once it has nothing
  // more to give. A headless run feeds standard input through it.
  void SetKeySource(std::function<bool(VirtualConsole&)> refill);
  bool KeysPending() const { return !keys_.empty(); }
  // A read that waits without a timeout has found the script (and its
  // source) exhausted, and nothing was pushed since.
  bool InputEnded() const override { return input_ended_ && keys_.empty(); }

  // With the script exhausted, a read with a timeout times out (advancing the
  // virtual clock by the timeout) and a read without one returns EndOfInput.
  std::optional<Key> ReadKey(std::optional<int> timeout_ms) override;

  // --- virtual clock -----------------------------------------------------
  // Like the DOS clock, it starts again at 0 at midnight.
  double Seconds() override { return std::fmod(seconds_, 86400.0); }
  void AdvanceClock(double seconds) { seconds_ += seconds; }
  void SetClock(double seconds) { seconds_ = seconds; }
  std::string DateText() override;
  std::string TimeText() override;
  void SetDateTimeTexts(std::string date, std::string time);
  // Date and time texts from the host clock instead of fixed ones.
  void UseRealDateTime(bool on) { real_date_time_ = on; }

  // --- device model ------------------------------------------------------
  // The heights the pretend display can show (default 25, 43, 50).
  void SetShowableRows(std::vector<int> rows) { showable_rows_ = std::move(rows); }
  // A headless run: nobody reads this screen (see `Console::ScreenWatched`).
  void SetScreenWatched(bool watched) { watched_ = watched; }
  bool ScreenWatched() const override { return watched_; }
  // A terminal of `rows` lines: the heights up to that many can be shown.
  void SetLargestRows(int rows);

  // --- transcript --------------------------------------------------------
  void Asking(const DialogRecord& record) override;
  void Record(const DialogRecord& record) override;
  const std::vector<DialogRecord>& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }
  int BellCount() const { return bells_; }
  // Also print each dialog (not the bells) as one line to standard error
  // (headless runs), in the form of `DialogLine`: a box's question as soon
  // as it waits, so that a person reading standard error sees it before
  // answering, and its answer when it is given.
  void SetEchoDialogsToStderr(bool on) { echo_dialogs_ = on; }

  // The whole screen as text, one row a line without its trailing blanks
  // (for failure messages).
  std::string ScreenText() const;

 protected:
  bool CanShowRows(int rows) const override;
  void RingBell() override;

 private:
  struct ScriptedKey {
    Key key;
    bool for_prompt = false;
  };
  std::deque<ScriptedKey> keys_;
  std::function<bool(VirtualConsole&)> refill_;
  double seconds_ = 12 * 3600.0;
  std::string date_text_ = "12-22-2026";
  std::string time_text_ = "12:00:00";
  bool real_date_time_ = false;
  std::vector<int> showable_rows_{25, 43, 50};
  std::vector<DialogRecord> transcript_;
  int bells_ = 0;
  bool echo_dialogs_ = false;
  bool watched_ = true;
  bool input_ended_ = false;
  // The question of a box is on standard error; its answer is not yet.
  bool question_shown_ = false;
};

// Turns the bytes a terminal would send into keys: CR or LF Enter, Tab,
// Backspace (8 or 127), ESC and a letter or digit Alt with it, the ESC [ and
// ESC O sequences of the cursor and function keys and Shift-Tab (as
// ReadEscapeSequence reads them; bracketed pastes are dropped), and an ESC on
// its own Esc. Returns how many bytes were used: an ESC (or a sequence) cut
// off at the end waits for more unless `at_end`.
std::size_t DecodeTerminalBytes(std::string_view bytes, bool at_end, std::vector<Key>& keys);

// Turns bytes read from a pipe into keys for a headless run: the refill
// function reads what `fd` has (waiting for it), pushes the keys the bytes
// stand for (DecodeTerminalBytes; CR LF is one Enter) and returns TRUE; at
// the end of the input it returns false, now and on every later call, and
// the script stays empty. While it waits it asks `interrupted` every 100 ms
// and gives up (returning false) when that says so.
std::function<bool(VirtualConsole&)> HeadlessKeys(int fd, std::function<bool()> interrupted = {});

// One readable line for a dialog, as a headless run prints it:
// "[Confirm] Exit QORBASIC Program {Yes|No} -> No". Line breaks inside the
// text are shown as " / ". `DialogQuestion` is the line up to its answer.
std::string DialogLine(const DialogRecord& record);
std::string DialogQuestion(const DialogRecord& record);

}  // namespace qor
