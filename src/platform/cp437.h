#pragma once
// The DOS character set (code page 437) in Unicode. Texts stay in DOS bytes
// everywhere; only the terminal draws them in Unicode and reads Unicode
// keys back.
#include <optional>

namespace qor {

// The glyph a DOS screen shows for the byte, control codes included (1 is a
// smiling face, 13 a note); NUL shows as a blank.
char32_t Cp437ToUnicode(unsigned char byte);
// The byte whose glyph is `code_point`; nothing when DOS has no such glyph.
std::optional<unsigned char> UnicodeToCp437(char32_t code_point);

}  // namespace qor
