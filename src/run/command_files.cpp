#include "run/command_files.h"

#include "common/basic_text.h"
#include "options/language_suffix.h"

namespace qor {

int CommandFiles::WriteOneLine(const std::string& name, const std::string& line) {
  // The old file stays whole when the new one cannot be written.
  return files_.WriteWholeFile(name, line + "\r\n");
}

void CommandFiles::WriteRepeatBat(const std::string& tail) {
  if (!writes_files_) return;
  if (WriteOneLine("repeat.bat", texts_.ProgramName + " " + tail) != 0) {
    dialogs_.Message("Cannot Create REPEAT.BAT", kMessageOk, "Opps!");
  }
}

std::string CommandFiles::SameBatLine(const std::string& recorded_request) {
  long long slash = InStr(recorded_request, "/");
  if (slash != 0) return Left(recorded_request, slash) + "O" + Mid(recorded_request, slash + 1);
  // Without options the override goes where the options would stand, so
  // the file and the indentation stay the first two words.
  long long suffix = InStr(recorded_request, std::string(" ") + kLanguageMark);
  if (suffix == 0) return TrimRight(recorded_request) + " /O";
  return TrimRight(Left(recorded_request, suffix - 1)) + " /O" + Mid(recorded_request, suffix);
}

void CommandFiles::WriteSameBat(const std::string& recorded_request) {
  if (!writes_files_) return;
  if (WriteOneLine("same.bat", SameBatLine(recorded_request)) != 0) {
    dialogs_.Message("Cannot Create SAME.BAT", kMessageOk, "Opps!");
  }
}

}  // namespace qor
