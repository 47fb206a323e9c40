#pragma once
// A caption on a form: text only, wrapped over its rows, never focused.
// A click raises the click event (labels that give help when clicked).
// The caption is shown as it stands: "&" marks no access key here.
#include "ui/toolkit/control.h"

namespace qor::toolkit {

class Label : public Control {
 public:
  Label(std::string name, int row, int column, int width, int height, std::string caption);
  void Draw(Canvas& canvas, const ColorScheme& scheme) const override;
  char AccessKey() const override { return 0; }
};

}  // namespace qor::toolkit
