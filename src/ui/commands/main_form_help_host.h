/*
 * Passes the help's requests to the main form's view one for one, so the help needs no knowledge
 * of the form itself; the view is only borrowed and must outlive this object.
 */
#pragma once
// The main form as the help sees it.
#include <string_view>

#include "help/help_form_host.h"
#include "ui/main_form/main_form_view.h"

namespace qor {

class MainFormHelpHost : public HelpFormHost {
 public:
  explicit MainFormHelpHost(MainFormView& view) : view_(view) {}
  bool FormVisible() const override { return view_.Visible(); }
  void HideForm() override { view_.Hide(); }
  void ShowForm() override { view_.Show(); }
  void SetHelpLine(std::string_view text) override { view_.SetHelpLine(text); }
  void FocusNeutral() override { view_.SetFocus("cmdnull"); }

 private:
  MainFormView& view_;
};

}  // namespace qor
