/*
 * Passes each call on to the engine of the program it was built with and keeps no state of its
 * own, so FormMode reads and EndFormMode clears the engine's own flag.
 */
#include "run/engine_link.h"

#include "run/program.h"

namespace qor {

void EngineLink::StartPass(const std::string& procedure_name) { program_.engine.StartPass(procedure_name); }

void EngineLink::MeasureLeadingSpaces(const std::string& source_line) {
  program_.engine.MeasureLeadingSpaces(source_line);
}

void EngineLink::ProcessStatement(const std::string& statement_text) {
  program_.engine.ProcessStatement(statement_text);
}

void EngineLink::EndPass() { program_.engine.EndPass(); }

bool EngineLink::FormMode() const { return program_.engine.State().FormMode; }

void EngineLink::EndFormMode() { program_.engine.State().FormMode = false; }

}  // namespace qor
