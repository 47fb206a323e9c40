#pragma once
// The one-line command files the program writes into the current
// directory: repeat.bat repeats the command that started the program, and
// same.bat brings up the main form for the file and indentation of the last
// recorded request.
#include <string>

namespace qor {

class Program;

class CommandFiles {
 public:
  explicit CommandFiles(Program& program) : program_(program) {}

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

  Program& program_;
};

}  // namespace qor
