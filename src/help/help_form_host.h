#pragma once
// What the help needs of the main form: hiding it while help screens are up,
// its help line and its neutral button. The form implements this; without a
// form (a run from the command line) `NoFormHost` does nothing.
#include <string_view>

namespace qor {

// The help line the form shows when nothing in particular is explained.
inline constexpr std::string_view kRestingHelpLine = "Use Tab or Shift-Tab or Alt-highlighted Keys";

class HelpFormHost {
 public:
  virtual ~HelpFormHost() = default;
  virtual bool FormVisible() const = 0;
  virtual void HideForm() = 0;
  virtual void ShowForm() = 0;
  virtual void SetHelpLine(std::string_view text) = 0;
  // The focus goes to the form's neutral place (`cmdnull`).
  virtual void FocusNeutral() = 0;
};

class NoFormHost : public HelpFormHost {
 public:
  bool FormVisible() const override { return false; }
  void HideForm() override {}
  void ShowForm() override {}
  void SetHelpLine(std::string_view) override {}
  void FocusNeutral() override {}
};

// Hides the form for its lifetime when it is up, and shows it again at the
// end only when it was this guard that hid it, so nested sequences keep the
// form hidden until the outermost one ends.
class FormHiddenScope {
 public:
  explicit FormHiddenScope(HelpFormHost& host) : host_(host), hid_(host.FormVisible()) {
    if (hid_) host_.HideForm();
  }
  ~FormHiddenScope() {
    if (hid_) host_.ShowForm();
  }
  FormHiddenScope(const FormHiddenScope&) = delete;
  FormHiddenScope& operator=(const FormHiddenScope&) = delete;

 private:
  HelpFormHost& host_;
  bool hid_;
};

}  // namespace qor
