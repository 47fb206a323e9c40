/*
 * Draws a button from its focus, enabled state and colours, and turns Enter and Space into a call
 * of Activate. Draw and CaretCell each work out the centring of the visible caption, so a change
 * to one must be made in the other to keep the caret on the first letter.
 */
#include "ui/toolkit/command_button.h"

#include <algorithm>

#include "ui/toolkit/access_key.h"

namespace qor::toolkit {

CommandButton::CommandButton(std::string name, int row, int column, int width, int height,
                             std::string caption)
    : Control(std::move(name), row, column, width, height) {
  SetCaption(std::move(caption));
}

void CommandButton::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  const bool focused = HasFocus();
  const ColorPair base = focused && !HasOwnColors() ? scheme.focused_button : scheme.button;
  const ColorPair colors = ColorsOr(base, scheme);
  const std::uint8_t attribute = AttributeOf(colors);
  const int top = ScreenRow();
  const int left = ScreenColumn();
  canvas.Fill(top, left, Width(), Height(), ' ', attribute);

  const int row = top + Height() / 2;
  const int length = static_cast<int>(VisibleCaption(Caption()).size());
  // The length leaves out the access key mark: "&Yes" counts 3, so in a width of 10 it starts 3
  // cells in.
  const int start = left + (Width() - length) / 2;
  // On a disabled button the access key takes the caption's own colour, which ColorsOr has already
  // set to the disabled one, so no letter stands out.
  const int key_foreground = !IsEnabledInTree() ? colors.foreground
                             : focused          ? scheme.focused_access_key_foreground
                                                : scheme.access_key_foreground;
  DrawCaption(canvas, row, start, Caption(), attribute,
              AttributeOf({key_foreground, colors.background}));
  // The pointers need one free cell at each end, otherwise they would overwrite the caption.
  if (focused && Width() >= length + 2) {
    canvas.PutChar(row, left, glyph::kPointerRight, attribute);
    canvas.PutChar(row, left + Width() - 1, glyph::kPointerLeft, attribute);
  }
}

std::optional<std::pair<int, int>> CommandButton::CaretCell() const {
  const int length = static_cast<int>(VisibleCaption(Caption()).size());
  return std::make_pair(ScreenRow() + Height() / 2, ScreenColumn() + std::max(0, (Width() - length) / 2));
}

bool CommandButton::HandleKey(const Key& key) {
  if (key.kind == KeyKind::Enter || key.IsChar(' ')) {
    Activate();
    return true;
  }
  return false;
}

}  // namespace qor::toolkit
