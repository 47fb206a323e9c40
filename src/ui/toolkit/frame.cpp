/*
 * Paints a frame's background first, whether or not its border shows, then the border and the
 * caption over it.
 */
#include "ui/toolkit/frame.h"

namespace qor::toolkit {

Frame::Frame(std::string name, int row, int column, int width, int height, std::string caption)
    : Control(std::move(name), row, column, width, height) {
  SetCaption(std::move(caption));
}

void Frame::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  const std::uint8_t attribute = AttributeOf(FillOnSurface(canvas, scheme));
  const int top = ScreenRow();
  const int left = ScreenColumn();
  if (!border_visible_) return;
  canvas.Border(top, left, Width(), Height(), attribute);
  if (!Caption().empty() && Width() > 4) {
    // Cut to leave both corners intact: a width of 20 shows at most 18 characters.
    canvas.Put(top, left + 1, Caption().substr(0, static_cast<std::size_t>(Width() - 2)), attribute);
  }
}

}  // namespace qor::toolkit
