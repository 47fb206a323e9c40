/*
 * The behaviour controls share is worked out by walking up from a control through its containers
 * to the form: screen position, visibility, enabled state and the colours beneath it. Nothing of
 * this is cached here, so moving, hiding or disabling a container takes effect on its contents at
 * the next call. Focus is kept by the form, and a control without a form has none and cannot take
 * it.
 */
#include "ui/toolkit/control.h"

#include "ui/toolkit/access_key.h"
#include "ui/toolkit/form.h"

namespace qor::toolkit {

Control::Control(std::string name, int row, int column, int width, int height)
    : name_(std::move(name)), row_(row), column_(column), width_(width), height_(height) {}

void Control::Move(int row, int column, int width, int height) {
  row_ = row;
  column_ = column;
  width_ = width;
  height_ = height;
}

int Control::ScreenRow() const {
  // In a container at screen row 5 with a child offset of 1, a control at row 2 lands on screen
  // row 8. Without a container the form's inner area is the origin, and without a form the place
  // counts from 0.
  if (container_ != nullptr) return container_->ScreenRow() + container_->ChildOffset() + row_;
  return (form_ != nullptr ? form_->InnerRow() : 0) + row_;
}

int Control::ScreenColumn() const {
  if (container_ != nullptr) {
    return container_->ScreenColumn() + container_->ChildOffset() + column_;
  }
  return (form_ != nullptr ? form_->InnerColumn() : 0) + column_;
}

bool Control::ContainsCell(int screen_row, int screen_column) const {
  const int top = ScreenRow();
  const int left = ScreenColumn();
  return screen_row >= top && screen_row < top + height_ && screen_column >= left &&
         screen_column < left + width_;
}

bool Control::IsShown() const {
  return visible_ && (container_ == nullptr || container_->IsShown());
}

// One disabled container disables everything inside it, whatever the inner controls' own flags
// say.
bool Control::IsEnabledInTree() const {
  return enabled_ && (container_ == nullptr || container_->IsEnabledInTree());
}

bool Control::HasFocus() const { return form_ != nullptr && form_->Focused() == this; }

char Control::AccessKey() const { return AccessKeyOf(caption_); }

bool Control::SetFocus() { return form_ != nullptr && form_->SetFocus(*this); }

ColorPair Control::ColorsOr(ColorPair fallback, const ColorScheme& scheme) const {
  ColorPair colors{foreground_ == kDefaultColor ? fallback.foreground : foreground_,
                   background_ == kDefaultColor ? fallback.background : background_};
  // The disabled colour wins even over a foreground of the control's own; the background is kept.
  if (!IsEnabledInTree()) colors.foreground = scheme.disabled_foreground;
  return colors;
}

ColorPair Control::SurfaceColors() const {
  if (container_ != nullptr) {
    // Foreground and background are resolved separately, so a container that sets just its
    // background still passes on the foreground from further out. The control's own colours play
    // no part here; ColorsOr lays them over the result.
    const ColorPair below = container_->SurfaceColors();
    return {container_->foreground_ == kDefaultColor ? below.foreground : container_->foreground_,
            container_->background_ == kDefaultColor ? below.background : container_->background_};
  }
  return form_ != nullptr ? form_->Colors() : ColorPair{};
}

ColorPair Control::FillOnSurface(Canvas& canvas, const ColorScheme& scheme) const {
  const ColorPair colors = ColorsOr(SurfaceColors(), scheme);
  canvas.Fill(ScreenRow(), ScreenColumn(), width_, height_, ' ', AttributeOf(colors));
  return colors;
}

void Control::DrawMarkAndCaption(Canvas& canvas, const ColorScheme& scheme,
                                 std::string_view mark) const {
  const ColorPair colors = ColorsOr(SurfaceColors(), scheme);
  const std::uint8_t attribute = AttributeOf(colors);
  const int top = ScreenRow();
  const int left = ScreenColumn();
  canvas.Fill(top, left, width_, 1, ' ', attribute);
  canvas.Put(top, left, mark, attribute);
  // The caption starts at the fifth cell, which leaves a blank after a three-character mark such
  // as "[X]". At a width of 4 or less no cell is left for it and the mark stands alone.
  if (!caption_.empty() && width_ > 4) {
    DrawCaption(canvas, top, left + 4, caption_, attribute,
                AttributeOf({scheme.access_key_foreground, colors.background}));
  }
}

}  // namespace qor::toolkit
