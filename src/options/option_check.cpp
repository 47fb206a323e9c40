/*
 * Checks an option string one character at a time against the known characters and shows a box for
 * each bad one. The mode then decides between ending the program by exception, stopping with
 * false, or going on to the next character.
 */
#include "options/option_check.h"

#include <string>

#include "common/control_flow.h"
#include "common/screen_colours.h"

namespace qor {

using namespace colour;

namespace {

std::string BadOptionText(char bad, std::string_view s) {
  std::string text = "Character Found    ";
  text += bad;
  text += "\r\nOption String      ";
  text += s;
  text += "\r\n\r\nValid options are  ";
  text += kValidOptionCharacters;
  return text;
}

[[noreturn]] void StopForBadOption(Console& console) {
  console.SetColor(kGrey, kBlack);
  console.PrintAt(24, 70, "");
  console.Locate(24, 1);
  throw EndProgram{kExitStopped};
}

}  // namespace

bool ValidateOptions(std::string_view s, OptionCheckMode mode, Dialogs& dialogs, Console& console) {
  bool valid = true;
  for (char ch : s) {
    // The match is exact: blanks and lower-case letters are reported too, while an empty string
    // passes.
    if (kValidOptionCharacters.find(ch) != std::string_view::npos) continue;
    valid = false;
    dialogs.SetMessageTitle(std::string(kBadOptionTitle));
    dialogs.Message(BadOptionText(ch, s), kMessageOk, kBadOptionTitle);
    if (mode == OptionCheckMode::System) StopForBadOption(console);
    if (mode == OptionCheckMode::Return) break;
  }
  return valid;
}

}  // namespace qor
