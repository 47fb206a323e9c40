#include "run/engine_link.h"

#include "run/program.h"

namespace qor {

void EngineLink::StartPass(const std::string&) {}

void EngineLink::MeasureLeadingSpaces(const std::string&) {}

void EngineLink::ProcessStatement(const std::string& statement_text) {
  // Until the statement engine is linked in, every statement that survives
  // the reading filters is written as it is; an empty one writes nothing,
  // as the engine does.
  if (statement_text.empty()) return;
  program_.writer.WriteOutputLine(statement_text);
  program_.pass.PreviousOutputLine = statement_text;
}

void EngineLink::EndPass() {}

bool EngineLink::FormMode() const { return false; }

void EngineLink::EndFormMode() {}

}  // namespace qor
