/*
 * Feeds the request loop from a file: OpenBatchFile opens it on kBatchChannel and leaves by an
 * exception that starts a new cycle, and NextBatchEntry then puts one accepted line at a time into
 * RequestLine.
 */
#include "run/batch_requests.h"

#include "common/basic_text.h"
#include "common/control_flow.h"

namespace qor {

void BatchRequests::OpenBatchFile(const std::string& name) {
  state_.BatchMode = false;
  state_.BatchFileName = Trim(name);
  if (files_.OpenInput(kBatchChannel, state_.BatchFileName) != 0) {
    help_.ShowHelpScreen("qor00002");
    state_.RequestLine.clear();
    state_.RequestFailed = true;
    throw NextRequestCycle{};
  }
  // Set only once the file is open, so the cycle that follows a failed open does not run in batch
  // mode.
  state_.BatchMode = true;
  throw NextRequestCycle{};
}

void BatchRequests::NextBatchEntry() {
  for (;;) {
    if (files_.AtEnd(kBatchChannel)) throw EndProgram::ThroughFinish();
    std::string line;
    if (int error = files_.ReadLine(kBatchChannel, line); error != 0) {
      handlers_.StandardErrorHandler(error);
    }
    // The whole entry is put in capitals before the tests, so "/i" counts as "/I" and RequestLine
    // holds capitals too.
    line = UpperCase(line);
    if (line.starts_with(texts_.ProgramName)) {
      state_.RequestLine = line;
      if (Contains(line, "/I")) settings_.InlineOption = true;
      return;
    }
    WarnBatchEntry(line);
  }
}

void BatchRequests::WarnBatchEntry(const std::string& entry) {
  state_.MessageTitle = "Batch File Entry Read ";
  InfoBox box(InfoBox::Style::Warning);
  box.Start("The batch file entries must have the same syntax");
  box.Add("as the DOS Command Line entries.  The format is:");
  box.Add("");
  box.Add("  " + texts_.ProgramName + " filespecification indentation /options");
  box.Add("The entry read has the following content:");
  box.Add("");
  box.Add(Spaces(10) + entry);
  box.Finish("", dialogs_);
  dialogs_.Message("Prior request ignored.");
  // Accepting a later line does not clear this in NextBatchEntry.
  state_.RequestFailed = true;
}

}  // namespace qor
