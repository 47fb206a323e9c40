#pragma once
// The screen height the request's monitor letter asks for.
#include "common/run_state.h"
#include "platform/console.h"

namespace qor {

// "C" 25 rows, "E" 43, "V" 50; any other letter leaves the screen at 25.
// A display that cannot show that many rows stays at 25.
void SelectScreenRows(RunState& state, Console& console);

}  // namespace qor
