#include "run/error_handlers.h"

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "platform/dos_errors.h"
#include "run/program.h"

namespace qor {

std::string ErrorHandlers::DescribeError(int error_number) {
  switch (error_number) {
    case 6: return " (Overflow)";
    case 24: return " (Device Timeout) ";
    case 27: return " (Out of Paper) ";
    case 52: return " (Bad File Name or Number) ";
    // The description is not given the file name; callers name the file
    // after it (" while opening file - " + name).
    case 53: return " (File Not Found - )";
    case 55: return " (File Already Open - )";
    case 61: return " (Disk Full) ";
    case 64: return " (Bad File Name) ";
    case 71: return " (Disk Not Ready) ";
    case 75: return " (Path or File Access) ";
    case 76: return " (Path Not Found) ";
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
  if (answer == kAnswerCancel) p.lifecycle.Finish();
  throw NextRequestCycle{};
}

void ErrorHandlers::FileAccessHandler(int error_number) {
  Program& p = program_;
  p.state.RequestFailed = true;
  std::string error_text = DescribeError(error_number);
  if (error_number == dos_error::kFileNotFound) {
    p.dialogs.Message(error_text, kMessageOk, "File Access Error ");
    int answer = p.dialogs.Message("Return to Main Menu", kMessageOkCancel, " DO YOU WANT TO CONTINUE ? ");
    if (answer == kAnswerOk) {
      p.state.RequestLine.clear();
      throw RestartFromStartUp{};
    }
    p.lifecycle.StopProgram();
  }
  p.dialogs.Message(p.state.StepMarker + " Error" + Str(error_number) + error_text +
                        " while opening file - " + p.pass.OpenName,
                    kMessageOk, "I/O Error");
  p.lifecycle.StopProgram();
}

void ErrorHandlers::OpenHandler(int error_number) {
  Program& p = program_;
  p.state.RequestFailed = true;
  p.state.MessageTitle = "Error " + Str(error_number) + DescribeError(error_number);
  p.dialogs.Message(p.state.MessageTitle + " while opening file - " + p.pass.OpenName, kMessageOk, "");
  p.lifecycle.StopProgram();
}

}  // namespace qor
