#pragma once
// Breaking a caption or a box text into screen lines.
#include <string>
#include <string_view>
#include <vector>

namespace qor::toolkit {

// Splits at CR LF, and at a lone CR or LF. Every break starts a new line, so
// a text that ends with a break ends with an empty line ("" is one line).
std::vector<std::string> SplitLines(std::string_view text);

// SplitLines, then each line broken to at most `width` characters: at the
// last run of blanks that lets the part before it fit (the run itself is
// dropped, as at the end of a printed line), or, in a word longer than the
// width, right at the width. Blanks that start a line are kept.
std::vector<std::string> WrapText(std::string_view text, int width);

std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator);

}  // namespace qor::toolkit
