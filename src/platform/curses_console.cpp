#include "platform/curses_console.h"

#ifndef NCURSES_WIDECHAR
// Must be defined before curses.h is read, or the header may leave out wget_wch, setcchar and the
// other wide-character calls used below.
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>

#include "platform/cp437.h"
#include "platform/narrow_glyphs.h"
#include "platform/terminal_keys.h"

namespace qor {
namespace {

constexpr int kMinimumRows = 25;
// Long enough for an Alt-letter's ESC prefix to join its letter, short
// enough that Esc on its own feels immediate.
constexpr int kEscapeDelayMs = 25;
// Within a bracketed paste the bytes may come in bursts.
constexpr int kPasteGapMs = 200;

// DOS colour numbers 0-7 in curses terms (DOS 6, brown, is dark yellow).
constexpr std::array<short, 8> kCursesColor = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// strftime returns the length without the NUL, or 0 when the text does not fit, so a format too
// long for the buffer gives an empty string. The two formats used below need 10 and 8 characters.
std::string LocalTimeText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, format, &local));
}

// Translates the codes keypad mode yields. The corner keys of the numeric pad count as Home, End,
// PageUp and PageDown; a code without a counterpart gives nothing, and ReadKey then goes on
// waiting.
std::optional<Key> KeyForCode(int code) {
  switch (code) {
    case KEY_UP: return Key::Of(KeyKind::Up);
    case KEY_DOWN: return Key::Of(KeyKind::Down);
    case KEY_LEFT: return Key::Of(KeyKind::Left);
    case KEY_RIGHT: return Key::Of(KeyKind::Right);
    case KEY_HOME:
    case KEY_A1: return Key::Of(KeyKind::Home);
    case KEY_END:
    case KEY_C1: return Key::Of(KeyKind::End);
    case KEY_PPAGE:
    case KEY_A3: return Key::Of(KeyKind::PageUp);
    case KEY_NPAGE:
    case KEY_C3: return Key::Of(KeyKind::PageDown);
    case KEY_IC: return Key::Of(KeyKind::Insert);
    case KEY_DC: return Key::Of(KeyKind::Delete);
    case KEY_BTAB: return Key::Of(KeyKind::BackTab);
    case KEY_ENTER: return Key::Of(KeyKind::Enter);
    case KEY_BACKSPACE: return Key::Of(KeyKind::Backspace);
    default: break;
  }
  // KEY_F(n) is computed from n, so a loop serves instead of twelve cases. The number travels in
  // the third field of Key; F13 and above are ignored.
  for (int number = 1; number <= 12; ++number) {
    if (code == KEY_F(number)) return Key{KeyKind::Function, 0, number};
  }
  return std::nullopt;
}

std::optional<Key> KeyForCharacter(wint_t ch) {
  switch (ch) {
    case L'\n':
    case L'\r': return Key::Of(KeyKind::Enter);
    case L'\t': return Key::Of(KeyKind::Tab);
    case 27: return Key::Of(KeyKind::Escape);
    // Terminals differ in which of these two bytes Backspace sends, so Ctrl-H, which is 8, also
    // arrives as Backspace.
    case 8:
    case 127: return Key::Of(KeyKind::Backspace);
    default: break;
  }
  // The remaining control codes keep their value, Ctrl-A as 1. They must not reach the lookup
  // below, which goes by glyph: the glyph of byte 1 is a face, not code point 1.
  if (ch < 32) return Key::Char(static_cast<unsigned char>(ch));
  if (const auto byte = UnicodeToCp437(static_cast<char32_t>(ch))) return Key::Char(*byte);
  return std::nullopt;  // a character DOS cannot show
}

// The terminal's own line-drawing character for a shape (curses falls back
// to ASCII where the terminal has none).
chtype LineArtChar(LineArt art) {
  switch (art) {
    case LineArt::HLine: return ACS_HLINE;
    case LineArt::VLine: return ACS_VLINE;
    case LineArt::ULCorner: return ACS_ULCORNER;
    case LineArt::URCorner: return ACS_URCORNER;
    case LineArt::LLCorner: return ACS_LLCORNER;
    case LineArt::LRCorner: return ACS_LRCORNER;
    case LineArt::LTee: return ACS_LTEE;
    case LineArt::RTee: return ACS_RTEE;
    case LineArt::TTee: return ACS_TTEE;
    case LineArt::BTee: return ACS_BTEE;
    case LineArt::Plus: return ACS_PLUS;
    case LineArt::Block: return ACS_BLOCK;
    case LineArt::Board: return ACS_CKBOARD;
    case LineArt::Bullet: return ACS_BULLET;
    case LineArt::UArrow: return ACS_UARROW;
    case LineArt::DArrow: return ACS_DARROW;
    case LineArt::LArrow: return ACS_LARROW;
    case LineArt::RArrow: return ACS_RARROW;
    case LineArt::Diamond: return ACS_DIAMOND;
    case LineArt::Degree: return ACS_DEGREE;
    case LineArt::PlusMinus: return ACS_PLMINUS;
    case LineArt::None: break;
  }
  // Zero means no line-drawing character; Present then takes the ASCII one.
  return 0;
}

// TRUE when the terminal description can place the cursor anywhere.
bool CanAddressCursor() {
  // tigetstr answers from the terminal description that newterm loaded, so curses must be started
  // first. It returns null for an absent capability and -1 for a name that is no string
  // capability.
  const char* cup = tigetstr(const_cast<char*>("cup"));
  return cup != nullptr && cup != reinterpret_cast<const char*>(-1);
}

bool IsAltable(wint_t ch) {
  return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9');
}

}  // namespace

struct CursesConsole::Impl {
  SCREEN* screen = nullptr;
  bool colors = false;
  bool sixteen_colors = false;
  // Colour pairs are made as the screen first needs them: a terminal of 8
  // colours may have fewer pairs than there are DOS colour combinations.
  std::array<short, 256> pair_of = {};
  // Starts at 1 because pair 0 is the terminal's default colours; that also lets 0 in pair_of mean
  // "not made yet".
  short next_pair = 1;
  bool grid_shown = false;
  // The locale shows Unicode; otherwise DOS glyphs are drawn narrow.
  bool unicode = true;
  // -1 is neither hidden nor shown, so the first comparison with a real state would differ.
  int cursor_shown = -1;

  ~Impl() {
    if (screen != nullptr) {
      // Keys typed ahead belong to the program, not to the shell after it.
      flushinp();
      // The terminal modes are restored before the screen is freed. The tcflush after it drops
      // bytes still held by the kernel, which flushinp may not have seen.
      endwin();
      delscreen(screen);
      tcflush(STDIN_FILENO, TCIFLUSH);
    }
  }

  // Foreground 14 on background 1 has index 14 + 16 * 1 = 30. When the terminal has no pairs left
  // the result is 0, so the cell appears in default colours while pairs made earlier keep working.
  short PairFor(int foreground, int background) {
    const int index = foreground + 16 * background;
    if (pair_of[index] == 0) {
      if (next_pair >= COLOR_PAIRS) return 0;
      // Bright colours sit 8 above their dark ones: foreground 12 is COLOR_RED (1) plus 8, so 9.
      // Style passes a foreground above 7 only when the terminal has 16 colours.
      const short fg = static_cast<short>(kCursesColor[foreground & 7] + (foreground >= 8 ? 8 : 0));
      init_pair(next_pair, fg, kCursesColor[background]);
      pair_of[index] = next_pair++;
    }
    return pair_of[index];
  }

  // Splits the byte into blink (bit 7), background (bits 4-6) and foreground (bits 0-3). 0x9E is
  // blinking 14 on 1: with 16 colours that is pair (14, 1), with 8 it is bold and pair (6, 1), and
  // without colour bold and reversed.
  void Style(std::uint8_t attribute, attr_t& attrs, short& pair) {
    const int foreground = attribute & 15;
    const int background = (attribute >> 4) & 7;
    attrs = (attribute & 0x80) != 0 ? A_BLINK : A_NORMAL;
    pair = 0;
    if (sixteen_colors) {
      pair = PairFor(foreground, background);
    } else {
      if (foreground >= 8) attrs |= A_BOLD;
      if (colors) {
        pair = PairFor(foreground & 7, background);
      } else if (background != 0) {
        attrs |= A_REVERSE;
      }
    }
  }
};

std::unique_ptr<CursesConsole> CursesConsole::Open(std::string& error) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    error = "The screen needs a terminal: standard input and output must not be redirected.";
    return nullptr;
  }
  // Has to precede newterm and nl_langinfo: curses encodes characters by the locale in force, and
  // the codeset test below reads the same locale.
  std::setlocale(LC_ALL, "");
  auto impl = std::make_unique<Impl>();
  // Unlike initscr, newterm returns null for an unknown terminal instead of ending the program, so
  // the caller gets a message.
  impl->screen = newterm(nullptr, stdout, stdin);
  if (impl->screen == nullptr) {
    const char* term = std::getenv("TERM");
    error = std::string("The terminal type \"") + (term != nullptr ? term : "") + "\" is not known.";
    return nullptr;
  }
  if (!CanAddressCursor()) {
    const char* term = std::getenv("TERM");
    error = std::string("The terminal type \"") + (term != nullptr ? term : "") +
            "\" cannot place the cursor, which the full screen needs. Use a terminal that can, or run "
            "without the screen: qorbasic --stdout FILE, qorbasic --check PATH (see qorbasic --help).";
    return nullptr;  // `impl` ends curses
  }
  const char* codeset = nl_langinfo(CODESET);
  impl->unicode = codeset != nullptr && std::string_view(codeset) == "UTF-8";
  int lines = 0;
  int columns = 0;
  getmaxyx(stdscr, lines, columns);
  if (lines < kMinimumRows || columns < kColumns) {
    error = "The terminal has " + std::to_string(columns) + " columns and " + std::to_string(lines) +
            " rows; it needs at least 80 columns and 25 rows.";
    return nullptr;  // `impl` ends curses
  }
  // Keys arrive one at a time, without waiting for Enter and without being echoed over the grid;
  // keypad has curses combine the bytes of special keys into the codes KeyForCode knows.
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  mousemask(BUTTON1_CLICKED | BUTTON1_PRESSED, nullptr);
  // Report the press at once rather than waiting to see whether a click
  // follows; a click is the press.
  mouseinterval(0);
  if (has_colors()) {
    // COLORS and COLOR_PAIRS are set by start_color, so neither may be read before it.
    start_color();
    impl->colors = true;
    impl->sixteen_colors = COLORS >= 16;
  }
  curs_set(0);
  impl->cursor_shown = 0;

  // The constructor is private, which rules out make_unique. The Impl must be in place before
  // Present, which uses it throughout.
  std::unique_ptr<CursesConsole> console(new CursesConsole());
  console->impl_ = std::move(impl);
  console->Present();
  return console;
}

CursesConsole::~CursesConsole() = default;

void CursesConsole::Present() {
  int lines = 0;
  int columns = 0;
  // The size is asked for on every call, so a terminal that shrinks or grows is noticed at the
  // next draw.
  getmaxyx(stdscr, lines, columns);
  if (lines < Rows() || columns < kColumns) {
    erase();
    const std::string message = "Please make the terminal at least 80 x " + std::to_string(Rows()) + " (it is " +
                                std::to_string(columns) + " x " + std::to_string(lines) + ").";
    attrset(A_NORMAL);
    // Cut at the terminal's width, so the message stays on one row. Clearing grid_shown then makes
    // the next fitting draw erase it.
    mvaddnstr(0, 0, message.c_str(), columns);
    impl_->grid_shown = false;
    refresh();
    return;
  }
  if (!impl_->grid_shown) {
    erase();
    impl_->grid_shown = true;
  }
  // Cells count from 1 and curses from 0, hence the subtractions. Every cell is written each time;
  // refresh sends the terminal only what changed.
  for (int row = 1; row <= Rows(); ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = CellAt(row, column);
      attr_t attrs = A_NORMAL;
      short pair = 0;
      impl_->Style(cell.attribute, attrs, pair);
      if (!impl_->unicode) {
        const NarrowGlyph narrow = NarrowGlyphFor(cell.ch);
        const chtype art = LineArtChar(narrow.art);
        const chtype shown = art != 0 ? art : static_cast<chtype>(static_cast<unsigned char>(narrow.ascii));
        mvaddch(row - 1, column - 1, shown | attrs | COLOR_PAIR(pair));
        continue;
      }
      wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      cchar_t drawn;
      setcchar(&drawn, glyph, attrs, pair, nullptr);
      mvadd_wch(row - 1, column - 1, &drawn);
    }
  }
  // Drawing has moved the curses cursor along, so it is put back last, just before refresh.
  move(CursorRow() - 1, CursorColumn() - 1);
  const int cursor = CursorVisible() ? 1 : 0;
  if (cursor != impl_->cursor_shown) {
    curs_set(cursor);
    impl_->cursor_shown = cursor;
  }
  refresh();
}

void CursesConsole::OnResize() {
  // The grid changed height: rows it no longer covers must not linger.
  impl_->grid_shown = false;
}

std::optional<Key> CursesConsole::ReadKey(std::optional<int> timeout_ms) {
  using Clock = std::chrono::steady_clock;
  // While a read waits, the program looks for a signal this often.
  constexpr int kInterruptSliceMs = 100;
  Present();
  // Fixed once, so resizes, ignored keys and slices do not lengthen the wait. Without a timeout it
  // is not used.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms.value_or(0));
  int early_failures = 0;
  while (true) {
    CheckInterrupt();
    // -1 makes curses block. A timeout of 0, or one that has run out, still polls once and so
    // returns a key already waiting.
    int wait_ms = -1;
    if (timeout_ms) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait_ms = left > 0 ? static_cast<int>(left) : 0;
    }
    int slice_ms = wait_ms;
    // With an interrupt check, a wait of 250 ms runs as slices of about 100, 100 and 50; only the
    // last equals the remaining wait, and its failure ends the read.
    if (HasInterruptCheck() && (slice_ms < 0 || slice_ms > kInterruptSliceMs)) slice_ms = kInterruptSliceMs;
    wtimeout(stdscr, slice_ms);
    const auto started = Clock::now();
    wint_t ch = 0;
    const int got = wget_wch(stdscr, &ch);
    if (got == ERR) {
      if (slice_ms != wait_ms) {
        // One slice of a longer wait has passed (or a signal cut it short).
        // A read that keeps failing at once has lost its terminal.
        const bool at_once = Clock::now() - started < std::chrono::milliseconds(kInterruptSliceMs / 2);
        early_failures = at_once ? early_failures + 1 : 0;
        // Four failures in a row, each within 50 ms, mean the input is gone. A timed read needs no
        // such test, as its deadline ends it.
        if (!timeout_ms && early_failures > 3) return Key::Of(KeyKind::EndOfInput);
        continue;
      }
      // A blocking read fails only when the terminal is gone.
      if (!timeout_ms) return Key::Of(KeyKind::EndOfInput);
      return std::nullopt;
    }
    if (got == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        impl_->grid_shown = false;
        Present();
        continue;
      }
      if (ch == KEY_MOUSE) {
        MEVENT event{};
        // Curses reports positions from 0 and Key::Click takes them from 1. Clicks beside or below
        // the grid are dropped.
        if (getmouse(&event) == OK && (event.bstate & (BUTTON1_CLICKED | BUTTON1_PRESSED)) != 0 &&
            event.y < Rows() && event.x < kColumns) {
          return Key::Click(event.y + 1, event.x + 1);
        }
        continue;
      }
      if (const auto key = KeyForCode(static_cast<int>(ch))) return key;
      continue;
    }
    if (ch == 27) {
      // ESC and a letter at once is how terminals send Alt and the letter.
      wtimeout(stdscr, kEscapeDelayMs);
      wint_t next = 0;
      const int more = wget_wch(stdscr, &next);
      if (more == OK && (next == L'[' || next == L'O')) {
        // A sequence curses did not decode: read it whole.
        const auto byte = [](bool in_paste) {
          wtimeout(stdscr, in_paste ? kPasteGapMs : kEscapeDelayMs);
          wint_t got = 0;
          return wget_wch(stdscr, &got) == OK ? static_cast<int>(got) : -1;
        };
        wtimeout(stdscr, kEscapeDelayMs);
        wint_t peek = 0;
        const int follows = wget_wch(stdscr, &peek);
        // Nothing more came: Alt-O, or Esc and a typed "[".
        if (follows != OK) {
          if (follows == KEY_CODE_YES) ungetch(static_cast<int>(peek));
          if (next == L'O') return Key::AltOf('O');
          unget_wch(static_cast<wchar_t>(next));
          return Key::Of(KeyKind::Escape);
        }
        // The peeked character goes back so that ReadEscapeSequence gets it as its first byte.
        unget_wch(static_cast<wchar_t>(peek));
        if (const auto key = ReadEscapeSequence(static_cast<char>(next), byte)) return key;
        continue;
      }
      if (more == OK && IsAltable(next)) {
        // Alt-q and Alt-Q both become 'Q'; digits stay as they are.
        const auto letter = static_cast<unsigned char>(next >= L'a' && next <= L'z' ? next - L'a' + L'A' : next);
        return Key::AltOf(letter);
      }
      // Whatever followed Esc is kept for the next read: Esc and a quick comma give Escape now and
      // the comma later. Key codes and characters need different calls to go back.
      if (more == OK) unget_wch(static_cast<wchar_t>(next));
      if (more == KEY_CODE_YES) ungetch(static_cast<int>(next));
      return Key::Of(KeyKind::Escape);
    }
    if (const auto key = KeyForCharacter(ch)) return key;
  }
}

// Seconds since local midnight by the wall clock, with a fraction: 01:02:03.5 gives 3723.5. The
// value drops back at midnight, so a difference across it is negative.
double CursesConsole::Seconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

std::string CursesConsole::DateText() { return LocalTimeText("%m-%d-%Y"); }

std::string CursesConsole::TimeText() { return LocalTimeText("%H:%M:%S"); }

void CursesConsole::Suspend() {
  // Saves the curses terminal modes before endwin restores the shell's; Resume depends on this
  // copy.
  def_prog_mode();
  endwin();
}

void CursesConsole::Resume() {
  reset_prog_mode();
  impl_->grid_shown = false;
  // Other output may have covered the screen without curses knowing, so the next refresh must
  // repaint all of it, not just the differences.
  clearok(stdscr, TRUE);
  Present();
}

bool CursesConsole::CanShowRows(int rows) const {
  int lines = 0;
  int columns = 0;
  getmaxyx(stdscr, lines, columns);
  return lines >= rows && columns >= kColumns;
}

void CursesConsole::RingBell() { beep(); }

}  // namespace qor
