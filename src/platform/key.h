#pragma once
// One key press (or mouse click) as the program sees it.
#include <string>

namespace qor {

enum class KeyKind {
  Character,   // a printable or control byte in `ch` (DOS character set)
  Enter,
  Escape,
  Tab,
  BackTab,     // Shift-Tab
  Backspace,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Function,    // F1..F12 in `number`
  Alt,         // Alt + the letter or digit in `ch` (upper case)
  MouseClick,  // left button at `row`, `column` (1-based screen cell)
  EndOfInput,  // a scripted or piped key source has nothing more to give
};

struct Key {
  KeyKind kind = KeyKind::Character;
  unsigned char ch = 0;
  int number = 0;
  int row = 0;
  int column = 0;

  static Key Char(unsigned char c) { return Key{KeyKind::Character, c}; }
  static Key Of(KeyKind kind) { return Key{kind}; }
  static Key AltOf(unsigned char c) { return Key{KeyKind::Alt, c}; }
  static Key Click(int row, int column) { return Key{KeyKind::MouseClick, 0, 0, row, column}; }

  bool IsChar(unsigned char c) const { return kind == KeyKind::Character && ch == c; }

  // The text a DOS keyboard read gives for this key: one byte for ordinary
  // keys (Enter is CR, Esc is 27, Tab 9, Backspace 8), two bytes (NUL and a
  // scan code) for extended keys, empty for end of input and mouse clicks.
  std::string Text() const;
};

}  // namespace qor
