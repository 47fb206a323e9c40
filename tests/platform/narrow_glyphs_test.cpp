#include "platform/narrow_glyphs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(NarrowGlyphs, EveryDosCharacterIsVisibleWithoutUnicode) {
  for (int code = 0; code < 256; ++code) {
    const NarrowGlyph glyph = NarrowGlyphFor(static_cast<unsigned char>(code));
    // The range is printable ASCII, 32 to 126; 127 is a control character.
    EXPECT_TRUE(glyph.ascii >= 32 && glyph.ascii < 127) << code;
    // Only the characters that are blanks on DOS too are shown as blanks.
    if (code != 0 && code != 32 && code != 255) {
      EXPECT_NE(glyph.ascii, ' ') << code;
    }
  }
}

TEST(NarrowGlyphs, FramesUseTheTerminalsLineDrawing) {
  struct Case {
    unsigned char code;
    LineArt art;
    char ascii;
  };
  // Single and double horizontal lines share HLine, so only the ASCII side tells 0xC4 from 0xCD.
  // LineArt::None leaves just the ASCII character.
  const std::vector<Case> cases = {
      {0xC4, LineArt::HLine, '-'},    {0xCD, LineArt::HLine, '='},    {0xB3, LineArt::VLine, '|'},
      {0xBA, LineArt::VLine, '|'},    {0xC9, LineArt::ULCorner, '+'}, {0xBF, LineArt::URCorner, '+'},
      {0xC8, LineArt::LLCorner, '+'}, {0xD9, LineArt::LRCorner, '+'}, {0xB5, LineArt::RTee, '+'},
      {0xC6, LineArt::LTee, '+'},     {0xC5, LineArt::Plus, '+'},     {0xDB, LineArt::Block, '#'},
      {0xB1, LineArt::Board, '#'},    {0x10, LineArt::RArrow, '>'},   {'A', LineArt::None, 'A'},
      {0x82, LineArt::None, 'e'},
  };
  for (const Case& c : cases) {
    const NarrowGlyph glyph = NarrowGlyphFor(c.code);
    EXPECT_EQ(glyph.art, c.art) << int{c.code};
    EXPECT_EQ(glyph.ascii, c.ascii) << int{c.code};
  }
}

}  // namespace
}  // namespace qor
