#pragma once
// Heading boxes: a group of comment lines that begin with "'*- ". A box
// line that ends with "*" is the top (or a resizing) of a box and sets its
// width; the lines after it are filled out to that width and closed with
// "*", so the right edge of the box stays straight when its text changes.
#include <string>

#include "engine/engine_state.h"

namespace qor {

// For a box line (`is_box_line`, as `IsHeadingBoxText` tells): makes it
// flush left and shapes it to the current box. Any other statement ends the
// box.
void ShapeBoxLine(std::string& text, EngineState& state);
inline void ShapeHeadingBoxLine(std::string& text, bool is_box_line, EngineState& state) {
  if (is_box_line) {
    ShapeBoxLine(text, state);
  } else {
    state.BoxWidth = 0;
  }
}

}  // namespace qor
