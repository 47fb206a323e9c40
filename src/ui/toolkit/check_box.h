#pragma once
// A check box: "[X]" when its value is 1, "[ ]" when 0, followed by its
// caption when it is wider than the mark. Space, its access key or a click
// toggle it and then raise the click event; setting the value from code
// raises nothing.
#include "ui/toolkit/control.h"

namespace qor::toolkit {

class CheckBox : public Control {
 public:
  CheckBox(std::string name, int row, int column, int width, std::string caption = {});
  bool CanFocus() const override { return true; }
  void Draw(Canvas& canvas, const ColorScheme& scheme) const override;
  bool HandleKey(const Key& key) override;
  void Activate() override;
  // On the mark.
  std::optional<std::pair<int, int>> CaretCell() const override {
    return std::make_pair(ScreenRow(), ScreenColumn() + 1);
  }
  bool Checked() const { return Value() == 1; }
};

}  // namespace qor::toolkit
