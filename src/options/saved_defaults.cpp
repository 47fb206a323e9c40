#include "options/saved_defaults.h"

#include "common/basic_text.h"
#include "platform/dos_errors.h"

namespace qor {

std::string SavedDefaults::FileName() const { return texts_.ProgramName + ".OPT"; }

void SavedDefaults::ReportFailure(std::string_view doing, int error_number) {
  dialogs_.Message(std::string(doing) + " " + FileName() + texts_.CrLf + texts_.CrLf + "DOS error" +
                       Str(error_number) + ": the default options are unchanged.",
                   kMessageOk, "Opps!");
}

std::string SavedDefaults::Load() {
  const std::string name = FileName();
  // The file is opened for reading only, so that a read-only defaults file
  // still gives its defaults; a missing one is created below.
  const int channel = files_.FreeChannel();
  int error = files_.OpenInput(channel, name);
  long long length = 0;
  std::string line;
  if (error == 0) {
    length = files_.Length(channel);
    // A file that holds nothing but an end-of-file mark has no first line:
    // no defaults.
    if (length > 0 && !files_.AtEnd(channel)) error = files_.ReadLine(channel, line);
    files_.Close(channel);
  }
  if (error == dos_error::kFileNotFound || (error == 0 && length == 0)) {
    state_.MessageTitle = "Creating Default Options File";
    dialogs_.Message("No " + name + " in this directory.", kMessageOk, state_.MessageTitle);
    Erase();
    return "";
  }
  if (error != 0) {
    ReportFailure("Can not read", error);
    return "";
  }
  return line;
}

int SavedDefaults::WriteOneLine(std::string_view line) {
  int channel = files_.FreeChannel();
  int error = files_.OpenOutput(channel, FileName(), LineEnd::CrLf);
  if (error == 0) error = files_.WriteLine(channel, line);
  int close_error = files_.Close(channel);
  return error != 0 ? error : close_error;
}

int SavedDefaults::Save(std::string_view defaults) {
  int error = WriteOneLine(defaults);
  if (error != 0) ReportFailure("Can not write", error);
  return error;
}

int SavedDefaults::Erase() { return Save(""); }

}  // namespace qor
