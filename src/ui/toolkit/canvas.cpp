/*
 * Drawing calls given in 0-based cells are cut to the clip rectangle and passed on to the console,
 * which counts from 1. Fill and Border go through Put and PutChar, so the clip holds for them too.
 * It stays in force until it is set again or cleared, and a new one replaces the old one rather
 * than being intersected with it.
 */
#include "ui/toolkit/canvas.h"

#include <algorithm>
#include <string>

namespace qor::toolkit {

void Canvas::SetClip(int row, int column, int width, int height) {
  clip_top_ = row;
  clip_left_ = column;
  // The ends are exclusive: row 2 with height 3 gives 5, so rows 2 to 4 can be drawn.
  clip_bottom_ = row + height;
  clip_right_ = column + width;
}

void Canvas::ClearClip() {
  clip_top_ = 0;
  clip_left_ = 0;
  clip_bottom_ = 1 << 16;
  clip_right_ = 1 << 16;
}

void Canvas::Put(int row, int column, std::string_view text, std::uint8_t attribute) {
  if (row < 0 || row >= Rows() || column >= Columns()) return;
  if (row < clip_top_ || row >= clip_bottom_ || column >= clip_right_) return;
  const int left = std::max(0, clip_left_);
  if (column < left) {
    // With the left edge at 5, a text at column 3 loses its first 2 characters and starts at 5.
    // The wider type keeps the subtraction from overflowing for a far negative column.
    const auto hidden = static_cast<std::size_t>(static_cast<long long>(left) - column);
    if (hidden >= text.size()) return;
    text.remove_prefix(hidden);
    column = left;
  }
  if (column + static_cast<long long>(text.size()) > clip_right_) {
    text = text.substr(0, static_cast<std::size_t>(clip_right_ - column));
  }
  // The console counts rows and columns from 1.
  console_.PutText(row + 1, column + 1, text, attribute);
}

void Canvas::PutChar(int row, int column, unsigned char ch, std::uint8_t attribute) {
  if (row < 0 || row >= Rows() || column < 0 || column >= Columns()) return;
  if (row < clip_top_ || row >= clip_bottom_ || column < clip_left_ || column >= clip_right_) return;
  const char text = static_cast<char>(ch);
  console_.PutText(row + 1, column + 1, std::string_view(&text, 1), attribute);
}

void Canvas::Fill(int row, int column, int width, int height, unsigned char ch,
                  std::uint8_t attribute) {
  if (width <= 0) return;
  const std::string line(static_cast<std::size_t>(width), static_cast<char>(ch));
  for (int r = row; r < row + height; ++r) Put(r, column, line, attribute);
}

void Canvas::Border(int row, int column, int width, int height, std::uint8_t attribute) {
  if (width < 2 || height < 2) return;
  const int right = column + width - 1;
  const int bottom = row + height - 1;
  // The edges leave out the corner cells, which are put afterwards. At a width or height of 2 the
  // edges between the corners have no length and Fill draws nothing.
  Fill(row, column + 1, width - 2, 1, glyph::kHorizontal, attribute);
  Fill(bottom, column + 1, width - 2, 1, glyph::kHorizontal, attribute);
  Fill(row + 1, column, 1, height - 2, glyph::kVertical, attribute);
  Fill(row + 1, right, 1, height - 2, glyph::kVertical, attribute);
  PutChar(row, column, glyph::kTopLeft, attribute);
  PutChar(row, right, glyph::kTopRight, attribute);
  PutChar(bottom, column, glyph::kBottomLeft, attribute);
  PutChar(bottom, right, glyph::kBottomRight, attribute);
}

}  // namespace qor::toolkit
