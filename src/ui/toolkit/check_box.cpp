/*
 * Toggling by key runs through Activate, which stores the new value before it raises the click, so
 * a click handler already reads the new state.
 */
#include "ui/toolkit/check_box.h"

namespace qor::toolkit {

CheckBox::CheckBox(std::string name, int row, int column, int width, std::string caption)
    : Control(std::move(name), row, column, width, 1) {
  SetCaption(std::move(caption));
}

void CheckBox::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  DrawMarkAndCaption(canvas, scheme, Checked() ? "[X]" : "[ ]");
}

bool CheckBox::HandleKey(const Key& key) {
  if (!key.IsChar(' ')) return false;
  Activate();
  return true;
}

void CheckBox::Activate() {
  // A value other than 1 counts as unchecked and becomes 1.
  SetValue(Checked() ? 0 : 1);
  RaiseClick();
}

}  // namespace qor::toolkit
