/*
 * Keeps the text screen as one row-major array of cells and changes it as teletype output, direct
 * cell writes and scrolling require. Teletype output runs from Print through PutChar to LineFeed,
 * which scrolls the text window at its last row. Direct writes go past the cursor and the window
 * straight into the cells. Nothing here calls Present; the grid only changes in memory.
 */
#include "platform/console.h"

#include <algorithm>

namespace qor {
namespace {

// Has static lifetime because CellAt returns a reference, which must stay valid for positions off
// the screen too.
constexpr Cell kOffScreenCell{};

bool IsDosScreenHeight(int rows) { return rows == 25 || rows == 43 || rows == 50; }

}  // namespace

std::uint8_t MakeAttribute(int foreground, int background) {
  // Foreground bit 16 moves to the blink bit: foreground 30 on background 1 gives 14 | 0x10 | 0x80
  // = 0x9E.
  const int blink = (foreground & 16) != 0 ? 0x80 : 0;
  return static_cast<std::uint8_t>((foreground & 15) | ((background & 7) << 4) | blink);
}

// Relies on `rows_` being declared before `cells_`, so that its 25 is already set when the grid is
// sized.
Console::Console() : cells_(static_cast<std::size_t>(kColumns) * rows_) {}

// Does no range check; callers keep to the screen. ScrollWindow passes the row after the window,
// which on a full-height window gives the index just past the last cell.
std::size_t Console::IndexOf(int row, int column) const {
  return static_cast<std::size_t>(row - 1) * kColumns + static_cast<std::size_t>(column - 1);
}

bool Console::SetScreenRows(int rows) {
  // Tested before anything changes, so a refusal keeps the old screen. OnResize comes last and
  // finds the grid, window and cursor already reset.
  if (!IsDosScreenHeight(rows) || !CanShowRows(rows)) return false;
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(kColumns) * rows_, Cell{' ', CurrentAttribute()});
  window_top_ = 1;
  window_bottom_ = rows_;
  cursor_row_ = 1;
  cursor_column_ = 1;
  wrap_pending_ = false;
  OnResize();
  return true;
}

void Console::SetColor(int foreground, int background) {
  foreground_ = foreground & 31;
  background_ = background & 7;
}

void Console::SetForeground(int foreground) { foreground_ = foreground & 31; }

std::uint8_t Console::CurrentAttribute() const { return MakeAttribute(foreground_, background_); }

void Console::Locate(int row, int column) {
  cursor_row_ = std::clamp(row, 1, rows_);
  cursor_column_ = std::clamp(column, 1, kColumns);
  wrap_pending_ = false;
}

void Console::PutChar(unsigned char ch) {
  // The wrap owed from column 80 is carried out only now, before the new character is stored.
  if (wrap_pending_) {
    wrap_pending_ = false;
    cursor_column_ = 1;
    LineFeed();
  }
  cells_[IndexOf(cursor_row_, cursor_column_)] = Cell{ch, CurrentAttribute()};
  if (cursor_column_ == kColumns) {
    wrap_pending_ = true;
  } else {
    ++cursor_column_;
  }
}

void Console::Print(std::string_view text) {
  for (char ch : text) PutChar(static_cast<unsigned char>(ch));
}

void Console::NewLine() {
  wrap_pending_ = false;
  cursor_column_ = 1;
  LineFeed();
}

// The window scrolls when the cursor leaves its last row; a cursor that was
// placed below the window walks down to the screen's last row and stays.
void Console::LineFeed() {
  if (cursor_row_ == window_bottom_) {
    ScrollWindow();
  } else if (cursor_row_ < rows_) {
    ++cursor_row_;
  }
}

void Console::ScrollWindow() {
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(IndexOf(window_top_, 1));
  const auto end = cells_.begin() + static_cast<std::ptrdiff_t>(IndexOf(window_bottom_ + 1, 1));
  // Copying forwards is right for this overlap, as each row moves up over one already copied. In a
  // window of one row nothing is copied and the row is just blanked.
  std::copy(first + kColumns, end, first);
  std::fill(end - kColumns, end, Cell{' ', CurrentAttribute()});
}

void Console::PrintAt(int row, int column, std::string_view text) {
  Locate(std::min(row, window_bottom_), column);
  Print(text);
}

void Console::PutText(int row, int column, std::string_view text, std::uint8_t attribute) {
  if (row < 1 || row > rows_) return;
  for (char ch : text) {
    if (column > kColumns) break;
    // Columns left of the screen are skipped but still counted: "ABC" at column 0 shows "BC" from
    // column 1.
    if (column >= 1) cells_[IndexOf(row, column)] = Cell{static_cast<unsigned char>(ch), attribute};
    ++column;
  }
}

void Console::FillRow(int row, unsigned char ch, std::uint8_t attribute) {
  if (row < 1 || row > rows_) return;
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(IndexOf(row, 1));
  std::fill(first, first + kColumns, Cell{ch, attribute});
}

void Console::SetTextWindow(int top, int bottom) {
  window_top_ = std::clamp(top, 1, rows_);
  // The bottom is clamped against the top already clamped, so the window holds at least one row.
  window_bottom_ = std::clamp(bottom, window_top_, rows_);
  Locate(window_top_, 1);
}

void Console::ResetTextWindow() { SetTextWindow(1, rows_); }

void Console::ClearScreen() {
  for (int row = window_top_; row <= window_bottom_; ++row) FillRow(row, ' ', CurrentAttribute());
  Locate(window_top_, 1);
}

const Cell& Console::CellAt(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > kColumns) return kOffScreenCell;
  return cells_[IndexOf(row, column)];
}

std::string Console::RowText(int row) const {
  if (row < 1 || row > rows_) return {};
  std::string text(kColumns, ' ');
  for (int column = 1; column <= kColumns; ++column) {
    text[static_cast<std::size_t>(column - 1)] = static_cast<char>(cells_[IndexOf(row, column)].ch);
  }
  return text;
}

// A saved screen of another height gives back the rows both have.
void Console::RestoreScreen(const std::vector<Cell>& saved) {
  // Only cells come back; cursor, colours and window stay as they are. A 25-row save holds 2000
  // cells and fills the upper half of a 50-row screen.
  const std::size_t count = std::min(saved.size(), cells_.size());
  std::copy(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(count), cells_.begin());
}

void Console::Bell() { RingBell(); }

}  // namespace qor
