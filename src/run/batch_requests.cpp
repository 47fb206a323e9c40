#include "run/batch_requests.h"

#include "common/control_flow.h"
#include "run/program.h"

namespace qor {

void BatchRequests::OpenBatchFile(const std::string& name) {
  Program& p = program_;
  p.state.MessageTitle = " " + p.texts.ProgramName + " ";
  InfoBox box;
  box.Start("Batch files of requests are not available in this build:");
  box.Add("   " + name);
  box.Finish("", p.dialogs);
  p.state.RequestFailed = true;
  p.lifecycle.FinalStop();
}

void BatchRequests::NextBatchEntry() { program_.lifecycle.Finish(); }

}  // namespace qor
