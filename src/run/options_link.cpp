#include "run/options_link.h"

#include "common/basic_text.h"
#include "run/program.h"

namespace qor {

void OptionsLink::ValidateOptions() {}

void OptionsLink::ApplyOptionLetters() {
  // The few letters the pass needs until the option subsystem is linked in.
  RunSettings& settings = program_.settings;
  const std::string& options = settings.OptionString;
  if (Contains(options, "D")) settings.DocumentOption = kTrue;
  if (Contains(options, "M")) settings.MinimizeOption = kTrue;
  if (Contains(options, "N")) settings.EchoAllText = kFalse;
  if (Contains(options, "R")) {
    settings.EchoRoutinesOnly = kTrue;
    settings.EchoAllText = kFalse;
  }
}

}  // namespace qor
