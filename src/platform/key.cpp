/*
 * Turns a key into the text a DOS program reads for it. Text chooses by kind; extended keys go
 * through Extended, fed with a fixed scan code or one looked up by the two helpers. Both helpers
 * answer 0 for a key without a code, which Extended turns into empty text.
 */
#include "platform/key.h"

namespace qor {
namespace {

// PC keyboard scan codes of the Alt combinations, as the BIOS reports them.
int AltScanCode(unsigned char ch) {
  // The letter rows of the PC keyboard, with the scan code of their first key.
  static constexpr struct {
    const char* keys;
    int first_code;
  } kRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}, {"1234567890-=", 120}};
  // The rows hold capitals only, so "d" and "D" must give the same code.
  if (ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 'a' + 'A');
  for (const auto& row : kRows) {
    for (int i = 0; row.keys[i] != '\0'; ++i) {
      // Codes rise by one along a row: "D" is at index 2 of the second row, so 30 + 2 = 32.
      if (static_cast<unsigned char>(row.keys[i]) == ch) return row.first_code + i;
    }
  }
  return 0;
}

int FunctionScanCode(int number) {
  // F1 gives 59 and F10 gives 68; F11 and F12 do not continue that run.
  if (number >= 1 && number <= 10) return 58 + number;
  if (number == 11) return 133;
  if (number == 12) return 134;
  return 0;
}

std::string Extended(int scan_code) {
  if (scan_code == 0) return {};
  // Built from a character list, since a C string would end at the leading NUL.
  return std::string{'\0', static_cast<char>(scan_code)};
}

}  // namespace

std::string Key::Text() const {
  switch (kind) {
    case KeyKind::Character: return std::string(1, static_cast<char>(ch));
    case KeyKind::Enter: return "\r";
    case KeyKind::Escape: return "\x1b";
    case KeyKind::Tab: return "\t";
    case KeyKind::Backspace: return "\b";
    case KeyKind::BackTab: return Extended(15);
    case KeyKind::Up: return Extended(72);
    case KeyKind::Down: return Extended(80);
    case KeyKind::Left: return Extended(75);
    case KeyKind::Right: return Extended(77);
    case KeyKind::Home: return Extended(71);
    case KeyKind::End: return Extended(79);
    case KeyKind::PageUp: return Extended(73);
    case KeyKind::PageDown: return Extended(81);
    case KeyKind::Insert: return Extended(82);
    case KeyKind::Delete: return Extended(83);
    case KeyKind::Function: return Extended(FunctionScanCode(number));
    case KeyKind::Alt: return Extended(AltScanCode(ch));
    case KeyKind::MouseClick:
    case KeyKind::EndOfInput: return {};
  }
  return {};
}

}  // namespace qor
