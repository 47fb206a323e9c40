#pragma once
// Access keys: the character after "&" in a caption ("&Yes", "D&OS "), which
// Alt with that character presses. "&&" stands for one "&".
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/toolkit/canvas.h"

namespace qor::toolkit {

// The access key in upper case, or 0 when the caption has none.
char AccessKeyOf(std::string_view caption);
// The caption as shown: the marks removed.
std::string VisibleCaption(std::string_view caption);
// Draws the visible caption with its access key in `key_attribute`.
void DrawCaption(Canvas& canvas, int row, int column, std::string_view caption,
                 std::uint8_t attribute, std::uint8_t key_attribute);

}  // namespace qor::toolkit
