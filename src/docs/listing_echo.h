#pragma once
// Whether the listing is echoed on the screen as it is written (display
// mode A on a screen someone watches). The documentation subsystems show
// their notes and pauses there only then; otherwise they keep the screen to
// a line of their own, and draw nothing when no one watches it.
#include "docs/docs_context.h"

namespace qor {

inline bool ListingEchoed(const DocsContext& context) { return context.writer.EchoesListing(); }
inline bool ScreenWatched(const DocsContext& context) { return context.console.ScreenWatched(); }

}  // namespace qor
