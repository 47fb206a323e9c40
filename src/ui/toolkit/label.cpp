/*
 * A label stores no line breaks: each draw wraps the caption afresh to the current width. Wrapped
 * lines beyond the label's height are left out, so a long caption never writes below its own rows.
 */
#include "ui/toolkit/label.h"

#include "ui/toolkit/text_layout.h"

namespace qor::toolkit {

Label::Label(std::string name, int row, int column, int width, int height, std::string caption)
    : Control(std::move(name), row, column, width, height) {
  SetCaption(std::move(caption));
}

void Label::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  const std::uint8_t attribute = AttributeOf(FillOnSurface(canvas, scheme));
  const int top = ScreenRow();
  const int left = ScreenColumn();
  const std::vector<std::string> lines = WrapText(Caption(), Width());
  for (int i = 0; i < Height() && i < static_cast<int>(lines.size()); ++i) {
    canvas.Put(top + i, left, lines[static_cast<std::size_t>(i)], attribute);
  }
}

}  // namespace qor::toolkit
