#include "run/output_commit.h"

#include <filesystem>

#include "common/basic_text.h"
#include "run/program.h"

namespace qor {

void OutputCommit::CommitOutput() {
  Program& p = program_;
  const bool show_lines_read = p.flags.LinesRead > 0 && p.state.HomeDirPresent != kFalse;
  if (p.state.ViewOnly != kFalse) {
    // Once it is the include listing the work file is gone.
    if (p.settings.IncludeListingOption != kFalse) {
      WriteIncludeListing();
    } else {
      p.files.Delete(p.pass.WorkFileName);
    }
    if (show_lines_read) {
      p.console.SetColor(30, 0);
      p.echo_screen.ShowLinesRead(p.flags.LinesRead);
    }
    CompleteView();
    return;
  }
  if (show_lines_read) {
    p.console.SetColor(30, 0);
    p.echo_screen.ShowLinesRead(p.flags.LinesRead);
    p.console.SetColor(0, 0);
    p.waits.CountdownPrompt(p.console.CursorRow(), p.console.CursorColumn(), 4);
  }
  if (p.settings.IncludeListingOption != kFalse) {
    WriteIncludeListing();
    p.summary.LeftUnchanged(p.pass.FileSpec, "include listing " + p.pass.CldName + " written");
    p.state.MessageText = "Include Listing Complete";
    p.dialogs.Message("The File (" + p.pass.FileSpec + ") Remains Unchanged", kMessageOk, p.state.MessageText);
    p.echo_screen.ShowEchoScreen();
    return;
  }
  ReplaceSource();
}

void OutputCommit::CompleteView() {
  Program& p = program_;
  p.state.MessageText = "View Complete";
  p.console.SetColor(31, 0);
  p.console.NewLine();
  p.console.Print(Spaces(35));
  p.console.PrintLine("View Complete");
  p.console.PrintLine("Press any key...");
  p.waits.WaitForKey();
  p.summary.LeftUnchanged(p.pass.FileSpec, "viewed only");
  p.dialogs.Message("The File (" + p.pass.FileSpec + ") Remains Unchanged", kMessageOk, p.state.MessageText);
  p.echo_screen.ShowEchoScreen();
}

void OutputCommit::ReplaceSource() {
  Program& p = program_;
  const PassState& pass = p.pass;
  const std::string& crlf = p.texts.CrLf;
  const std::string listing = SourceNameAsOnDisk();
  const std::string work_kept = "Formatted file " + pass.WorkFileName + " saved.";

  // A source that already bears the backup's name is its own backup: it
  // is not deleted, so the rename below refuses and both texts stay.
  if (!SameFile(pass.BackupName, pass.FileSpec)) {
    if (int error = p.files.Delete(pass.BackupName); error != 0) p.handlers.BackupDeleteHandler(error);
  }
  if (int error = p.files.Rename(pass.FileSpec, pass.BackupName); error != 0) {
    p.handlers.RenameHandler(ErrorHandlers::kRenamingSource, error, {},
                             work_kept + crlf + "The File (" + pass.FileSpec + ") Remains Unchanged");
  }
  if (int error = p.files.Rename(pass.WorkFileName, listing); error != 0) {
    p.handlers.RenameHandler(ErrorHandlers::kRenamingWorkFile, error, pass.FileSpec,
                             work_kept + crlf + "Previous version saved as " + pass.BackupName);
  }
  p.summary.Formatted(listing, p.writer.LineCount(), NameAsOnDisk(pass.BackupName));
}

void OutputCommit::WriteIncludeListing() {
  Program& p = program_;
  const PassState& pass = p.pass;
  p.dialogs.Message("Include List File (" + pass.CldName + ") Generated.");
  // A source named like the include listing is never deleted for it.
  if (!SameFile(pass.CldName, pass.FileSpec)) {
    if (int error = p.files.Delete(pass.CldName); error != 0) p.handlers.ListingDeleteHandler(error);
  }
  if (int error = p.files.Rename(pass.WorkFileName, pass.CldName); error != 0) {
    p.handlers.RenameHandler(ErrorHandlers::kRenamingWorkFile, error, pass.CldName,
                             "Formatted file " + pass.WorkFileName + " saved." + p.texts.CrLf + "The File (" +
                                 pass.FileSpec + ") Remains Unchanged");
  }
}

std::string OutputCommit::SourceNameAsOnDisk() const { return NameAsOnDisk(program_.pass.FileSpecCopy); }

std::string OutputCommit::NameAsOnDisk(const std::string& name) const {
  std::filesystem::path host;
  if (program_.files.Resolve(name, host) != 0 || !std::filesystem::exists(host)) return name;
  std::size_t directory_end = name.find_last_of("\\/:");
  std::string directory = directory_end == std::string::npos ? std::string() : name.substr(0, directory_end + 1);
  return directory + host.filename().string();
}

bool OutputCommit::SameFile(const std::string& a, const std::string& b) const {
  std::filesystem::path first;
  std::filesystem::path second;
  if (program_.files.Resolve(a, first) != 0 || program_.files.Resolve(b, second) != 0) return false;
  std::error_code error;
  return std::filesystem::equivalent(first, second, error);
}

}  // namespace qor
