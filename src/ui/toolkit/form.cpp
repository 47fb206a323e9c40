/*
 * Keeps a form's controls in one owning list and runs a modal loop over them: draw, read a key,
 * route it, until a handler clears shown_. Routing can raise handlers that call back into the
 * form, so focused_ and shown_ are read again after them. The list's order decides drawing and
 * mouse hits, while a stable sort by tab index decides Tab and access keys. RunModal sets console_
 * for its duration, which is what lets Refresh draw.
 */
#include "ui/toolkit/form.h"

#include <algorithm>
#include <cctype>

#include "ui/toolkit/canvas.h"
#include "ui/toolkit/key_codes.h"

namespace qor::toolkit {

Form::Form(std::string name, int row, int column, int width, int height)
    : name_(std::move(name)), row_(row), column_(column), width_(width), height_(height) {}

// The index is taken before the push, so the first control gets 0. A control that cannot hold the
// focus loses its tab stop here.
void Form::Adopt(std::unique_ptr<Control> control) {
  control->form_ = this;
  control->tab_index_ = static_cast<int>(controls_.size());
  if (!control->CanFocus()) control->tab_stop_ = false;
  controls_.push_back(std::move(control));
}

Control* Form::Find(std::string_view name, int index) const {
  for (const auto& control : controls_) {
    if (control->Name() == name && (index < 0 || control->Index() == index)) return control.get();
  }
  return nullptr;
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> all;
  all.reserve(controls_.size());
  for (const auto& control : controls_) all.push_back(control.get());
  return all;
}

std::vector<Control*> Form::SortedByTabIndex() const {
  std::vector<Control*> sorted = Controls();
  std::stable_sort(sorted.begin(), sorted.end(), [](const Control* a, const Control* b) {
    return a->TabIndex() < b->TabIndex();
  });
  return sorted;
}

bool Form::CanTakeFocus(const Control& control) {
  return control.CanFocus() && control.IsShown() && control.IsEnabledInTree();
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (Control* control : SortedByTabIndex()) {
    if (CanTakeFocus(*control) && control->IsTabTarget()) order.push_back(control);
  }
  return order;
}

bool Form::SetFocus(Control& control) {
  if (control.form_ != this || !CanTakeFocus(control)) return false;
  if (focused_ == &control) return true;
  Control* previous = focused_;
  // The pointer moves before either event, so a lost_focus handler already sees the new control as
  // focused and can redirect by calling SetFocus itself. The result is true even then.
  focused_ = &control;
  if (previous != nullptr) {
    previous->FocusChanged(false);
    Control::Raise(previous->on.lost_focus);
  }
  // A lost-focus handler may have sent the focus elsewhere already.
  if (focused_ == &control) {
    control.FocusChanged(true);
    Control::Raise(control.on.got_focus);
  }
  return true;
}

void Form::MoveFocus(bool forward) {
  const std::vector<Control*> sorted = SortedByTabIndex();
  const int count = static_cast<int>(sorted.size());
  if (count == 0) return;
  const auto at = std::find(sorted.begin(), sorted.end(), focused_);
  // With nothing focused the scan starts just outside the list: -1 makes index 0 the first
  // candidate going forward, count makes the last control the first one going back.
  int start = at == sorted.end() ? (forward ? -1 : count) : static_cast<int>(at - sorted.begin());
  const int step = forward ? 1 : -1;
  for (int i = 1; i <= count; ++i) {
    // Adding count keeps the index from going negative, since % keeps the sign: with four
    // controls, going back from 0 gives -1 % 4 = -1, then 3. The last round, i == count, returns
    // to a focused starting control, so a lone tab stop keeps the focus.
    Control* candidate = sorted[static_cast<std::size_t>(((start + step * i) % count + count) % count)];
    if (CanTakeFocus(*candidate) && candidate->IsTabTarget()) {
      SetFocus(*candidate);
      return;
    }
  }
}

void Form::KeepFocusUsable() {
  if (focused_ != nullptr && CanTakeFocus(*focused_)) return;
  MoveFocus(true);
  // MoveFocus leaves focused_ alone when it finds no candidate, so a control that became unusable
  // is cleared here.
  if (focused_ != nullptr && !CanTakeFocus(*focused_)) focused_ = nullptr;
}

int Form::RunModal(Console& console) {
  console_ = &console;
  const std::vector<Cell> covered = console.SaveScreen();
  const int cursor_row = console.CursorRow();
  const int cursor_column = console.CursorColumn();
  shown_ = true;
  if (!loaded_) {
    // Set before the handler runs, so a nested run cannot load twice. The handler may also hide
    // the form, and then the loop below never draws.
    loaded_ = true;
    if (on_load) on_load();
  }
  if (shown_) KeepFocusUsable();
  while (shown_) {
    Draw(console);
    console.Present();
    // Without a timeout a read always brings a key; a console that brings
    // nothing is treated as finished, so the loop cannot spin.
    const std::optional<Key> key = console.ReadKey(std::nullopt);
    HandleKey(key ? *key : Key::Of(KeyKind::EndOfInput));
  }
  console.RestoreScreen(covered);
  console.Locate(cursor_row, cursor_column);
  console.SetCursorVisible(false);
  console_ = nullptr;
  // Whatever Close or SetResult stored last; it is not reset between runs.
  return result_;
}

void Form::Show() {
  shown_ = true;
  Refresh();
}

void Form::Refresh() {
  if (console_ != nullptr && shown_) Draw(*console_);
}

void Form::HandleKey(const Key& key) {
  switch (key.kind) {
    case KeyKind::EndOfInput:
      EndOfInput();
      return;
    case KeyKind::MouseClick:
      Click(key.row - 1, key.column - 1);
      break;
    case KeyKind::Tab:
      MoveFocus(true);
      break;
    case KeyKind::BackTab:
      MoveFocus(false);
      break;
    default:
      // An Alt key that matches no access key goes on to the focused control like other keys.
      if (key.kind == KeyKind::Alt &&
          PressAccessKey(static_cast<char>(std::toupper(key.ch)))) {
        break;
      }
      if (DeliverToFocused(key)) break;
      if (on_key && on_key(key)) break;
      if (key.kind == KeyKind::Enter) {
        PressIfUsable(default_button_);
      } else if (key.kind == KeyKind::Escape) {
        PressIfUsable(cancel_button_);
      }
      break;
  }
  if (shown_) KeepFocusUsable();
}

void Form::EndOfInput() {
  if (on_end_of_input) {
    on_end_of_input();
  } else {
    PressIfUsable(default_button_);
  }
  // Nothing more will come: whatever the handler did, the run ends.
  Hide();
}

void Form::Click(int screen_row, int screen_column) {
  // Backwards through the drawing order, so where controls overlap the one drawn last gets the
  // click. A disabled one swallows it instead of letting it through to what lies beneath.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control& control = **it;
    if (!control.IsShown() || !control.ContainsCell(screen_row, screen_column)) continue;
    if (!control.IsEnabledInTree()) return;
    if (control.CanFocus()) SetFocus(control);
    control.HandleMouse(screen_row - control.ScreenRow(), screen_column - control.ScreenColumn());
    return;
  }
}

bool Form::PressAccessKey(char letter) {
  if (letter == 0) return false;
  for (Control* control : SortedByTabIndex()) {
    // Unlike in Click, a disabled match is passed over, so a letter shared by two controls goes to
    // the first usable one in tab order.
    if (control->AccessKey() != letter || !control->IsShown() || !control->IsEnabledInTree()) {
      continue;
    }
    if (control->CanFocus()) SetFocus(*control);
    control->Activate();
    return true;
  }
  return false;
}

bool Form::DeliverToFocused(const Key& key) {
  Control* target = focused_;
  if (target == nullptr) return false;
  const int key_code = KeyCodeOf(key);
  const int shift = ShiftStateOf(key);
  bool dropped = false;
  if (key_code != 0 && target->on.key_down) {
    int code = key_code;
    target->on.key_down(code, shift);
    // Only zero counts here; another code written by the handler is ignored.
    dropped = code == 0;
  }
  Key effective = key;
  if (!dropped && focused_ == target && target->on.key_press) {
    int character = CharacterCodeOf(key);
    if (character != 0) {
      target->on.key_press(character);
      dropped = character == 0;
      if (!dropped) effective = KeyForCharacterCode(character, key);
    }
  }
  // A handler that moved the focus has dealt with the key.
  bool used = dropped || focused_ != target;
  if (!used) used = target->HandleKey(effective);
  // The key comes up at whichever control holds the focus by then.
  if (key_code != 0 && focused_ != nullptr && focused_->on.key_up) {
    // A fresh copy of the original code, so key_up is raised even for a key that was dropped or
    // changed.
    int code = key_code;
    focused_->on.key_up(code, shift);
  }
  return used;
}

bool Form::PressIfUsable(Control* button) {
  if (button == nullptr || !button->IsShown() || !button->IsEnabledInTree()) return false;
  button->Activate();
  return true;
}

void Form::Draw(Console& console) {
  Canvas canvas(console);
  const std::uint8_t attribute = AttributeOf(colors_);
  canvas.Fill(row_, column_, width_, height_, ' ', attribute);
  if (border_) canvas.Border(row_, column_, width_, height_, attribute);
  if (title_bar_) {
    const std::uint8_t title = AttributeOf(scheme_.title_bar);
    // Painted after the border, so the title bar replaces its top edge. A 10-character caption in
    // a width of 40 starts at column_ + 15.
    canvas.Fill(row_, column_, width_, 1, ' ', title);
    const std::string shown = caption_.substr(0, static_cast<std::size_t>(std::max(width_, 0)));
    canvas.Put(row_, column_ + (width_ - static_cast<int>(shown.size())) / 2, shown, title);
  }
  for (const auto& control : controls_) {
    if (!control->IsShown()) continue;
    // A control in a frame is drawn only inside the frame's border.
    if (const Control* frame = control->Container()) {
      // An offset of 1 in a frame 20 wide and 5 high leaves a clip of 18 by 3, starting one cell
      // in.
      const int inset = frame->ChildOffset();
      canvas.SetClip(frame->ScreenRow() + inset, frame->ScreenColumn() + inset, frame->Width() - 2 * inset,
                     frame->Height() - 2 * inset);
    }
    control->Draw(canvas, scheme_);
    canvas.ClearClip();
  }
  if (focused_ != nullptr) {
    if (const auto caret = focused_->CaretCell()) console.Locate(caret->first + 1, caret->second + 1);
  }
  console.SetCursorVisible(focused_ != nullptr && focused_->TakesTyping());
}

}  // namespace qor::toolkit
