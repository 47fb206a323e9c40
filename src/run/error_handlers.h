#pragma once
// The handlers of failed file operations and of every failure that reaches
// the top of a request, and the description of a DOS error number. Each
// handler reports in a message box and then goes on with the next step of
// what it guards (it returns), restarts (the request loop or start-up), or
// ends the program.
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/run_state.h"
#include "run/run_summary.h"

namespace qor {

// A failure of our own code, reported by the standard error handler under
// this made-up error number.
inline constexpr int kInternalErrorNumber = 51;

class ErrorHandlers {
 public:
  ErrorHandlers(const FixedTexts& texts, RunState& state, const PassState& pass, Dialogs& dialogs,
                RunSummary& summary)
      : texts_(texts), state_(state), pass_(pass), dialogs_(dialogs), summary_(summary) {}

  // The short description of an error number, "" for unlisted numbers.
  // "File not found" and "file already open" name `file_name`.
  static std::string DescribeError(int error_number, std::string_view file_name = {});

  // Reports the error; OK starts the next cycle of the request loop, Cancel
  // ends the program through Finish, error 7 (out of memory) ends it at once.
  [[noreturn]] void StandardErrorHandler(int error_number);

  // The first open of the source failed: a missing file offers the main
  // form, any other error ends the program.
  [[noreturn]] void FileAccessHandler(int error_number);
  // Opening or reading the files of the pass failed: reported, then the
  // program ends.
  [[noreturn]] void OpenHandler(int error_number);

  // Deleting the old backup failed. No backup (53) is no failure; a
  // read-only one (75) ends the program with the listing kept in the work
  // file; anything else is reported and the commit goes on.
  void BackupDeleteHandler(int error_number);
  // Deleting the old include listing failed: as for the backup.
  void ListingDeleteHandler(int error_number);
  // The file step that failed.
  enum class FileStep { Opening, RenamingSource, RenamingWorkFile };
  // RenamingSource: renaming the source to the backup failed;
  // RenamingWorkFile: renaming the work file to `target` (the source's name
  // when empty). After the report `kept` (when given) tells the user where
  // the old and the new text are now; then the program ends. Renames already
  // made are not undone.
  [[noreturn]] void RenameHandler(FileStep step, int error_number, std::string_view target = {},
                                  std::string_view kept = {});

 private:
  // The report of a failed open or rename.
  [[noreturn]] void ReportAndStop(FileStep step, int error_number, std::string_view target, std::string_view kept);

  const FixedTexts& texts_;
  RunState& state_;
  const PassState& pass_;
  Dialogs& dialogs_;
  RunSummary& summary_;
};

}  // namespace qor
