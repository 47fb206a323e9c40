#pragma once
// The main form `entry`: built from its control table, loaded afresh on
// every showing, and run modally until a command hides it with a code in
// `FormCommand`. It owns what lives for one showing: its controls, its
// commands and the help that acts on it.
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "help/help_actions.h"
#include "help/help_tutorial.h"
#include "options/form_controls.h"
#include "options/form_option_binding.h"
#include "options/saved_defaults.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "ui/commands/main_form_commands.h"
#include "ui/commands/main_form_help_host.h"
#include "ui/main_form/main_form_view.h"
#include "ui/main_form/request_file_checks.h"
#include "ui/toolkit/form.h"

namespace qor {

class MainForm : public MainFormView {
 public:
  MainForm(Console& console, DialogPresenter& presenter, Dialogs& dialogs, const FixedTexts& texts,
           RunState& state, RunSettings& settings, const RequestState& request, FormControls& controls,
           FormOptionBinding& binding, MainFormState& form_state, SavedDefaults& defaults,
           RequestFileChecks& checks, HelpService& help, CommandInterpreter& interpreter,
           FormCommandMemory& memory, FormRequestTexts& request_texts);
  ~MainForm() override;
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // Loads the form and shows it modally until a command hides it; the code
  // it left is in `FormCommand`.
  void Run();

  // The toolkit form, for tests that look at controls.
  toolkit::Form& Form() { return form_; }

  // --- MainFormView --------------------------------------------------------------
  void Hide() override;
  void Show() override;
  bool Visible() const override { return form_.IsShown(); }
  void Redraw() override;
  void SetFocus(std::string_view control) override;
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  std::string Caption(std::string_view control) const override;
  void SetCaption(std::string_view control, std::string_view text) override;
  void SetHelpLine(std::string_view text) override;
  void ShowAssignedLanguage() override;
  void RefreshCurrentCommand() override;
  void ControlsChanged() override;
  void SetLanguageControlsVisible(bool visible) override;
  int ScreenLinesLimit() const override { return form_state_.ScreenLinesLimit; }

 private:
  void Build();
  void WireEvents();
  void WireCheckBoxes();
  void WireOptionButtons();
  void WireFileField();
  void WireIndentationField();
  void WireCommands();
  void WireCaptions();
  void Load();
  void ProbeMonitor();
  void ApplyScreenColors();

  toolkit::Control* Find(std::string_view name) const;
  // `BuildOptionString` and the current command that follows it.
  void BuildOptions();
  void FileFieldKey(int& code);
  void IndentationFieldKey(int& code);
  void ValidateFileSpec();
  void CheckBoxClicked(std::string_view name);
  void OtherOptionsMenu();
  void ExplainScrollBar();

  Console& console_;
  DialogPresenter& presenter_;
  Dialogs& dialogs_;
  const FixedTexts& texts_;
  RunState& state_;
  RunSettings& settings_;
  const RequestState& request_;
  FormControls& controls_;
  FormOptionBinding& binding_;
  MainFormState& form_state_;
  SavedDefaults& defaults_;
  RequestFileChecks& checks_;
  FormRequestTexts& request_texts_;

  toolkit::Form form_;
  MainFormHelpHost help_host_;
  HelpActions help_actions_;
  HelpTutorial tutorial_;
  MainFormCommands commands_;

  std::string previous_file_spec_;  // `PreviousFileSpec`
  bool validating_ = false;
};

}  // namespace qor
