#pragma once
// Batch files of requests: one request a line, each beginning with the
// program's name, formatted one after another; the program ends after the
// last one.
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
  // Sets `RequestLine` to the next entry, warning about each line on the
  // way that is not one; ends the program (Finish) after the last line.
  void NextBatchEntry();
  // The warning for a line that is not a batch entry.
  void WarnBatchEntry(const std::string& entry);

 private:
  Program& program_;
};

}  // namespace qor
