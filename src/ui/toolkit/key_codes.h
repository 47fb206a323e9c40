#pragma once
// Key codes and character codes as the event handlers of controls see them:
// key-down and key-up get a key code and a shift state, key-press the
// character code of a key that produces one.
#include "platform/key.h"

namespace qor::toolkit {

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112;  // F2 is 113, and so on

// Shift-state bits.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The key code of a key: letters by their capital, digits and other
// characters by their own code, 0 for keys that have none (mouse clicks,
// end of input).
int KeyCodeOf(const Key& key);
// The shift state we can tell from the key: Shift for capitals and
// Shift-Tab, Alt for Alt keys.
int ShiftStateOf(const Key& key);
// The character code a key produces (Enter 13, Backspace 8, Esc 27), 0 for
// keys that produce none.
int CharacterCodeOf(const Key& key);
// The key that a key-press handler's character code stands for: `original`
// when the code is unchanged, otherwise the key that types that code.
Key KeyForCharacterCode(int code, const Key& original);

}  // namespace qor::toolkit
