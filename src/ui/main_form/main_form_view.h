#pragma once
// What the form's commands and the help may do to the main form while it is
// up. The main form implements this; the commands (ui/commands) and the help
// (help/) are written against it and never see the toolkit's controls.
//
// Controls are named by their form names ("txtfilename", "cmdnull",
// "lblcurrentcmd"). "lbldefaultvalues" always means element 1 of its label
// array. A name the form does not have is ignored (reads give "").
//
// The values of the check boxes and option buttons live in the
// `FormControls` record (options/form_controls.h), which the form shares
// with `FormOptionBinding`: a command that changes the record (through
// `ApplyOptionString`) calls `ControlsChanged` so the form shows the new
// values. `FormCommand`, `ViewOnly` and `LanguageIndex` are run state
// (`RunState`, with the `FormCommandCode`s), read and written there directly.
#include <string>
#include <string_view>

#include "common/run_state.h"

namespace qor {

// What a showing of the form leaves behind for the request loop besides
// `FormCommand` and the request texts (`FormRequestTexts`, commands header):
// the program owns it. The load procedure sets `ScreenLinesLimit`, which the
// DIR command uses after the form is gone.
struct MainFormState {
  int ScreenLinesLimit = 25;
};

class MainFormView {
 public:
  virtual ~MainFormView() = default;

  // --- showing -------------------------------------------------------------
  // Hides the form. When the handler that runs returns with the form still
  // hidden, the form's modal display ends and the request loop gets
  // `FormCommand` (Format/View confirmed, Quit confirmed, DIR).
  virtual void Hide() = 0;
  // Shows the form again (after help screens, the shell) and draws it.
  virtual void Show() = 0;
  virtual bool Visible() const = 0;
  // Draws the whole form again now (after the terminal was handed to a
  // shell, or a screen covered it).
  virtual void Redraw() = 0;

  // --- controls ------------------------------------------------------------
  // Moves the focus; its got-focus handler runs (help line texts). Does
  // nothing for a control that cannot take the focus now (hidden, disabled).
  virtual void SetFocus(std::string_view control) = 0;
  // The text of a text box ("txtfilename", "txtindentation"); setting it
  // raises its change handler (the current command follows).
  virtual std::string Text(std::string_view control) const = 0;
  virtual void SetText(std::string_view control, std::string_view text) = 0;
  // The caption of a label or button ("lblcurrentcmd", "lbldefaultvalues",
  // "lblinlinecmd", "lblovrcmd").
  virtual std::string Caption(std::string_view control) const = 0;
  virtual void SetCaption(std::string_view control, std::string_view text) = 0;
  // The caption of `lblhelpline`.
  virtual void SetHelpLine(std::string_view text) = 0;

  // --- form procedures -------------------------------------------------------
  // `lblassigned` shows the name of `LanguageIndex` ("Undefined" for 0 or an
  // empty name, which also sets the index back to 0).
  virtual void ShowAssignedLanguage() = 0;
  // `lblcurrentcmd` = file text, indentation text, `FormOptionString` and
  // the language suffix; an empty file field also empties `lblinlinecmd`.
  virtual void RefreshCurrentCommand() = 0;
  // The check boxes and option buttons take their values from the
  // `FormControls` record again (after `ApplyOptionString`).
  virtual void ControlsChanged() = 0;
  // Makes `lbllanguage`, `cmdlanguage` and `lblassigned` visible (or hides
  // them).
  virtual void SetLanguageControlsVisible(bool visible) = 0;
  // The tallest text mode the display accepted when the form was loaded:
  // 25, 43 or 50 rows.
  virtual int ScreenLinesLimit() const = 0;
};

}  // namespace qor
