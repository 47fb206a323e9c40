#pragma once
// The one-line command files the program writes into the current
// directory: repeat.bat repeats the command that started the program.
#include <string>

namespace qor {

class Program;

class CommandFiles {
 public:
  explicit CommandFiles(Program& program) : program_(program) {}

  // Writes "QORBASIC " + tail; a failure is reported and the program goes on.
  void WriteRepeatBat(const std::string& tail);

 private:
  Program& program_;
};

}  // namespace qor
