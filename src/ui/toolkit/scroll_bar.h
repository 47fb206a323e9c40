#pragma once
// A horizontal scroll bar: arrows at both ends, a track and a thumb at the
// value's place between the minimum and the maximum. Left and Right move
// the value by the small change, Page Up and Page Down by the large one,
// Home and End to the ends; a click on an arrow moves it by the small
// change, on the track by the large one towards the click. Every change of
// the value raises the change event.
#include "ui/toolkit/control.h"

namespace qor::toolkit {

class HScrollBar : public Control {
 public:
  HScrollBar(std::string name, int row, int column, int width);
  bool CanFocus() const override { return true; }
  char AccessKey() const override { return 0; }
  void SetValue(int value) override;
  void SetRange(int minimum, int maximum);
  void SetChanges(int small_change, int large_change);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  void Draw(Canvas& canvas, const ColorScheme& scheme) const override;
  bool HandleKey(const Key& key) override;
  void HandleMouse(int row, int column) override;

 private:
  int ThumbColumn() const;

  int minimum_ = 0;
  int maximum_ = 100;
  int small_change_ = 1;
  int large_change_ = 10;
};

}  // namespace qor::toolkit
