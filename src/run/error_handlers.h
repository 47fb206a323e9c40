#pragma once
// The handlers of failures that reach the top of a request: the standard
// error handler (every failure no other handler takes) and the description
// of a DOS error number.
#include <string>

namespace qor {

class Program;

// A failure of our own code, reported by the standard error handler under
// this made-up error number.
inline constexpr int kInternalErrorNumber = 51;

class ErrorHandlers {
 public:
  explicit ErrorHandlers(Program& program) : program_(program) {}

  // The short description of an error number, "" for unlisted numbers.
  static std::string DescribeError(int error_number);

  // Reports the error; OK starts the next cycle of the request loop, Cancel
  // ends the program through Finish, error 7 (out of memory) ends it at once.
  [[noreturn]] void StandardErrorHandler(int error_number);

  // The first open of the source failed: a missing file offers the main
  // form, any other error ends the program.
  [[noreturn]] void FileAccessHandler(int error_number);
  // Opening or reading the files of the pass failed: reported, then the
  // program ends.
  [[noreturn]] void OpenHandler(int error_number);

 private:
  Program& program_;
};

}  // namespace qor
