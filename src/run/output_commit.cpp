#include "run/output_commit.h"

#include <filesystem>

#include "common/basic_text.h"
#include "common/screen_colours.h"
#include "platform/dos_errors.h"
#include "run/listing_follow.h"
#include "run/program_equality.h"

namespace qor {

using namespace colour;

void OutputCommit::CommitOutput(const ListingFollow* followed) {
  followed_ = followed;
  struct Forget {
    const ListingFollow*& followed;
    ~Forget() { followed = nullptr; }
  } forget{followed_};
  const bool show_lines_read = flags_.LinesRead > 0 && state_.HomeDirPresent;
  if (state_.ViewOnly) {
    // Once it is the include listing the work file is gone.
    pass_.WorkFileInProgress = false;
    if (settings_.IncludeListingOption) {
      WriteIncludeListing();
    } else {
      files_.Delete(pass_.WorkFileName);
    }
    files_.ReleaseClaims();
    if (show_lines_read) {
      console_.SetColor(kBlink + kYellow, kBlack);
      echo_screen_.ShowLinesRead(flags_.LinesRead);
    }
    CompleteView();
    return;
  }
  if (show_lines_read) {
    console_.SetColor(kBlink + kYellow, kBlack);
    echo_screen_.ShowLinesRead(flags_.LinesRead);
    console_.SetColor(kBlack, kBlack);
    waits_.CountdownPrompt(console_.CursorRow(), console_.CursorColumn(), 4);
  }
  // From here on the work file is the result, kept whatever happens: the
  // steps below complete, or their report says where each text is.
  pass_.WorkFileInProgress = false;
  if (settings_.IncludeListingOption) {
    WriteIncludeListing();
    files_.ReleaseClaims();
    summary_.LeftUnchanged(pass_.FileSpec, "include listing " + pass_.CldName + " written");
    state_.MessageText = "Include Listing Complete";
    dialogs_.Message("The File (" + pass_.FileSpec + ") Remains Unchanged", kMessageOk, state_.MessageText);
    echo_screen_.ShowEchoScreen();
    return;
  }
  ReplaceSource();
}

void OutputCommit::CompleteView() {
  state_.MessageText = "View Complete";
  console_.SetColor(kBlinkingWhite, kBlack);
  console_.NewLine();
  console_.Print(Spaces(35));
  console_.PrintLine("View Complete");
  console_.PrintLine("Press any key...");
  waits_.WaitForKey();
  summary_.LeftUnchanged(pass_.FileSpec, "viewed only");
  dialogs_.Message("The File (" + pass_.FileSpec + ") Remains Unchanged", kMessageOk, state_.MessageText);
  echo_screen_.ShowEchoScreen();
}

void OutputCommit::ReplaceSource() {
  const PassState& pass = pass_;
  const std::string& crlf = texts_.CrLf;
  const std::string listing = SourceNameAsOnDisk();
  const std::string work_kept = "Formatted file " + pass.WorkFileName + " saved.";
  const std::string unchanged = "The File (" + pass.FileSpec + ") Remains Unchanged";

  // Nothing is deleted or renamed before these checks have passed.
  if (!SourceStillAsRead() || !ListingHoldsProgram()) {
    files_.ReleaseClaims();
    return;
  }
  // The listing takes the source's permission bits and is on the disk
  // before any name changes.
  if (int error = files_.Settle(pass.WorkFileName, pass.SourceIdentity.mode); error != 0) {
    KeepBothTexts("Error" + Str(error) + ErrorHandlers::DescribeError(error, pass.WorkFileName) +
                  " while writing file - " + pass.WorkFileName);
    return;
  }

  // A source that already bears the backup's name is its own backup: it
  // is not deleted, so the link below refuses and both texts stay.
  if (!SameFile(pass.BackupName, pass.FileSpec)) {
    if (int error = files_.Delete(pass.BackupName); error != 0) handlers_.BackupDeleteHandler(error);
  }
  // The backup becomes a second name of the source, then the listing takes
  // the source's name in one step: the name always holds a whole text.
  const int link_error = files_.Link(pass.FileSpec, pass.BackupName);
  if (link_error == dos_error::kAdvancedFeatureUnavailable) {
    // A file system without hard links (FAT, SMB shares): two renames, with
    // a moment between them in which the old text has only the backup's
    // name.
    if (int error = files_.Rename(pass.FileSpec, pass.BackupName); error != 0) {
      handlers_.RenameHandler(ErrorHandlers::FileStep::RenamingSource, error, {}, work_kept + crlf + unchanged);
    }
    if (int error = files_.Rename(pass.WorkFileName, listing); error != 0) {
      handlers_.RenameHandler(ErrorHandlers::FileStep::RenamingWorkFile, error, pass.FileSpec,
                               work_kept + crlf + "Previous version saved as " + pass.BackupName);
    }
  } else {
    if (link_error != 0) {
      handlers_.RenameHandler(ErrorHandlers::FileStep::RenamingSource, link_error, {}, work_kept + crlf + unchanged);
    }
    if (int error = files_.Replace(pass.WorkFileName, listing); error != 0) {
      handlers_.RenameHandler(ErrorHandlers::FileStep::RenamingWorkFile, error, pass.FileSpec,
                               work_kept + crlf + unchanged + crlf + "A copy of it is saved as " + pass.BackupName);
    }
  }
  files_.ReleaseClaims();
  if (int error = files_.SyncDirectoryOf(listing); error != 0) {
    dialogs_.Message("Error" + Str(error) + ErrorHandlers::DescribeError(error) +
                          " while saving the directory of " + pass.FileSpec + crlf + crlf + pass.FileSpec +
                          " holds the formatted listing, " + pass.BackupName +
                          " the previous version; after a power loss the directory may not show them.",
                      kMessageOk, "I/O Error");
    state_.RequestFailed = true;
  }
  summary_.Formatted(listing, writer_.LineCount(), NameAsOnDisk(pass.BackupName));
}

bool OutputCommit::SourceStillAsRead() {
  const PassState& pass = pass_;
  FileIdentity now;
  const int error = files_.IdentifyName(pass.FileSpec, now);
  if (error == 0 && pass.SourceIdentity.SameFileUnchanged(now)) return true;
  std::string why;
  if (error != 0) {
    why = "Error" + Str(error) + ErrorHandlers::DescribeError(error, pass.FileSpec) + " while looking at file - " +
          pass.FileSpec;
  } else if (now.device != pass.SourceIdentity.device || now.inode != pass.SourceIdentity.inode) {
    why = pass.FileSpec + " was replaced by another file while it was formatted.";
  } else {
    why = pass.FileSpec + " was changed while it was formatted.";
  }
  KeepBothTexts(why);
  return false;
}

namespace {

// A line of either text as the message shows it: its number and the start
// of its text.
std::string DescribeLine(long number, const std::string& text, const char* which) {
  if (number == 0) return std::string("the end of the ") + which;
  constexpr std::size_t kShown = 50;
  const std::string shown = TrimLeft(text);
  return std::string("line") + Str(number) + " of the " + which + ": " +
         (shown.size() > kShown ? shown.substr(0, kShown) + "..." : shown);
}

}  // namespace

bool OutputCommit::ListingHoldsProgram() {
  const PassState& pass = pass_;
  const std::string& crlf = texts_.CrLf;
  if (followed_ != nullptr && followed_->FoundSameProgram(settings_.LowercaseOption)) {
    // The pass found the same program in what it wrote; the work file must
    // hold exactly that.
    ByteDigest on_disk;
    if (files_.DigestFile(pass.WorkFileName, on_disk) == 0 && on_disk == followed_->Written()) return true;
  }
  // Otherwise both files are read again and compared, which also names
  // where they part.
  const ListingCheck check = CheckListingHoldsProgram(files_, pass.FileSpec, pass.WorkFileName,
                                                      settings_.LowercaseOption);
  if (check.Holds()) return true;
  if (check.read_error != 0) {
    KeepBothTexts("Error" + Str(check.read_error) +
                  ErrorHandlers::DescribeError(check.read_error, check.unreadable_file) + " while reading file - " +
                  check.unreadable_file + crlf + "The listing could not be compared with its source.");
  } else {
    const CodeDifference& difference = *check.difference;
    KeepBothTexts(std::string(kListingNotTheProgram) + pass.FileSpec + ":" + crlf +
                  DescribeLine(difference.source_line, difference.source_text, "source") + crlf +
                  DescribeLine(difference.listing_line, difference.listing_text, "listing"));
  }
  return false;
}

void OutputCommit::KeepBothTexts(const std::string& why) {
  const PassState& pass = pass_;
  const std::string& crlf = texts_.CrLf;
  dialogs_.Message(why + crlf + crlf + "Formatted file " + pass.WorkFileName + " saved." + crlf + "The File (" +
                        pass.FileSpec + ") Remains Unchanged",
                    kMessageOk, "Nothing Committed");
  summary_.LeftUnchanged(pass.FileSpec, "the listing stays in " + pass.WorkFileName);
  files_.ReleaseClaims();
  state_.RequestFailed = true;
}

void OutputCommit::WriteIncludeListing() {
  const PassState& pass = pass_;
  dialogs_.Message("Include List File (" + pass.CldName + ") Generated.");
  // A source named like the include listing is never deleted for it.
  if (!SameFile(pass.CldName, pass.FileSpec)) {
    if (int error = files_.Delete(pass.CldName); error != 0) handlers_.ListingDeleteHandler(error);
  }
  if (int error = files_.Rename(pass.WorkFileName, pass.CldName); error != 0) {
    handlers_.RenameHandler(ErrorHandlers::FileStep::RenamingWorkFile, error, pass.CldName,
                             "Formatted file " + pass.WorkFileName + " saved." + texts_.CrLf + "The File (" +
                                 pass.FileSpec + ") Remains Unchanged");
  }
}

std::string OutputCommit::SourceNameAsOnDisk() const { return NameAsOnDisk(pass_.FileSpecCopy); }

std::string OutputCommit::NameAsOnDisk(const std::string& name) const {
  std::filesystem::path host;
  std::error_code missing;
  if (files_.Resolve(name, host) != 0 || !std::filesystem::exists(host, missing)) return name;
  std::size_t directory_end = name.find_last_of("\\/:");
  std::string directory = directory_end == std::string::npos ? std::string() : name.substr(0, directory_end + 1);
  return directory + host.filename().string();
}

bool OutputCommit::SameFile(const std::string& a, const std::string& b) const {
  std::filesystem::path first;
  std::filesystem::path second;
  if (files_.Resolve(a, first) != 0 || files_.Resolve(b, second) != 0) return false;
  std::error_code error;
  return std::filesystem::equivalent(first, second, error);
}

}  // namespace qor
