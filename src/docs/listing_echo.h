#pragma once
// Whether the listing is echoed on the screen as it is written (display
// mode A). The documentation subsystems show their notes and pauses there
// only then; otherwise they keep the screen to a line of their own.
#include "common/run_settings.h"

namespace qor {

inline bool ListingEchoed(const RunSettings& settings) { return settings.EchoAllText; }

}  // namespace qor
