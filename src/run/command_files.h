#pragma once
// The one-line command files the program writes into the current
// directory: repeat.bat repeats the command that started the program, and
// same.bat brings up the main form for the file and indentation of the last
// recorded request.
#include <string>

#include "common/dialogs.h"
#include "common/run_state.h"
#include "platform/dos_files.h"

namespace qor {

class CommandFiles {
 public:
  CommandFiles(DosFiles& files, const FixedTexts& texts, Dialogs& dialogs)
      : files_(files), texts_(texts), dialogs_(dialogs) {}

  // A run that writes no file at all writes no command file either.
  void WriteNoFiles() { writes_files_ = false; }

  // Writes "QORBASIC " + tail; a failure is reported and the program goes on.
  void WriteRepeatBat(const std::string& tail);
  // Writes the recorded request with the override "/O"; a failure is
  // reported and the pass goes on.
  void WriteSameBat(const std::string& recorded_request);

  // The line of same.bat: "O" right after the first "/"; a request without
  // options gets " /O" before its language suffix (or at its end).
  static std::string SameBatLine(const std::string& recorded_request);

 private:
  // Writes the file as one line with CR LF; the DOS error of the first step
  // that failed.
  int WriteOneLine(const std::string& name, const std::string& line);

  DosFiles& files_;
  const FixedTexts& texts_;
  Dialogs& dialogs_;
  bool writes_files_ = true;
};

}  // namespace qor
