#include "run/command_files.h"

#include "run/program.h"

namespace qor {

void CommandFiles::WriteRepeatBat(const std::string& tail) {
  Program& p = program_;
  constexpr int kChannel = 1;
  p.files.Close(kChannel);
  int error = p.files.OpenOutput(kChannel, "repeat.bat", LineEnd::CrLf);
  if (error == 0) error = p.files.WriteLine(kChannel, p.texts.ProgramName + " " + tail);
  int close_error = p.files.Close(kChannel);
  if (error == 0) error = close_error;
  if (error != 0) p.dialogs.Message("Cannot Create REPEAT.BAT", kMessageOk, "Opps!");
}

}  // namespace qor
