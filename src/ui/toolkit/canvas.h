#pragma once
// Drawing for forms and controls: 0-based rows and columns (row 0 to the
// last screen row, column 0 to 79), clipped to the screen, written straight
// into the console's cells.
#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace qor::toolkit {

// Code page 437 characters the toolkit draws with.
namespace glyph {
inline constexpr unsigned char kHorizontal = 196;
inline constexpr unsigned char kVertical = 179;
inline constexpr unsigned char kTopLeft = 218;
inline constexpr unsigned char kTopRight = 191;
inline constexpr unsigned char kBottomLeft = 192;
inline constexpr unsigned char kBottomRight = 217;
inline constexpr unsigned char kPointerRight = 16;  // marks the focused button
inline constexpr unsigned char kPointerLeft = 17;
inline constexpr unsigned char kArrowLeft = 27;
inline constexpr unsigned char kArrowRight = 26;
inline constexpr unsigned char kLightShade = 176;  // scroll bar track
inline constexpr unsigned char kFullBlock = 219;   // scroll bar thumb
}  // namespace glyph

class Canvas {
 public:
  explicit Canvas(Console& console) : console_(console) {}

  int Rows() const { return console_.Rows(); }
  static constexpr int Columns() { return Console::kColumns; }

  void Put(int row, int column, std::string_view text, std::uint8_t attribute);
  void PutChar(int row, int column, unsigned char ch, std::uint8_t attribute);
  void Fill(int row, int column, int width, int height, unsigned char ch, std::uint8_t attribute);
  // A single-line box around the rectangle's edge.
  void Border(int row, int column, int width, int height, std::uint8_t attribute);

  // Limits drawing to a rectangle (a control inside a frame stays inside
  // the frame's border); ClearClip lifts the limit.
  void SetClip(int row, int column, int width, int height);
  void ClearClip();

 private:
  Console& console_;
  int clip_top_ = 0;
  int clip_left_ = 0;
  int clip_bottom_ = 1 << 16;  // one past the last row drawn
  int clip_right_ = 1 << 16;   // one past the last column drawn
};

}  // namespace qor::toolkit
