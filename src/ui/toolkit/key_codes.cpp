/*
 * Translates console keys into the numbers that event handlers see, and turns a handler's
 * character code back into a key. KeyForCharacterCode relies on CharacterCodeOf to tell whether
 * the handler changed anything.
 */
#include "ui/toolkit/key_codes.h"

#include <cctype>

namespace qor::toolkit {

int KeyCodeOf(const Key& key) {
  switch (key.kind) {
    case KeyKind::Character:
    case KeyKind::Alt:
      // Both cases share one code: 'a' (97) and 'A' (65) give 65.
      return std::toupper(key.ch);
    case KeyKind::Enter: return kKeyReturn;
    case KeyKind::Escape: return kKeyEscape;
    case KeyKind::Tab:
    case KeyKind::BackTab: return kKeyTab;
    case KeyKind::Backspace: return kKeyBack;
    case KeyKind::Up: return kKeyUp;
    case KeyKind::Down: return kKeyDown;
    case KeyKind::Left: return kKeyLeft;
    case KeyKind::Right: return kKeyRight;
    case KeyKind::Home: return kKeyHome;
    case KeyKind::End: return kKeyEnd;
    case KeyKind::PageUp: return kKeyPageUp;
    case KeyKind::PageDown: return kKeyPageDown;
    case KeyKind::Insert: return kKeyInsert;
    case KeyKind::Delete: return kKeyDelete;
    // Function keys number from 1, so F3 gives 112 + 3 - 1 = 114.
    case KeyKind::Function: return kKeyF1 + key.number - 1;
    case KeyKind::MouseClick:
    case KeyKind::EndOfInput: return 0;
  }
  return 0;
}

int ShiftStateOf(const Key& key) {
  if (key.kind == KeyKind::Alt) return kAltMask;
  if (key.kind == KeyKind::BackTab) return kShiftMask;
  if (key.kind == KeyKind::Character && std::isupper(key.ch)) return kShiftMask;
  return 0;
}

int CharacterCodeOf(const Key& key) {
  switch (key.kind) {
    case KeyKind::Character: return key.ch;
    case KeyKind::Enter: return kKeyReturn;
    case KeyKind::Backspace: return kKeyBack;
    case KeyKind::Escape: return kKeyEscape;
    // Tab, Alt and arrow keys end here, so the form raises no key_press for them.
    default: return 0;
  }
}

Key KeyForCharacterCode(int code, const Key& original) {
  if (code == CharacterCodeOf(original)) return original;
  switch (code) {
    case kKeyReturn: return Key::Of(KeyKind::Enter);
    case kKeyBack: return Key::Of(KeyKind::Backspace);
    case kKeyEscape: return Key::Of(KeyKind::Escape);
    // The cast keeps the low eight bits, so a code of 321 types character 65.
    default: return Key::Char(static_cast<unsigned char>(code));
  }
}

}  // namespace qor::toolkit
