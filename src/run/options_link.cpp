/*
 * Hands the program's option string, settings, dialogs and console to the free functions of the
 * same names, which do the work.
 */
#include "run/options_link.h"

#include "options/option_check.h"
#include "options/option_letters.h"
#include "run/program.h"

namespace qor {

void OptionsLink::ValidateOptions() {
  Program& p = program_;
  qor::ValidateOptions(p.settings.OptionString, OptionCheckMode::System, p.dialogs, p.console);
}

void OptionsLink::ApplyOptionLetters() { qor::ApplyOptionLetters(program_.settings); }

}  // namespace qor
