#include "platform/narrow_glyphs.h"

#include <string_view>

namespace qor {

namespace {

struct ArtRange {
  std::string_view codes;  // the DOS characters of one shape, single and double lines
  LineArt art;
  char ascii;
};

// Double lines have no shape of their own in the terminal's set: they are
// drawn as single ones (ASCII "=" keeps horizontal ones apart).
constexpr ArtRange kArt[] = {
    {"\xC4", LineArt::HLine, '-'},
    {"\xCD", LineArt::HLine, '='},
    {"\xB3\xBA", LineArt::VLine, '|'},
    {"\xDA\xC9\xD5\xD6", LineArt::ULCorner, '+'},
    {"\xBF\xBB\xB8\xB7", LineArt::URCorner, '+'},
    {"\xC0\xC8\xD4\xD3", LineArt::LLCorner, '+'},
    {"\xD9\xBC\xBE\xBD", LineArt::LRCorner, '+'},
    {"\xC3\xCC\xC6\xC7", LineArt::LTee, '+'},
    {"\xB4\xB9\xB5\xB6", LineArt::RTee, '+'},
    {"\xC2\xCB\xD1\xD2", LineArt::TTee, '+'},
    {"\xC1\xCA\xCF\xD0", LineArt::BTee, '+'},
    {"\xC5\xCE\xD8\xD7", LineArt::Plus, '+'},
    {"\xDB\xDC\xDD\xDE\xDF", LineArt::Block, '#'},
    {"\xB0\xB1\xB2", LineArt::Board, '#'},
    {"\x07\x09\xF9\xFA\xFE", LineArt::Bullet, 'o'},
    {"\x18\x1E", LineArt::UArrow, '^'},
    {"\x19\x1F", LineArt::DArrow, 'v'},
    {"\x1B\x11", LineArt::LArrow, '<'},
    {"\x1A\x10", LineArt::RArrow, '>'},
    {"\x04", LineArt::Diamond, '*'},
    {"\xF8", LineArt::Degree, 'o'},
    {"\xF1", LineArt::PlusMinus, '+'},
};

// Letters with accents as their plain letters, from code 128 on.
constexpr std::string_view kPlainLetters = "CueaaaaceeeiiiAAEaAooouuyOU";  // 128..154
constexpr std::string_view kPlainLettersA0 = "aiounN";                        // 160..165

}  // namespace

NarrowGlyph NarrowGlyphFor(unsigned char cp437) {
  if (cp437 >= 32 && cp437 < 127) return {LineArt::None, static_cast<char>(cp437)};
  // NUL and 255 are blanks on the DOS screen too.
  if (cp437 == 0 || cp437 == 255) return {LineArt::None, ' '};
  for (const ArtRange& range : kArt) {
    if (range.codes.find(static_cast<char>(cp437)) != std::string_view::npos) return {range.art, range.ascii};
  }
  if (cp437 >= 128 && cp437 < 128 + kPlainLetters.size()) return {LineArt::None, kPlainLetters[cp437 - 128]};
  if (cp437 >= 160 && cp437 < 160 + kPlainLettersA0.size()) return {LineArt::None, kPlainLettersA0[cp437 - 160]};
  if (cp437 == 0xE1) return {LineArt::None, 'B'};  // sharp s
  if (cp437 == 0xFD) return {LineArt::None, '2'};  // superscript two
  return {LineArt::None, '?'};
}

}  // namespace qor
