#pragma once
// A single-line edit field. Typing inserts at the cursor; Backspace and Del
// delete before and at it; Left, Right, Home and End move it. The text
// scrolls sideways when it is longer than the field.
//
// With "select all on focus" (input boxes) the whole text is selected when
// the field gets the focus: the first typed key replaces it, Backspace or
// Del clears it, a cursor key just ends the selection.
//
// Every change of the text, typed or set from code, raises the change
// event. Setting the text from code puts the cursor at its end.
#include <cstddef>

#include "ui/toolkit/control.h"

namespace qor::toolkit {

class TextBox : public Control {
 public:
  TextBox(std::string name, int row, int column, int width, std::string text = {});

  void SetText(std::string text) override;
  bool CanFocus() const override { return true; }
  char AccessKey() const override { return 0; }
  void Draw(Canvas& canvas, const ColorScheme& scheme) const override;
  bool HandleKey(const Key& key) override;
  void HandleMouse(int row, int column) override;
  void FocusChanged(bool has_focus) override;
  std::optional<std::pair<int, int>> CaretCell() const override;
  bool TakesTyping() const override { return true; }

  std::size_t CaretPosition() const { return caret_; }
  bool AllSelected() const { return all_selected_; }
  void SetSelectAllOnFocus(bool on) { select_all_on_focus_ = on; }
  // 0 for no limit.
  void SetMaxLength(std::size_t length) { max_length_ = length; }

 private:
  void Replace(std::string text, std::size_t caret);
  void MoveCaret(std::size_t caret);
  void ScrollToCaret();

  std::size_t caret_ = 0;
  std::size_t scroll_ = 0;  // first character shown
  bool all_selected_ = false;
  bool select_all_on_focus_ = false;
  std::size_t max_length_ = 0;
};

}  // namespace qor::toolkit
