#pragma once
// Paints the text of a help screen: up to 24 rows of 80 columns, the first
// row as a title bar, the rest as the page, and a closing hint on row 25.
#include <string_view>

#include "platform/console.h"

namespace qor {
void PaintHelpScreen(Console& console, std::string_view text);
}
