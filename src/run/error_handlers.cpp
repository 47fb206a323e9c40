#include "run/error_handlers.h"

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "platform/dos_errors.h"
#include "run/program.h"

namespace qor {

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
  Program& p = program_;
  p.state.RequestFailed = true;
  const std::string where = "(lok$ = " + p.state.StepMarker + ")";
  if (error_number == 272) {
    p.dialogs.Message("272 - Invalid when forms showing." + p.texts.CrLf + p.texts.CrLf + where,
                      kMessageOk, " Command within Forms Error");
    throw NextRequestCycle{};
  }
  p.state.MessageText = p.texts.ProgramName + " Error (" + Str(error_number) + ")" + "lok$ = " +
                        p.state.StepMarker + ")";
  int answer = p.dialogs.Message(p.state.MessageText, kMessageOkCancel, " Standard Error Handler ");
  if (error_number == dos_error::kOutOfMemory) throw EndProgram{kExitStopped};
  if (answer == kAnswerCancel) throw EndProgram::ThroughFinish();
  throw NextRequestCycle{};
}

void ErrorHandlers::FileAccessHandler(int error_number) {
  Program& p = program_;
  p.state.RequestFailed = true;
  std::string error_text = DescribeError(error_number, p.pass.OpenName);
  p.summary.LeftUnchanged(p.pass.FileSpec, "it cannot be opened" + DescribeError(error_number, p.pass.OpenName));
  if (error_number == dos_error::kFileNotFound) {
    p.dialogs.Message(error_text, kMessageOk, "File Access Error ");
    int answer = p.dialogs.Message("Return to Main Menu", kMessageOkCancel, " DO YOU WANT TO CONTINUE ? ");
    if (answer == kAnswerOk) {
      p.state.RequestLine.clear();
      throw RestartFromStartUp{};
    }
    throw EndProgram::Stopped();
  }
  p.dialogs.Message(p.state.StepMarker + " Error" + Str(error_number) + error_text +
                        " while opening file - " + p.pass.OpenName,
                    kMessageOk, "I/O Error");
  throw EndProgram::Stopped();
}

void ErrorHandlers::OpenHandler(int error_number) { ReportAndStop(kOpening, error_number, {}, {}); }

void ErrorHandlers::BackupDeleteHandler(int error_number) {
  Program& p = program_;
  if (error_number == dos_error::kFileNotFound) return;  // there was no old backup
  const PassState& pass = p.pass;
  p.dialogs.Message("Error" + Str(error_number) + DescribeError(error_number, pass.BackupName) +
                    " while deleting - " + pass.BaseFileSpec + ".BAK");
  if (error_number != dos_error::kPathFileAccess) return;
  p.state.RequestFailed = true;
  p.dialogs.Message("Formatted file " + pass.WorkFileName + " saved.", kMessageOk,
                    "Hint: File attribute may be READ-ONLY");
  throw EndProgram::Stopped();
}

void ErrorHandlers::ListingDeleteHandler(int error_number) {
  Program& p = program_;
  if (error_number == dos_error::kFileNotFound) return;  // there was no old include listing
  const PassState& pass = p.pass;
  p.dialogs.Message("Error" + Str(error_number) + DescribeError(error_number, pass.CldName) +
                    " while deleting - " + pass.CldName);
  if (error_number != dos_error::kPathFileAccess) return;
  p.state.RequestFailed = true;
  p.dialogs.Message(pass.CldName, kMessageOk, "Hint: File attribute may be READ-ONLY");
  throw EndProgram::Stopped();
}

void ErrorHandlers::RenameHandler(int kind, int error_number, std::string_view target, std::string_view kept) {
  ReportAndStop(kind, error_number, target, kept);
}

void ErrorHandlers::ReportAndStop(int kind, int error_number, std::string_view target, std::string_view kept) {
  Program& p = program_;
  const PassState& pass = p.pass;
  p.state.RequestFailed = true;
  const std::string& named = kind == kOpening            ? pass.OpenName
                             : kind == kRenamingSource ? pass.FileSpec
                                                       : pass.WorkFileName;
  p.state.MessageTitle = "Error " + Str(error_number) + DescribeError(error_number, named);
  if (kind == kOpening) {
    p.dialogs.Message(p.state.MessageTitle + " while opening file - " + pass.OpenName, kMessageOk, "");
  } else if (kind == kRenamingSource) {
    p.dialogs.Message(p.state.MessageTitle + " while renaming file - " + pass.FileSpec + " to " +
                          pass.BaseFileSpec + ".BAK",
                      kMessageOk, "Renaming Error");
  } else {
    const std::string to = target.empty() ? pass.FileSpec : std::string(target);
    p.dialogs.Message(p.state.MessageTitle + " while renaming file - " + pass.WorkFileName + " to " + to,
                      kMessageOk, "Renaming Error");
  }
  if (!kept.empty()) p.dialogs.Message(kept, kMessageOk, "Hint: Nothing Was Lost");
  throw EndProgram::Stopped();
}

}  // namespace qor
