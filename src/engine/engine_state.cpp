/*
 * Saves the one run-long value, replaces the whole record with defaults, then puts that value
 * back.
 */
#include "engine/engine_state.h"

namespace qor {

void StartPassValues(EngineState& state, const std::string& procedure_name) {
  std::string last_mainline_code = std::move(state.LastMainlineCode);
  state = EngineState{};
  state.ProcedureName = procedure_name;
  state.LastMainlineCode = std::move(last_mainline_code);
}

}  // namespace qor
