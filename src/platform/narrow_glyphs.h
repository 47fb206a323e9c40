#pragma once
// How a DOS character is shown on a terminal that cannot show Unicode (a
// locale that is not UTF-8): line drawing through the terminal's own line
// drawing set where it has the shape, every other character as the nearest
// ASCII one, so a frame never turns into blanks.
namespace qor {

// The line-drawing shapes terminals offer (the curses ACS set).
enum class LineArt {
  None,
  HLine,
  VLine,
  ULCorner,
  URCorner,
  LLCorner,
  LRCorner,
  LTee,
  RTee,
  TTee,
  BTee,
  Plus,
  Block,
  Board,
  Bullet,
  UArrow,
  DArrow,
  LArrow,
  RArrow,
  Diamond,
  Degree,
  PlusMinus,
};

struct NarrowGlyph {
  LineArt art = LineArt::None;
  // Printable ASCII: shown when the terminal has no such shape, or always
  // when `art` is None.
  char ascii = '?';
};

NarrowGlyph NarrowGlyphFor(unsigned char cp437);

}  // namespace qor
