#pragma once
// Heading boxes: a group of comment lines that begin with "'*- ". A box
// line that ends with "*" is the top (or a resizing) of a box and sets its
// width; the lines after it are filled out to that width and closed with
// "*", so the right edge of the box stays straight when its text changes.
#include <string>

#include "engine/engine_state.h"

namespace qor {

// For a box line: makes it flush left and shapes it to the current box,
// and returns TRUE. Any other statement ends the box (returns FALSE).
bool ShapeHeadingBoxLine(std::string& text, EngineState& state);

}  // namespace qor
