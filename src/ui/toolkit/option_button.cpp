/*
 * Option buttons keep no list of their group: Group finds it anew among the owner's controls
 * whenever it is needed. Keys and clicks go through Activate, which sets the value and then raises
 * the click, while SetValue alone is silent.
 */
#include "ui/toolkit/option_button.h"

#include <algorithm>

#include "ui/toolkit/form.h"

namespace qor::toolkit {

OptionButton::OptionButton(std::string name, int row, int column, int width, std::string caption)
    : Control(std::move(name), row, column, width, 1) {
  SetCaption(std::move(caption));
}

std::vector<OptionButton*> OptionButton::Group() const {
  std::vector<OptionButton*> group;
  // A button that is not on a form yet has an empty group, so setting its value touches no other
  // button.
  if (Owner() == nullptr) return group;
  for (Control* control : Owner()->Controls()) {
    auto* option = dynamic_cast<OptionButton*>(control);
    if (option != nullptr && option->Container() == Container()) group.push_back(option);
  }
  return group;
}

bool OptionButton::IsTabTarget() const {
  if (!TabStop()) return false;
  if (Chosen()) return true;
  const std::vector<OptionButton*> group = Group();
  // A chosen button that cannot take the focus does not count; otherwise Tab could not reach the
  // group at all.
  return std::none_of(group.begin(), group.end(), [](const OptionButton* option) {
    return option->Chosen() && Form::CanTakeFocus(*option);
  });
}

void OptionButton::SetValue(int value) {
  Control::SetValue(value != 0 ? 1 : 0);
  // Clearing a button chooses no other, so a group can be left with none chosen.
  if (value == 0) return;
  for (OptionButton* option : Group()) {
    if (option != this) option->Control::SetValue(0);
  }
}

void OptionButton::Draw(Canvas& canvas, const ColorScheme& scheme) const {
  DrawMarkAndCaption(canvas, scheme, Chosen() ? "(*)" : "( )");
}

bool OptionButton::HandleKey(const Key& key) {
  if (key.IsChar(' ')) {
    Activate();
    return true;
  }
  int step = 0;
  if (key.kind == KeyKind::Down || key.kind == KeyKind::Right) step = 1;
  if (key.kind == KeyKind::Up || key.kind == KeyKind::Left) step = -1;
  if (step == 0) return false;
  const std::vector<OptionButton*> group = Group();
  const int count = static_cast<int>(group.size());
  const int at = static_cast<int>(std::find(group.begin(), group.end(), this) - group.begin());
  for (int i = 1; i < count; ++i) {
    // Adding count before the second remainder keeps the index from going negative: from 0 a step
    // of -1 in a group of 3 gives (-1 + 3) % 3 = 2. The loop ends before coming back to this
    // button.
    OptionButton* next = group[static_cast<std::size_t>(((at + step * i) % count + count) % count)];
    if (Form::CanTakeFocus(*next)) {
      next->SetFocus();
      next->Activate();
      break;
    }
  }
  return true;
}

void OptionButton::Activate() {
  SetValue(1);
  RaiseClick();
}

}  // namespace qor::toolkit
