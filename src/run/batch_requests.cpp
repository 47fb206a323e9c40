#include "run/batch_requests.h"

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "run/program.h"

namespace qor {

void BatchRequests::OpenBatchFile(const std::string& name) {
  Program& p = program_;
  p.state.BatchMode = false;
  p.state.BatchFileName = Trim(name);
  if (p.files.OpenInput(kBatchChannel, p.state.BatchFileName) != 0) {
    p.help.ShowHelpScreen("qor00002");
    p.state.RequestLine.clear();
    p.state.RequestFailed = true;
    throw NextRequestCycle{};
  }
  p.state.BatchMode = true;
  throw NextRequestCycle{};
}

void BatchRequests::NextBatchEntry() {
  Program& p = program_;
  for (;;) {
    if (p.files.AtEnd(kBatchChannel)) throw EndProgram::ThroughFinish();
    std::string line;
    if (int error = p.files.ReadLine(kBatchChannel, line); error != 0) {
      p.handlers.StandardErrorHandler(error);
    }
    line = UpperCase(line);
    if (line.starts_with(p.texts.ProgramName)) {
      p.state.RequestLine = line;
      if (Contains(line, "/I")) p.settings.InlineOption = true;
      return;
    }
    WarnBatchEntry(line);
  }
}

void BatchRequests::WarnBatchEntry(const std::string& entry) {
  Program& p = program_;
  p.state.MessageTitle = "Batch File Entry Read ";
  InfoBox box(InfoBox::Style::Warning);
  box.Start("The batch file entries must have the same syntax");
  box.Add("as the DOS Command Line entries.  The format is:");
  box.Add("");
  box.Add("  " + p.texts.ProgramName + " filespecification indentation /options");
  box.Add("The entry read has the following content:");
  box.Add("");
  box.Add(Spaces(10) + entry);
  box.Finish("", p.dialogs);
  p.dialogs.Message("Prior request ignored.");
  p.state.RequestFailed = true;
}

}  // namespace qor
