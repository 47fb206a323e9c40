#pragma once
// Whether the listing is echoed on the screen as it is written (display
// mode A on a screen someone watches). The documentation subsystems show
// their notes and pauses there only then; otherwise they keep the screen to
// a line of their own, and draw nothing when no one watches it.
#include "common/listing_writer.h"
#include "platform/console.h"

namespace qor {

inline bool ListingEchoed(const ListingWriter& writer) { return writer.EchoesListing(); }
inline bool ScreenWatched(const Console& console) { return console.ScreenWatched(); }

}  // namespace qor
