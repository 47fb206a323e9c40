/*
 * Checks the translation between the bytes of DOS code page 437 and Unicode in both directions.
 * One test pins selected glyphs, and the other takes bytes 1 to 255 there and back and then tries
 * characters directly, one of them with no byte at all.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace qor {
namespace {

TEST(Cp437, DrawsTheDosGlyphs) {
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
  EXPECT_EQ(Cp437ToUnicode(0x01), U'\u263A');
  EXPECT_EQ(Cp437ToUnicode(0x0D), U'\u266A');
  EXPECT_EQ(Cp437ToUnicode('A'), U'A');
  EXPECT_EQ(Cp437ToUnicode(0x7F), U'\u2302');
  EXPECT_EQ(Cp437ToUnicode(0x81), U'\u00FC');
  EXPECT_EQ(Cp437ToUnicode(0xB3), U'\u2502');
  EXPECT_EQ(Cp437ToUnicode(0xB5), U'\u2561');
  EXPECT_EQ(Cp437ToUnicode(0xC6), U'\u255E');
  EXPECT_EQ(Cp437ToUnicode(0xC9), U'\u2554');
  EXPECT_EQ(Cp437ToUnicode(0xCD), U'\u2550');
  EXPECT_EQ(Cp437ToUnicode(0xDA), U'\u250C');
  EXPECT_EQ(Cp437ToUnicode(0xDB), U'\u2588');
  EXPECT_EQ(Cp437ToUnicode(0xE1), U'\u00DF');
  EXPECT_EQ(Cp437ToUnicode(0xFD), U'\u00B2');
  EXPECT_EQ(Cp437ToUnicode(0xFF), U'\u00A0');
}

TEST(Cp437, EveryGlyphReadsBackAsItsByte) {
  std::set<char32_t> seen;
  // Byte 0 is left out because it is drawn as a blank, the same glyph as byte 0x20, and one glyph
  // can read back as only one byte.
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t glyph = Cp437ToUnicode(static_cast<unsigned char>(byte));
    EXPECT_TRUE(seen.insert(glyph).second) << "glyph of " << byte << " is not unique";
    EXPECT_EQ(UnicodeToCp437(glyph), static_cast<unsigned char>(byte)) << byte;
  }
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // the euro sign came after DOS
  EXPECT_EQ(UnicodeToCp437(U'\u00E9'), 0x82);
}

}  // namespace
}  // namespace qor
