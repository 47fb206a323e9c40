#pragma once
// Batch files of requests: one request a line, each beginning with the
// program's name, formatted one after another.
#include <string>

namespace qor {

class Program;

class BatchRequests {
 public:
  static constexpr int kBatchChannel = 3;

  explicit BatchRequests(Program& program) : program_(program) {}

  // Opens the batch file and starts the next cycle of the request loop in
  // batch mode; a file that cannot be opened shows help and brings up the
  // main form. Never returns.
  [[noreturn]] void OpenBatchFile(const std::string& name);
  // Sets `RequestLine` to the next entry; ends the program (Finish) after
  // the last one.
  void NextBatchEntry();

 private:
  Program& program_;
};

}  // namespace qor
