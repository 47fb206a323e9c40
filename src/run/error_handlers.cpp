/*
 * Turns the number of a failed operation into message boxes and then decides where control goes. A
 * handler either returns, and its caller goes on, or leaves by throwing NextRequestCycle,
 * RestartFromStartUp or EndProgram. Failures that cost the request set RequestFailed, which
 * Lifecycle reads for the exit status of an end through its final screen. File names come from the
 * pass's state, so that state must still describe the failed step when a handler runs.
 */
#include "run/error_handlers.h"

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "platform/dos_errors.h"

namespace qor {

// The texts begin with a space because callers append them directly: 53 with A.BAS turns "it
// cannot be opened" into "it cannot be opened (File Not Found - A.BAS)".
std::string ErrorHandlers::DescribeError(int error_number, std::string_view file_name) {
  switch (error_number) {
    case 6: return " (Overflow)";
    case 24: return " (Device Timeout) ";
    case 27: return " (Out of Paper) ";
    case 52: return " (Bad File Name or Number) ";
    case 53: return " (File Not Found - " + std::string(file_name) + ")";
    case 55: return " (File Already Open - " + std::string(file_name) + ")";
    case 57: return " (Device I/O Error) ";
    case 61: return " (Disk Full) ";
    case 64: return " (Bad File Name) ";
    case 68: return " (Device Unavailable) ";
    case 71: return " (Disk Not Ready) ";
    case 75: return " (Path or File Access) ";
    case 76: return " (Path Not Found) ";
    case 80: return " (Interrupted by a Signal) ";
    default: return "";
  }
}

void ErrorHandlers::StandardErrorHandler(int error_number) {
  state_.RequestFailed = true;
  const std::string where = "(lok$ = " + state_.StepMarker + ")";
  // This number gets a box with OK alone, so the user has no choice to end the program here and
  // the next request cycle always follows.
  if (error_number == 272) {
    dialogs_.Message("272 - Invalid when forms showing." + texts_.CrLf + texts_.CrLf + where,
                      kMessageOk, " Command within Forms Error");
    throw NextRequestCycle{};
  }
  state_.MessageText = texts_.ProgramName + " Error (" + Str(error_number) + ")" + "lok$ = " +
                        state_.StepMarker + ")";
  int answer = dialogs_.Message(state_.MessageText, kMessageOkCancel, " Standard Error Handler ");
  // Tested before the answer, so running out of memory ends the program whichever button was
  // chosen, and without the screens of Finish.
  if (error_number == dos_error::kOutOfMemory) throw EndProgram{kExitStopped};
  if (answer == kAnswerCancel) throw EndProgram::ThroughFinish();
  throw NextRequestCycle{};
}

void ErrorHandlers::FileAccessHandler(int error_number) {
  state_.RequestFailed = true;
  std::string error_text = DescribeError(error_number, pass_.OpenName);
  // Entered in the summary before the boxes, since every path below leaves by a throw.
  summary_.LeftUnchanged(pass_.FileSpec, "it cannot be opened" + DescribeError(error_number, pass_.OpenName));
  if (error_number == dos_error::kFileNotFound) {
    dialogs_.Message(error_text, kMessageOk, "File Access Error ");
    int answer = dialogs_.Message("Return to Main Menu", kMessageOkCancel, " DO YOU WANT TO CONTINUE ? ");
    if (answer == kAnswerOk) {
      // Start-up keeps the request line across a restart; left filled, it would carry the request
      // for the missing file into the next round.
      state_.RequestLine.clear();
      throw RestartFromStartUp{};
    }
    throw EndProgram::Stopped();
  }
  dialogs_.Message(state_.StepMarker + " Error" + Str(error_number) + error_text +
                        " while opening file - " + pass_.OpenName,
                    kMessageOk, "I/O Error");
  throw EndProgram::Stopped();
}

void ErrorHandlers::OpenHandler(int error_number) { ReportAndStop(FileStep::Opening, error_number, {}, {}); }

void ErrorHandlers::BackupDeleteHandler(int error_number) {
  if (error_number == dos_error::kFileNotFound) return;  // there was no old backup
  const PassState& pass = pass_;
  dialogs_.Message("Error" + Str(error_number) + DescribeError(error_number, pass.BackupName) +
                    " while deleting - " + pass.BaseFileSpec + ".BAK");
  // Any other error returns after its box with RequestFailed untouched, so the caller goes on
  // although the old backup may still be there.
  if (error_number != dos_error::kPathFileAccess) return;
  state_.RequestFailed = true;
  dialogs_.Message("Formatted file " + pass.WorkFileName + " saved.", kMessageOk,
                    "Hint: File attribute may be READ-ONLY");
  throw EndProgram::Stopped();
}

void ErrorHandlers::ListingDeleteHandler(int error_number) {
  if (error_number == dos_error::kFileNotFound) return;  // there was no old include listing
  const PassState& pass = pass_;
  dialogs_.Message("Error" + Str(error_number) + DescribeError(error_number, pass.CldName) +
                    " while deleting - " + pass.CldName);
  // The same split as for the backup: only a refused access marks the request as failed and ends
  // the program.
  if (error_number != dos_error::kPathFileAccess) return;
  state_.RequestFailed = true;
  dialogs_.Message(pass.CldName, kMessageOk, "Hint: File attribute may be READ-ONLY");
  throw EndProgram::Stopped();
}

void ErrorHandlers::RenameHandler(FileStep step, int error_number, std::string_view target, std::string_view kept) {
  ReportAndStop(step, error_number, target, kept);
}

void ErrorHandlers::ReportAndStop(FileStep step, int error_number, std::string_view target, std::string_view kept) {
  const PassState& pass = pass_;
  state_.RequestFailed = true;
  // Picks the file the description names: the one being opened, the source, or the work file. It
  // matters for errors 53 and 55, whose texts contain the name.
  const std::string& named = step == FileStep::Opening          ? pass.OpenName
                             : step == FileStep::RenamingSource ? pass.FileSpec
                                                                : pass.WorkFileName;
  state_.MessageTitle = "Error " + Str(error_number) + DescribeError(error_number, named);
  if (step == FileStep::Opening) {
    dialogs_.Message(state_.MessageTitle + " while opening file - " + pass.OpenName, kMessageOk, "");
  } else if (step == FileStep::RenamingSource) {
    dialogs_.Message(state_.MessageTitle + " while renaming file - " + pass.FileSpec + " to " +
                          pass.BaseFileSpec + ".BAK",
                      kMessageOk, "Renaming Error");
  } else {
    // An empty target means the work file was to take the source's own name.
    const std::string to = target.empty() ? pass.FileSpec : std::string(target);
    dialogs_.Message(state_.MessageTitle + " while renaming file - " + pass.WorkFileName + " to " + to,
                      kMessageOk, "Renaming Error");
  }
  // A second box, shown before the throw because nothing after it runs. OpenHandler passes no text
  // here, so a failed open shows only the first box.
  if (!kept.empty()) dialogs_.Message(kept, kMessageOk, "Hint: Nothing Was Lost");
  throw EndProgram::Stopped();
}

}  // namespace qor
