/*
 * Edits build a new text and pass it to Replace, which stores it, places the caret, scrolls and
 * raises the change event in that order, so a handler sees the finished state. Cursor moves go
 * through MoveCaret, which also ends the selection. After either, the caret lies within the text
 * and within the shown part.
 */
#include "ui/toolkit/text_box.h"

#include <algorithm>

namespace qor::toolkit {

TextBox::TextBox(std::string name, int row, int column, int width, std::string text)
    : Control(std::move(name), row, column, width, 1) {
  // The base setter is used so that the initial text raises no change event.
  Control::SetText(std::move(text));
  caret_ = Text().size();
  ScrollToCaret();
}

void TextBox::SetText(std::string text) {
  all_selected_ = false;
  // The length is taken before the text is moved away.
  const std::size_t caret = text.size();
  Replace(std::move(text), caret);
}

void TextBox::Replace(std::string text, std::size_t caret) {
  const bool changed = text != Text();
  Control::SetText(std::move(text));
  caret_ = std::min(caret, Text().size());
  ScrollToCaret();
  if (changed) RaiseChange();
}

void TextBox::MoveCaret(std::size_t caret) {
  all_selected_ = false;
  caret_ = std::min(caret, Text().size());
  ScrollToCaret();
}

void TextBox::ScrollToCaret() {
  const std::size_t width = static_cast<std::size_t>(std::max(Width(), 1));
  if (caret_ < scroll_) scroll_ = caret_;
  // Scrolls just far enough to put the caret in the last cell: with width 10, scroll 0 and caret
  // 10, the scroll becomes 1. A caret after the last character needs a cell too.
  if (caret_ >= scroll_ + width) scroll_ = caret_ - width + 1;
}

bool TextBox::HandleKey(const Key& key) {
  std::string text = Text();
  switch (key.kind) {
    case KeyKind::Character:
      if (key.ch < 32) return false;
      // The selection is emptied before the length check, so a full field can still be typed over.
      if (all_selected_) {
        all_selected_ = false;
        text.clear();
        caret_ = 0;
      }
      // The key counts as handled although nothing is inserted.
      if (max_length_ != 0 && text.size() >= max_length_) return true;
      text.insert(caret_, 1, static_cast<char>(key.ch));
      Replace(std::move(text), caret_ + 1);
      return true;
    case KeyKind::Backspace:
    case KeyKind::Delete:
      if (all_selected_) {
        all_selected_ = false;
        // The selection is always the whole text, so either key empties the field.
        Replace({}, 0);
      } else if (key.kind == KeyKind::Backspace && caret_ > 0) {
        text.erase(caret_ - 1, 1);
        Replace(std::move(text), caret_ - 1);
      } else if (key.kind == KeyKind::Delete && caret_ < text.size()) {
        text.erase(caret_, 1);
        Replace(std::move(text), caret_);
      }
      return true;
    case KeyKind::Left:
      MoveCaret(caret_ > 0 ? caret_ - 1 : 0);
      return true;
    case KeyKind::Right:
      // MoveCaret stops at the end of the text, so no check is needed here.
      MoveCaret(caret_ + 1);
      return true;
    case KeyKind::Home:
      MoveCaret(0);
      return true;
    case KeyKind::End:
      MoveCaret(text.size());
      return true;
    default:
      return false;
  }
}

void TextBox::HandleMouse(int, int column) {
  // The column is relative to the field; adding the scroll turns it into a place in the text.
  MoveCaret(scroll_ + static_cast<std::size_t>(std::max(column, 0)));
  RaiseClick();
}

void TextBox::FocusChanged(bool has_focus) {
  if (has_focus && select_all_on_focus_) {
    caret_ = Text().size();
    ScrollToCaret();
    // An empty text is never marked as selected.
    all_selected_ = !Text().empty();
  } else if (!has_focus) {
    all_selected_ = false;
  }
}

void TextBox::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  const ColorPair colors = ColorsOr(scheme.edit, scheme);
  const int top = ScreenRow();
  const int left = ScreenColumn();
  canvas.Fill(top, left, Width(), Height(), ' ', AttributeOf(colors));
  // substr throws when its start lies beyond the end of the text, so the start is checked first.
  const std::string shown = scroll_ < Text().size()
                                ? Text().substr(scroll_, static_cast<std::size_t>(Width()))
                                : std::string();
  const ColorPair text_colors = all_selected_ && HasFocus() ? scheme.selected_text : colors;
  canvas.Put(top, left, shown, AttributeOf(text_colors));
}

std::optional<std::pair<int, int>> TextBox::CaretCell() const {
  // ScrollToCaret keeps the scroll at or below the caret, so this unsigned difference does not
  // wrap.
  return std::make_pair(ScreenRow(), ScreenColumn() + static_cast<int>(caret_ - scroll_));
}

}  // namespace qor::toolkit
