#pragma once
// Batch files of requests: one request a line, each beginning with the
// program's name, formatted one after another; the program ends after the
// last one.
#include <string>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "platform/dos_files.h"
#include "run/error_handlers.h"

namespace qor {

class BatchRequests {
 public:
  static constexpr int kBatchChannel = 3;

  BatchRequests(const FixedTexts& texts, RunSettings& settings, RunState& state, DosFiles& files, Dialogs& dialogs,
                HelpService& help, ErrorHandlers& handlers)
      : texts_(texts),
        settings_(settings),
        state_(state),
        files_(files),
        dialogs_(dialogs),
        help_(help),
        handlers_(handlers) {}

  // Opens the batch file and starts the next cycle of the request loop in
  // batch mode; a file that cannot be opened shows help and brings up the
  // main form. Never returns.
  [[noreturn]] void OpenBatchFile(const std::string& name);
  // Sets `RequestLine` to the next entry, warning about each line on the
  // way that is not one; ends the program (Finish) after the last line.
  void NextBatchEntry();
  // The warning for a line that is not a batch entry.
  void WarnBatchEntry(const std::string& entry);

 private:
  const FixedTexts& texts_;
  RunSettings& settings_;
  RunState& state_;
  DosFiles& files_;
  Dialogs& dialogs_;
  HelpService& help_;
  ErrorHandlers& handlers_;
};

}  // namespace qor
