#pragma once
// The saved default options: one line in QORBASIC.OPT in the current
// directory (found in any letter case), holding an option string with its
// language suffix, or nothing. The main form reads it at every load; its
// Save and Erase commands write it.
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/run_state.h"
#include "platform/dos_files.h"

namespace qor {

class SavedDefaults {
 public:
  SavedDefaults(DosFiles& files, Dialogs& dialogs, RunState& state, const FixedTexts& texts)
      : files_(files), dialogs_(dialogs), state_(state), texts_(texts) {}

  // "QORBASIC.OPT".
  std::string FileName() const;

  // Reads the first line of the file, creating the file (one empty line)
  // with a message when it is missing or empty. Returns the text the
  // defaults line shows. A file that cannot be read or created is reported
  // and read as no defaults; the form goes on.
  std::string Load();
  // Replaces the file's content with `defaults` (the option string and its
  // language suffix) as one CR LF line. Returns 0, or the DOS error number
  // after reporting it (a file that cannot be opened, a read-only one, is
  // left as it was).
  int Save(std::string_view defaults);
  // Replaces the file's content with one empty line; 0 or the reported error.
  int Erase();

  // What the defaults line shows after an Erase.
  static constexpr std::string_view kNoneDefined = "None Defined";

 private:
  int WriteOneLine(std::string_view line);
  void ReportFailure(std::string_view doing, int error_number);

  DosFiles& files_;
  Dialogs& dialogs_;
  RunState& state_;
  const FixedTexts& texts_;
};

}  // namespace qor
