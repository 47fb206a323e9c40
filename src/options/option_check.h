#pragma once
// The check of an option string against the characters the program knows.
#include <string_view>

#include "common/dialogs.h"
#include "platform/console.h"

namespace qor {

// Every character an option string may hold, in the order the error box
// lists them.
inline constexpr std::string_view kValidOptionCharacters = "/ABCDEFHILMNOPRSTUVXZ126789:*${}";

inline constexpr std::string_view kBadOptionTitle = "Bad Option Character Found in Option String";

// What happens after a bad character was reported.
enum class OptionCheckMode {
  System,    // a request from the command line or a batch file: the program ends
  Return,    // the main form: the check stops, the form stays up
  Continue,  // report every bad character and go on
};

// Reports each character of `s` that is not a valid option character in a
// message box. Returns true when every character looked at was valid. In
// mode System a bad character ends the program: the screen is left in grey
// on black with the cursor on row 24, and `EndProgram{kExitStopped}` is
// thrown; the console is touched only then.
bool ValidateOptions(std::string_view s, OptionCheckMode mode, Dialogs& dialogs, Console& console);

}  // namespace qor
