#pragma once
// Which comment lines read between procedures are held and moved into the
// next procedure. The store itself belongs to the comment notes.
#include <string>
#include <string_view>

#include "common/run_state.h"

namespace qor {

// The number of comment lines one gap between procedures can hold; further
// lines of the same gap stay where they are.
inline constexpr int kHeldCommentCapacity = 100;

// TRUE for a source line read between procedures that is held and moved
// into the next procedure: a comment line that is not a form-feed or page
// line, not a metacommand, not a drop marker or page request (those act
// where they stand), and not one of the program's own notes ("*NOTE" lines
// and the note that replaces a single colon).
bool IsHeldCommentLine(std::string_view line, const FixedTexts& texts);

}  // namespace qor
