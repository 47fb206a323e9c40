#pragma once
// The base of every control on a form.
//
// A control answers four messages, each with "handled or not" where that
// matters: Draw, HandleKey (a key while it has the focus), Activate (its
// access key or a click: what pressing it means) and FocusChanged. The form
// routes keys in a fixed order (see form.h) and raises the events below.
//
// Placement is in character cells, 0-based, relative to the inner top-left
// cell of the control's container: the form, or a frame it was put in.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/key.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/colors.h"

namespace qor::toolkit {

class Form;

// Event handlers; each is optional.
struct ControlEvents {
  std::function<void()> click;
  std::function<void()> change;
  std::function<void()> got_focus;
  std::function<void()> lost_focus;
  // A key that produces a character (Enter 13, Backspace 8 and Esc 27 too),
  // before the control acts on it: the handler may change the code, or set
  // it to 0 to drop the key.
  std::function<void(int& character_code)> key_press;
  // Every key the focused control is given, first (down) and after the
  // control has acted on it (up). Setting the code to 0 in key_down drops
  // the key. Codes and shift bits are in key_codes.h.
  std::function<void(int& key_code, int shift)> key_down;
  std::function<void(int& key_code, int shift)> key_up;
};

class Control {
 public:
  Control(std::string name, int row, int column, int width, int height);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // --- identity --------------------------------------------------------------
  const std::string& Name() const { return name_; }
  // Position in a control array (optstyle(0..4)); -1 for a lone control.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  Form* Owner() const { return form_; }

  // --- placement -------------------------------------------------------------
  int Row() const { return row_; }
  int Column() const { return column_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int row, int column, int width, int height);
  // Puts the control inside a frame (or back on the form with nullptr).
  void SetContainer(Control* container) { container_ = container; }
  Control* Container() const { return container_; }
  // Absolute screen cell of the top-left corner.
  int ScreenRow() const;
  int ScreenColumn() const;
  bool ContainsCell(int screen_row, int screen_column) const;
  // Where the children of a container start, inside its top-left corner.
  virtual int ChildOffset() const { return 0; }

  // --- properties ------------------------------------------------------------
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  const std::string& Text() const { return text_; }
  // Text boxes raise the change event when the text changes.
  virtual void SetText(std::string text) { text_ = std::move(text); }
  int Value() const { return value_; }
  // Setting a value from code raises no click event.
  virtual void SetValue(int value) { value_ = value; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop) { tab_stop_ = tab_stop; }
  int TabIndex() const { return tab_index_; }
  void SetTabIndex(int tab_index) { tab_index_ = tab_index; }

  // Own colours; kDefaultColor takes the colour scheme's.
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  void SetColors(int foreground, int background) {
    foreground_ = foreground;
    background_ = background;
  }
  void SetForeground(int foreground) { foreground_ = foreground; }
  void SetBackground(int background) { background_ = background; }
  bool HasOwnColors() const {
    return foreground_ != kDefaultColor || background_ != kDefaultColor;
  }

  // Visible and enabled along the chain of containers.
  bool IsShown() const;
  bool IsEnabledInTree() const;
  bool HasFocus() const;

  // --- events ----------------------------------------------------------------
  ControlEvents on;
  void RaiseClick() { Raise(on.click); }
  void RaiseChange() { Raise(on.change); }

  // --- messages ----------------------------------------------------------------
  // Whether the control can hold the focus at all (labels and frames cannot).
  virtual bool CanFocus() const { return false; }
  // Whether Tab stops here; option buttons stop only at their group's choice.
  virtual bool IsTabTarget() const { return tab_stop_; }
  virtual void Draw(Canvas& canvas, const ColorScheme& scheme) const = 0;
  // A key while the control has the focus; true when it was used.
  virtual bool HandleKey(const Key&) { return false; }
  // The access key in upper case, 0 for none; by default from the caption.
  virtual char AccessKey() const;
  // What pressing the control means: its access key, a click, Space on a
  // button. By default only the click event.
  virtual void Activate() { RaiseClick(); }
  // A mouse click at a cell relative to the control's corner.
  virtual void HandleMouse(int, int) { Activate(); }
  virtual void FocusChanged(bool) {}
  // The screen cell for the cursor while focused, if the control shows one.
  virtual std::optional<std::pair<int, int>> CaretCell() const { return std::nullopt; }
  // TRUE for a control that takes typing: the cursor shows while it has
  // the focus, and is hidden everywhere else.
  virtual bool TakesTyping() const { return false; }

  // Asks the owning form to move the focus here.
  bool SetFocus();

 protected:
  // Own colours where set, the given ones where not; disabled controls
  // take the scheme's disabled foreground.
  ColorPair ColorsOr(ColorPair fallback, const ColorScheme& scheme) const;
  // The colours of the form (or frame) the control stands on.
  ColorPair SurfaceColors() const;
  // Blanks the control's rectangle in its own colours over its surface's;
  // gives those colours.
  ColorPair FillOnSurface(Canvas& canvas, const ColorScheme& scheme) const;
  // A one-line choice (check box, option button): the mark, then the
  // caption with its access key when the control is wider than the mark.
  void DrawMarkAndCaption(Canvas& canvas, const ColorScheme& scheme, std::string_view mark) const;

 private:
  friend class Form;
  static void Raise(const std::function<void()>& handler) {
    if (handler) handler();
  }

  std::string name_;
  int index_ = -1;
  int row_;
  int column_;
  int width_;
  int height_;
  std::string caption_;
  std::string text_;
  int value_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  bool tab_stop_ = true;
  int tab_index_ = 0;
  int foreground_ = kDefaultColor;
  int background_ = kDefaultColor;
  Control* container_ = nullptr;
  Form* form_ = nullptr;
};

}  // namespace qor::toolkit
