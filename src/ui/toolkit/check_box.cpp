#include "ui/toolkit/check_box.h"

#include "ui/toolkit/access_key.h"

namespace qor::toolkit {

CheckBox::CheckBox(std::string name, int row, int column, int width, std::string caption)
    : Control(std::move(name), row, column, width, 1) {
  SetCaption(std::move(caption));
}

void CheckBox::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  const ColorPair colors = ColorsOr(SurfaceColors(), scheme);
  const std::uint8_t attribute = AttributeOf(colors);
  const int top = ScreenRow();
  const int left = ScreenColumn();
  canvas.Fill(top, left, Width(), 1, ' ', attribute);
  canvas.Put(top, left, Checked() ? "[X]" : "[ ]", attribute);
  if (!Caption().empty() && Width() > 4) {
    DrawCaption(canvas, top, left + 4, Caption(), attribute,
                AttributeOf({scheme.access_key_foreground, colors.background}));
  }
}

bool CheckBox::HandleKey(const Key& key) {
  if (!key.IsChar(' ')) return false;
  Activate();
  return true;
}

void CheckBox::Activate() {
  SetValue(Checked() ? 0 : 1);
  RaiseClick();
}

}  // namespace qor::toolkit
