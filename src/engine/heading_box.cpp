/*
 * Shapes one box line in place; the width and fill taken from a starred line stay in the state for
 * later ones.
 */
#include "engine/heading_box.h"

#include "common/basic_text.h"
#include "engine/statement_scanner.h"

namespace qor {

void ShapeBoxLine(std::string& text, EngineState& state) {
  text.erase(0, static_cast<std::size_t>(LeadingBlankCount(text)));
  if (text.ends_with('*')) {
    state.BoxWidth = static_cast<int>(text.size());
    state.BoxFill = text[2];
  }
  if (state.BoxWidth > 0) {
    const std::size_t width = static_cast<std::size_t>(state.BoxWidth);
    if (text.size() < width) {
      // At width 20, a 12-character line ending in the fill character is extended with it, then
      // starred.
      const char fill = text.back() == state.BoxFill ? state.BoxFill : ' ';
      text.resize(width, fill);
      text.back() = '*';
    } else if (text[width - 1] == ' ') {
      text[width - 1] = '*';
    }
  }
}

}  // namespace qor
