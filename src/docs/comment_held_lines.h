#pragma once
// The store of comment lines held between procedures (`HeldCommentLines`,
// elements 1 to 100): which lines are taken into it, and how they are
// written back into the listing.
#include <string>
#include <string_view>

#include "docs/docs_context.h"
#include "echo/echo_screen.h"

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

// Writes the held lines in order, as they were read, in green, each followed by
// the echo pause, and empties the store. Returns how many it wrote.
int WriteHeldCommentLines(DocsContext& context, EchoScreen& echo);

// The end of a source file: the lines still held (collected after its last
// procedure) are written into this listing, and the file's gap ends with
// it, so that nothing of one file is carried into the next.
void WriteCommentsStillHeld(DocsContext& context, EchoScreen& echo);

}  // namespace qor
