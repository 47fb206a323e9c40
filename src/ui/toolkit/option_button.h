#pragma once
// An option button, one of a group: the option buttons that share a
// container (a frame, or the form itself). Exactly one of a group is
// chosen: choosing one (value 1) clears the others. "(*)" marks the chosen
// button, "( )" the others, followed by the caption when the button is
// wider than the mark.
//
// Tab stops only at the chosen button of a group (at every button while
// none is chosen); the arrow keys move the choice to the previous or next
// usable button of the group, which takes the focus and is clicked. Space,
// the access key or a click choose the button and raise the click event;
// setting the value from code raises nothing.
#include <vector>

#include "ui/toolkit/control.h"

namespace qor::toolkit {

class OptionButton : public Control {
 public:
  OptionButton(std::string name, int row, int column, int width, std::string caption = {});
  bool CanFocus() const override { return true; }
  bool IsTabTarget() const override;
  void SetValue(int value) override;
  void Draw(Canvas& canvas, const ColorScheme& scheme) const override;
  bool HandleKey(const Key& key) override;
  void Activate() override;
  // On the mark.
  std::optional<std::pair<int, int>> CaretCell() const override {
    return std::make_pair(ScreenRow(), ScreenColumn() + 1);
  }
  bool Chosen() const { return Value() != 0; }

  // The buttons of this button's group, in the order they were added.
  std::vector<OptionButton*> Group() const;
};

}  // namespace qor::toolkit
