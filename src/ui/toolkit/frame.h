#pragma once
// A frame: a bordered rectangle with its caption in the top border, which
// holds other controls (SetContainer). Its children are placed relative to
// the cell inside its top-left corner, share its visibility and enabled
// state, and its option buttons form one group. Drawn in its own colours,
// so a frame drawn in one colour on the same background shows no border.
#include "ui/toolkit/control.h"

namespace qor::toolkit {

class Frame : public Control {
 public:
  Frame(std::string name, int row, int column, int width, int height, std::string caption = {});
  int ChildOffset() const override { return 1; }
  char AccessKey() const override { return 0; }
  void Draw(Canvas& canvas, const ColorScheme& scheme) const override;
  // Without a border the frame is only its background (its caption too is
  // not drawn); its children stay where they are.
  void SetBorderVisible(bool visible) { border_visible_ = visible; }
  bool BorderVisible() const { return border_visible_; }

 private:
  bool border_visible_ = true;
};

}  // namespace qor::toolkit
