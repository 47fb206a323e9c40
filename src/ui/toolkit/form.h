#pragma once
// A form: a rectangle of the screen that owns its controls, keeps the focus
// and runs modally.
//
// Keys reach a running form in a fixed order:
//   1. end of input: the end-of-input handler, or the default button; the
//      modal run then ends in any case, so no script can leave it waiting;
//   2. a mouse click: the control under it takes the focus (if it can) and
//      is clicked;
//   3. Tab and Shift-Tab: the focus moves along the tab order;
//   4. Alt and a letter: the control with that access key takes the focus
//      and is pressed;
//   5. the focused control: key-down, key-press (for character keys), the
//      control's own handling, key-up. A key that a handler dropped, or
//      after which the focus moved elsewhere, ends here;
//   6. the form: its key handler, then Enter presses the default button and
//      Esc the cancel button.
//
// The modal run is a nested loop: RunModal draws, waits for a key, routes
// it, and returns when a handler hid the form (Hide or Close) and did not
// show it again before returning. What the form covered is restored then.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/control.h"

namespace qor::toolkit {

class Form {
 public:
  Form(std::string name, int row, int column, int width, int height);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // --- controls ----------------------------------------------------------------
  // Creates a control owned by the form; its tab index is the number of
  // controls before it.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *control;
    Adopt(std::move(control));
    return added;
  }
  // By name, and by index for a control array.
  Control* Find(std::string_view name, int index = -1) const;
  // In the order they were added (which is also the drawing order).
  std::vector<Control*> Controls() const;

  // --- appearance --------------------------------------------------------------
  const std::string& Name() const { return name_; }
  int Row() const { return row_; }
  int Column() const { return column_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // A title bar takes the top row (with the caption centred); a border
  // takes the edge. Either moves the controls' origin one cell in.
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  const std::string& Caption() const { return caption_; }
  void SetTitleBar(bool on) { title_bar_ = on; }
  void SetBorder(bool on) { border_ = on; }
  int InnerRow() const { return row_ + (title_bar_ || border_ ? 1 : 0); }
  int InnerColumn() const { return column_ + (border_ ? 1 : 0); }
  // The form's own colours: its background and what labels on it use.
  void SetColors(ColorPair colors) { colors_ = colors; }
  ColorPair Colors() const { return colors_; }
  // The screen-wide colour settings as this form draws them.
  void SetScheme(const ColorScheme& scheme) { scheme_ = scheme; }
  const ColorScheme& Scheme() const { return scheme_; }

  // --- default and cancel buttons ------------------------------------------------
  void SetDefaultButton(Control* button) { default_button_ = button; }
  void SetCancelButton(Control* button) { cancel_button_ = button; }
  Control* DefaultButton() const { return default_button_; }

  // --- events --------------------------------------------------------------------
  std::function<void()> on_load;  // once, when the form first runs
  // A key that no control used; true when the handler used it.
  std::function<bool(const Key&)> on_key;
  // The key source is exhausted; by default the default button is pressed.
  std::function<void()> on_end_of_input;

  // --- focus ---------------------------------------------------------------------
  Control* Focused() const { return focused_; }
  // False (and nothing changed) when the control cannot take the focus now.
  bool SetFocus(Control& control);
  // To the next (or previous) tab stop in tab-index order.
  void MoveFocus(bool forward);
  // The tab stops Tab would visit now, in order.
  std::vector<Control*> TabOrder() const;
  static bool CanTakeFocus(const Control& control);

  // --- running -------------------------------------------------------------------
  // Shows the form and runs it until it is hidden; returns the result code.
  int RunModal(Console& console);
  void Show();
  void Hide() { shown_ = false; }
  // Hides the form with a result code for RunModal to return.
  void Close(int result) {
    result_ = result;
    Hide();
  }
  void SetResult(int result) { result_ = result; }
  int Result() const { return result_; }
  bool IsShown() const { return shown_; }
  // Routes one key as described above.
  void HandleKey(const Key& key);
  // Redraws the form now (a handler that changed a control while another
  // box is about to cover the screen); does nothing unless running.
  void Refresh();
  void Draw(Console& console);

 private:
  void Adopt(std::unique_ptr<Control> control);
  std::vector<Control*> SortedByTabIndex() const;
  void EndOfInput();
  void Click(int screen_row, int screen_column);
  bool PressAccessKey(char letter);
  bool DeliverToFocused(const Key& key);
  bool PressIfUsable(Control* button);
  void KeepFocusUsable();

  std::string name_;
  int row_;
  int column_;
  int width_;
  int height_;
  std::string caption_;
  bool title_bar_ = false;
  bool border_ = false;
  ColorPair colors_{colour::kBlack, colour::kGrey};
  ColorScheme scheme_;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* focused_ = nullptr;
  Control* default_button_ = nullptr;
  Control* cancel_button_ = nullptr;
  Console* console_ = nullptr;  // while running
  bool loaded_ = false;
  bool shown_ = false;
  int result_ = 0;
};

}  // namespace qor::toolkit
