#pragma once
// Turns the request line of one cycle of the request loop into the file
// names, the indentation, the option string and the recorded form of the
// request (`RequestEcho`).
#include <string>

namespace qor {

class Program;

class RequestAnalysis {
 public:
  explicit RequestAnalysis(Program& program) : program_(program) {}

  enum class Outcome {
    RunPass,         // the request names a file to format
    ShowForm,        // the request is empty or asks for the form ("/O")
    OpenBatchFile,   // the request names a batch file (in `BatchRequestName`)
  };
  Outcome AnalyzeRequest();

  // Takes the next word (separated by blanks and commas) off the front of
  // `text`.
  static std::string NextWord(std::string& text);

  // Sets the file names of the pass from `name`; FALSE (with a message) for
  // a forbidden extension.
  bool AnalyzeFileName(std::string& name);
  // The indentation argument to IndentColumns; rewrites the text.
  int CheckIndentation(std::string& text);

  std::string BatchRequestName;

 private:
  Program& program_;
};

}  // namespace qor
