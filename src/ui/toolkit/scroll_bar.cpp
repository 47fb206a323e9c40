/*
 * Keys and clicks are turned into a new value and handed to SetValue, which alone clamps it and
 * raises the change event. Drawing and mouse handling both take the thumb's place from
 * ThumbColumn, so a click is judged against the thumb as drawn.
 */
#include "ui/toolkit/scroll_bar.h"

#include <algorithm>

namespace qor::toolkit {

HScrollBar::HScrollBar(std::string name, int row, int column, int width)
    : Control(std::move(name), row, column, width, 1) {}

void HScrollBar::SetValue(int value) {
  const int clamped = std::clamp(value, minimum_, std::max(minimum_, maximum_));
  // Pressing on at either end clamps to the same value and raises nothing.
  if (clamped == Value()) return;
  Control::SetValue(clamped);
  RaiseChange();
}

// A maximum below the minimum is raised to it, which keeps the bounds valid for the clamp. The
// value is pulled into the new range through the base setter, so no change event is raised here.
void HScrollBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  Control::SetValue(std::clamp(Value(), minimum_, maximum_));
}

void HScrollBar::SetChanges(int small_change, int large_change) {
  small_change_ = small_change;
  large_change_ = large_change;
}

int HScrollBar::ThumbColumn() const {
  const int track = Width() - 2;
  // An empty range would divide by zero below, and a track of one cell has just one place.
  if (track <= 1 || maximum_ == minimum_) return 1;
  // With width 12 and range 0 to 100 the track has 10 cells: value 50 gives 1 + 50 * 9 / 100 = 5,
  // and 100 gives 10, the last cell before the arrow.
  return 1 + (Value() - minimum_) * (track - 1) / (maximum_ - minimum_);
}

void HScrollBar::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  const std::uint8_t attribute = AttributeOf(ColorsOr(scheme.scroll_bar, scheme));
  const int top = ScreenRow();
  const int left = ScreenColumn();
  // Two arrows and a thumb need three cells.
  if (Width() < 3) {
    canvas.Fill(top, left, Width(), 1, glyph::kLightShade, attribute);
    return;
  }
  canvas.Fill(top, left + 1, Width() - 2, 1, glyph::kLightShade, attribute);
  canvas.PutChar(top, left, glyph::kArrowLeft, attribute);
  canvas.PutChar(top, left + Width() - 1, glyph::kArrowRight, attribute);
  canvas.PutChar(top, left + ThumbColumn(), glyph::kFullBlock, attribute);
}

bool HScrollBar::HandleKey(const Key& key) {
  switch (key.kind) {
    case KeyKind::Left:
    case KeyKind::Up: SetValue(Value() - small_change_); return true;
    case KeyKind::Right:
    case KeyKind::Down: SetValue(Value() + small_change_); return true;
    case KeyKind::PageUp: SetValue(Value() - large_change_); return true;
    case KeyKind::PageDown: SetValue(Value() + large_change_); return true;
    case KeyKind::Home: SetValue(minimum_); return true;
    case KeyKind::End: SetValue(maximum_); return true;
    default: return false;
  }
}

void HScrollBar::HandleMouse(int, int column) {
  if (column <= 0) {
    SetValue(Value() - small_change_);
  } else if (column >= Width() - 1) {
    SetValue(Value() + small_change_);
  } else if (column < ThumbColumn()) {
    // A click on the thumb itself matches no branch and changes nothing.
    SetValue(Value() - large_change_);
  } else if (column > ThumbColumn()) {
    SetValue(Value() + large_change_);
  }
}

}  // namespace qor::toolkit
