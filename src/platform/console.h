#pragma once
// The text screen, the keyboard and the clock of the program.
//
// `Console` itself is the screen model: an 80-column grid of cells, each one
// 8-bit character in the DOS character set with a DOS colour attribute, a
// cursor, and a text window that limits scrolling. All drawing happens here,
// so every screen the program shows can be checked on a `VirtualConsole`.
// Subclasses supply the keyboard, the clock and the device the grid is shown
// on (`Present`).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace qor {

struct Cell {
  unsigned char ch = ' ';
  // DOS attribute: bits 0-3 foreground, 4-6 background, 7 blink.
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

// What a dialog showed and how it was answered; kept by the virtual console's
// transcript and printed by a headless run.
struct DialogRecord {
  enum class Kind { MessageBox, InputBox, HelpScreen, Bell };
  Kind kind = Kind::MessageBox;
  std::string title;
  std::string text;                  // lines joined by "\n"
  std::vector<std::string> buttons;  // captions, in order
  std::string answer;                // caption of the button pressed, or the reply
};

class Console {
 public:
  static constexpr int kColumns = 80;

  Console();
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // --- screen geometry -----------------------------------------------------
  int Rows() const { return rows_; }
  // Switches to 25, 43 or 50 rows; false (and nothing changed) when the
  // device cannot show that many rows or the number is not one of those.
  bool SetScreenRows(int rows);

  // --- colours: foreground 0..31 (16 and up blink), background 0..7 -------
  // Larger numbers wrap round as on the display adapter (taken modulo 32
  // and modulo 8).
  void SetColor(int foreground, int background);
  void SetForeground(int foreground);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  std::uint8_t CurrentAttribute() const;

  // --- cursor and teletype output -----------------------------------------
  // Rows and columns are 1-based; values are clamped to the screen.
  // Every byte printed becomes one cell, control bytes included (the device
  // shows them as their DOS glyphs); only NewLine starts a new line. After
  // the 80th column the cursor waits there and wraps when the next byte
  // comes, so a full row followed by NewLine takes one line, and a byte
  // written in the bottom-right corner does not scroll.
  void Locate(int row, int column);
  int CursorRow() const { return cursor_row_; }
  // The cursor is shown only where the user types (a text field); hidden
  // on every other screen.
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  bool CursorVisible() const { return cursor_visible_; }
  int CursorColumn() const { return cursor_column_; }
  // Writes at the cursor in the current colours, wrapping at column 80 and
  // scrolling the text window when the cursor passes its last row.
  void Print(std::string_view text);
  void NewLine();
  void PrintLine(std::string_view text) { Print(text); NewLine(); }
  // Moves the cursor to the row and prints there (a row above the last is
  // printed on the last row of the text window).
  void PrintAt(int row, int column, std::string_view text);

  // Writes cells directly (no wrapping, no scrolling, cursor unchanged);
  // text past column 80 is cut. Used by boxes and forms.
  void PutText(int row, int column, std::string_view text, std::uint8_t attribute);
  void FillRow(int row, unsigned char ch, std::uint8_t attribute);

  // --- text window ---------------------------------------------------------
  // Limits scrolling to rows top..bottom (clamped to the screen) and puts
  // the cursor at the window's top-left.
  void SetTextWindow(int top, int bottom);
  void ResetTextWindow();
  int WindowTop() const { return window_top_; }
  int WindowBottom() const { return window_bottom_; }
  // Clears the text window in the current background and homes the cursor.
  void ClearScreen();

  // --- reading the screen (tests, boxes that restore what they covered) ---
  // A cell off the screen reads as a blank in grey on black.
  const Cell& CellAt(int row, int column) const;
  std::string RowText(int row) const;  // the 80 characters of a row ("" off the screen)
  std::vector<Cell> SaveScreen() const { return cells_; }
  void RestoreScreen(const std::vector<Cell>& saved);

  // --- sound ---------------------------------------------------------------
  void Bell();

  // --- keyboard --------------------------------------------------------------
  // Waits for a key for at most `timeout_ms` milliseconds (0 polls without
  // waiting; nullopt waits until a key comes). Returns nothing on timeout.
  // Shows the grid on the device before waiting.
  virtual std::optional<Key> ReadKey(std::optional<int> timeout_ms) = 0;
  // Called at every keyboard read and, while a read waits, at least every
  // 100 ms: the program's safe point for acting on a signal. It may throw,
  // out of the read.
  void SetInterruptCheck(std::function<void()> check) { interrupt_check_ = std::move(check); }

  // --- clock ---------------------------------------------------------------
  // Seconds since midnight, with fractions (the TIMER of BASIC).
  virtual double Seconds() = 0;
  virtual std::string DateText() = 0;  // "MM-DD-YYYY"
  virtual std::string TimeText() = 0;  // "HH:MM:SS"

  // --- device --------------------------------------------------------------
  // Makes the device show the grid as it is now.
  virtual void Present() {}
  // Gives the terminal back to the user (for a shell) and takes it again.
  virtual void Suspend() {}
  virtual void Resume() {}
  // True once a read found that no key will ever come again (a script or a
  // pipe at its end): a loop that only a key can leave must stop then.
  virtual bool InputEnded() const { return false; }
  // TRUE when a person sits at a real terminal.
  virtual bool Interactive() const { return false; }
  // TRUE when someone looks at the screen: a person at a terminal, or a
  // test reading the grid. A headless run's screen is seen by no one, so
  // the listing is not drawn on it and waits meant for a reader end at once.
  virtual bool ScreenWatched() const { return true; }
  // A dialog is up and about to wait for its answer (`answer` still empty):
  // a headless run shows its question now, before it reads the answer.
  virtual void Asking(const DialogRecord&) {}
  // A dialog was shown and answered (the transcript of a test, the standard
  // error line of a headless run).
  virtual void Record(const DialogRecord&) {}

 protected:
  virtual bool CanShowRows(int) const { return true; }
  virtual void RingBell() {}
  // Called whenever the grid changed size.
  virtual void OnResize() {}
  void CheckInterrupt() {
    if (interrupt_check_) interrupt_check_();
  }
  bool HasInterruptCheck() const { return static_cast<bool>(interrupt_check_); }

 private:
  void ScrollWindow();
  void PutChar(unsigned char ch);
  void LineFeed();
  std::size_t IndexOf(int row, int column) const;

  int rows_ = 25;
  std::vector<Cell> cells_;
  int foreground_ = 7;
  int background_ = 0;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  int window_top_ = 1;
  int window_bottom_ = 25;
  // The cursor sits on column 80 after writing there; the next byte wraps.
  bool wrap_pending_ = false;
  std::function<void()> interrupt_check_;
  bool cursor_visible_ = false;
};

// Builds a DOS attribute byte from the BASIC colour numbers.
std::uint8_t MakeAttribute(int foreground, int background);

}  // namespace qor
