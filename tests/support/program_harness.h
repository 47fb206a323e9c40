#pragma once
// Runs the real program on a virtual console in a temporary directory, as a
// user would: files are put in place, keys scripted, the program started
// with a command tail; afterwards the files, the screen and the transcript
// of dialogs can be examined.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_operations.h"
#include "platform/virtual_console.h"

namespace qor::testing {

class ProgramHarness {
 public:
  ProgramHarness();
  ~ProgramHarness();
  ProgramHarness(const ProgramHarness&) = delete;
  ProgramHarness& operator=(const ProgramHarness&) = delete;

  const std::filesystem::path& Directory() const { return directory_; }
  VirtualConsole& Console() { return console_; }

  void WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The formatted listing of a source: the source's own name once the
  // commit has put it there (a backup stands beside it), the work file
  // while it has not.
  std::string FormattedListing(const std::string& source) const;
  std::vector<std::string> FileNames() const;

  // Starts the program with this command tail; returns its exit status.
  int Run(const std::string& command_tail);
  // The indentation style every request of the next runs uses (0 P, 1 S,
  // 2 H, 3 B, 4 F), as the main form would set it.
  void SetIndentStyle(int style) { indent_style_ = style; }
  // The include-listing option ("$") of every request of the next runs, as
  // the main form's Other Options would set it.
  void SetIncludeListing(bool on) { include_listing_ = on; }
  // The host calls of the next runs go through `operations` (a stand-in
  // that fails some of them); nullptr for the real ones.
  void SetFileOperations(FileOperations* operations) { operations_ = operations; }
  // What the next runs ask at every keyboard read for a signal that came
  // (0 for none), as the program asks the real handlers.
  void SetSignalSource(std::function<int()> caught) { caught_ = std::move(caught); }

  // Dialog records of the given kind, in order.
  std::vector<DialogRecord> Dialogs(DialogRecord::Kind kind = DialogRecord::Kind::MessageBox) const;
  // The titles of every message box shown, in order.
  std::vector<std::string> BoxTexts() const;

 private:
  std::filesystem::path directory_;
  VirtualConsole console_;
  int indent_style_ = 0;
  bool include_listing_ = false;
  FileOperations* operations_ = nullptr;
  std::function<int()> caught_;
};

// The help screens shipped with the program.
std::filesystem::path ShippedHelpDirectory();

}  // namespace qor::testing
