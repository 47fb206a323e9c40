#pragma once
// A command button: its caption centred on its middle row, the access key
// (the character after "&") in the scheme's access-key colour. Enter or
// Space while it has the focus, its access key, or a click press it: the
// click event. The focused button is marked with pointers at both ends and,
// when it has no colours of its own, drawn in the focused-button colours.
#include "ui/toolkit/control.h"

namespace qor::toolkit {

class CommandButton : public Control {
 public:
  CommandButton(std::string name, int row, int column, int width, int height, std::string caption);
  bool CanFocus() const override { return true; }
  void Draw(Canvas& canvas, const ColorScheme& scheme) const override;
  bool HandleKey(const Key& key) override;
  std::optional<std::pair<int, int>> CaretCell() const override;
};

}  // namespace qor::toolkit
