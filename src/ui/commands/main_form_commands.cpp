/*
 * Carries out the buttons of the main form against the view, the option controls and the run
 * state. A command that leaves the form stores a code in FormCommand and hides the view, and
 * Format also fills the request texts. Options travel as a string: the binding applies one to the
 * controls, the view is told of the change, and the string is built again from the controls.
 * FormOptionString must therefore be rebuilt before it is read, as Format and Save do. Questions
 * go through one helper that takes nothing but Yes as consent.
 */
#include "ui/commands/main_form_commands.h"

#include "common/basic_text.h"
#include "help/help_keys.h"
#include "options/language_suffix.h"

namespace qor {

namespace {

// Many commands move the focus here, so that a further key press does not land on the button just
// used.
constexpr std::string_view kNeutral = "cmdnull";
constexpr std::string_view kYesNoHelpLine =
    "Use Alt-Y or Alt-N: Tabs for Control with Spacebar/Enter to Select.";
constexpr std::string_view kPressEnterHelpLine = "Press Enter or Spacebar";
constexpr std::string_view kOopsTitle = "Opps!";
// This label is also where Default reads the saved options from, so Save and Erase must keep it in
// step with what is stored.
constexpr std::string_view kDefaultsLine = "lbldefaultvalues";
constexpr std::string_view kInlineLine = "lblinlinecmd";
constexpr std::string_view kCurrentLine = "lblcurrentcmd";
constexpr std::string_view kFileField = "txtfilename";
constexpr std::string_view kIndentField = "txtindentation";
// Index 0 stands for no assigned language, so the choice runs through twelve states, 0 to 11.
constexpr int kLastLanguage = 11;

// The text from the first "/" on, or nothing when there is none.
std::string_view FromFirstSlash(std::string_view text) {
  // "LIST.BAS /A /C" gives "/A /C". The result points into `text`, which must outlive it.
  const auto slash = text.find('/');
  return slash == std::string_view::npos ? std::string_view{} : text.substr(slash);
}

}  // namespace

void MainFormCommands::Oops(std::string_view text) {
  console_.Bell();
  dialogs_.Message(text, kMessageOk, kOopsTitle);
}

// An answer other than Yes counts as a refusal. `kind` selects the buttons and, in its DefaultNo
// form, makes No the preset one.
bool MainFormCommands::AskYesNo(std::string_view text, std::string_view title, MessageKind kind) {
  return dialogs_.Message(text, kind, title) == kAnswerYes;
}

// Collects the request, rebuilds the options and asks about the command as the form shows it. Yes
// hides the form with the run code left in place; No records the refusal and the form stays up.
void MainFormCommands::Format() {
  view_.SetFocus(kNeutral);
  state_.FormCommand = kFormRunRequest;
  request_.file_text = view_.Text(kFileField);
  request_.indent_text = view_.Text(kIndentField);
  if (request_.file_text.empty()) {
    help_.ShowHelpScreen(help::command_keys::kNoFileName);
    return;
  }
  // Without an assigned language the run can only be a view.
  if (state_.LanguageIndex == 0 && !state_.ViewOnly) {
    help_.ShowHelpScreen(help::command_keys::kNoLanguage);
    // Set before the question is built, so the question already says "View" and the user agrees to
    // what will happen.
    state_.ViewOnly = true;
  }
  // The question quotes the current-command label, which may still hold the raw text that Inline
  // put there; rebuilding and refreshing first makes label and request agree with the controls.
  binding_.BuildOptionString();
  view_.RefreshCurrentCommand();
  request_.option_text = controls_.FormOptionString;

  const std::string& crlf = texts_.CrLf;
  const std::string question = std::string("  ") + (state_.ViewOnly ? " View" : "Format") +
                               " Command Requested" + crlf + crlf + "Is this the desired command?" +
                               crlf + crlf + view_.Caption(kCurrentLine) + crlf + crlf;
  if (AskYesNo(question, "Comfirm", kMessageYesNo)) {
    view_.Hide();
  } else {
    // Cleared so that a declined View does not turn the next Format into a view.
    state_.ViewOnly = false;
    state_.FormCommand = kFormCommandDeclined;
  }
}

// Differs from Format by this flag alone, which also skips the warning about a missing language.
void MainFormCommands::View() {
  state_.ViewOnly = true;
  Format();
}

// Nothing is changed before the answer, so declining leaves the form as it was. The form is hidden
// before the goodbye page is shown.
void MainFormCommands::Quit() {
  if (!AskYesNo("Exit " + texts_.ProgramName + " Program", texts_.ConfirmTitle, kMessageYesNo)) return;
  state_.FormCommand = kFormQuit;
  view_.Hide();
  std::string key(help::command_keys::kGoodbye);
  help_.ShowHelpPage(key);
}

// Leaves the code and hides the form; the menu and the listing are the work of DirCommand, which
// needs the form gone because it clears the screen.
void MainFormCommands::Dir() {
  state_.FormCommand = kFormDirectory;
  view_.SetFocus(kNeutral);
  view_.Hide();
}

// The form is away just while the two pages are shown, one after the other, and then comes back by
// itself.
void MainFormCommands::Batch() {
  state_.FormCommand = kFormBatchHelp;
  view_.Hide();
  for (std::string_view page : {help::command_keys::kBatchFirst, help::command_keys::kBatchSecond}) {
    std::string key(page);
    help_.ShowHelpPage(key);
  }
  view_.Show();
  view_.SetFocus(kNeutral);
}

void MainFormCommands::Help() { tutorial_.Run(); }

// Shows the maker's box and then asks two independent questions, both preset to No; the second
// comes whatever the answer to the first.
void MainFormCommands::About() {
  view_.SetFocus(kNeutral);
  state_.MessageTitle = texts_.ProgramName + " is a Product of";
  InfoBox maker;
  maker.Start("");
  maker.Add("  " + TrimRight(texts_.ProgramName + " - " + texts_.ProductTitle));
  maker.Add("  " + texts_.VersionText);
  maker.Add("");
  maker.Add("  Written and maintained by");
  maker.Finish("  the QORBASIC developers", dialogs_);

  if (AskYesNo("Display Program Operational Logic ?", "How Does The Program Work?",
               kMessageYesNoDefaultNo)) {
    // The logic screens take the place of the form, which must be back before the next question is
    // asked over it.
    view_.Hide();
    help_.ShowHelpScreen(help::command_keys::kLogicFirst);
    help_.ShowHelpScreen(help::command_keys::kLogicSecond);
    view_.Show();
  }
  if (AskYesNo("Display Features ?", "Display Program Features", kMessageYesNoDefaultNo)) {
    for (int feature : {2, 3, 4}) help_actions_.ShowFeatureScreens(feature);
  }
}

void MainFormCommands::DosShell() {
  if (!AskYesNo(" SHELL to DOS prompt ? ", texts_.ConfirmTitle, kMessageYesNoDefaultNo)) return;
  // Tested before the warning and before hiding, so a run without a terminal keeps its form
  // untouched.
  if (!interpreter_.CanRunShell()) {
    dialogs_.Message("No terminal is available for a DOS shell.", kMessageOk, texts_.ConfirmTitle);
    return;
  }
  const std::string& crlf = texts_.CrLf;
  const std::string warning = FitToWidth("Remember you are still in " + texts_.ProgramName + ".", 40) +
                              crlf + FitToWidth("You MUST type \"EXIT\" at the DOS prompt", 40) + crlf +
                              FitToWidth("to return to the " + texts_.ProgramName + " Program.", 40);
  dialogs_.Message(warning, kMessageOk, " W A R N I N G ");
  view_.Hide();
  // The outcome is kept until the form is shown and redrawn, since the shell may have left its own
  // text on the screen; a failure is then reported over the restored form.
  const bool ran = interpreter_.RunShell();
  view_.Show();
  view_.Redraw();
  if (!ran) dialogs_.Message("The shell could not be started.", kMessageOk, kOopsTitle);
}

// The flag starts false, so the first click shows the "safe" text, the second the resting line,
// the third the "safe" text again. It lives in `memory_`, outside this object, and so outlasts one
// showing of the form.
void MainFormCommands::NulClick() {
  view_.SetHelpLine(memory_.nul_second_text_next
                        ? kRestingHelpLine
                        : "The \"Nul\" Command, this is a \"safe\" place to be when seeking help.");
  memory_.nul_second_text_next = !memory_.nul_second_text_next;
}

void MainFormCommands::NulGotFocus() { view_.SetHelpLine(kRestingHelpLine); }

// Stores the options as they stand on the form now, not as last built.
void MainFormCommands::Save() {
  if (!AskYesNo("Save Options as Defaults ?", texts_.ConfirmTitle, kMessageYesNo)) return;
  binding_.BuildOptionString();
  view_.RefreshCurrentCommand();
  // The language is kept as an index in the run state, apart from the option string, so its suffix
  // is added here.
  const std::string defaults = controls_.FormOptionString + LanguageSuffix(state_.LanguageIndex);
  // A result other than 0 is a failure: the label keeps the old defaults and the beep that marks
  // success is left out.
  if (defaults_.Save(defaults) != 0) return;
  view_.SetCaption(kDefaultsLine, defaults);
  view_.SetFocus(kNeutral);
  console_.Bell();
}

// Asks no question, unlike Save. The text put in the label has to start with "No", because that is
// how Default recognises that there is nothing to apply.
void MainFormCommands::Erase() {
  if (defaults_.Erase() != 0) return;
  view_.SetCaption(kDefaultsLine, SavedDefaults::kNoneDefined);
  view_.SetFocus(kNeutral);
}

void MainFormCommands::Default() {
  view_.SetFocus(kNeutral);
  const std::string defaults = view_.Caption(kDefaultsLine);
  // Only a line that says "No..." counts as no defaults: an empty line (a
  // defaults file holding an empty line) is offered and applied.
  if (defaults.starts_with("No")) {
    Oops(" No Defaults Defined");
  } else {
    view_.SetHelpLine(kYesNoHelpLine);
    if (AskYesNo("Use Default Options ?", texts_.ConfirmTitle, kMessageYesNoDefaultNo)) {
      // The order matters: the controls take the options, the view learns of it, and the string
      // and the current command are then built from the controls.
      binding_.ApplyOptionString(defaults);
      view_.ControlsChanged();
      binding_.BuildOptionString();
      view_.RefreshCurrentCommand();
    }
  }
  // Reached on every path, also after a refusal or when no defaults exist.
  view_.ShowAssignedLanguage();
}

// Offers the command line found in the chosen file, as the label shows it. A label that starts
// with "No" means none was found, an empty one that none was given.
void MainFormCommands::Inline() {
  view_.SetHelpLine(kPressEnterHelpLine);
  if (view_.Text(kFileField).empty()) {
    // Without a file name the label would describe a file that is no longer chosen.
    view_.SetCaption(kInlineLine, "");
    Oops("No Filename Specified");
    // The one path that leaves the focus on the file field, where the user has to type; the others
    // end at the neutral button.
    view_.SetFocus(kFileField);
    return;
  }
  const std::string inline_command = view_.Caption(kInlineLine);
  if (inline_command.starts_with("No")) {
    Oops("No Inline Command Found");
  } else if (inline_command.empty()) {
    Oops("No Inline Command Specified");
  } else {
    view_.SetHelpLine(kYesNoHelpLine);
    const std::string& crlf = texts_.CrLf;
    const std::string question = "Use the Inline Command Line Below?" + crlf + crlf + " " +
                                 inline_command + crlf + crlf +
                                 "Default options will be establish if not specified.";
    if (AskYesNo(question, texts_.ConfirmTitle, kMessageYesNoDefaultNo)) {
      // Looks for a blank followed by 1 to 4, so "LIST.BAS 3 /A" sets 3, while the digit in
      // "P2.BAS" is not taken. The digits are tried in rising order, so the lowest one present
      // wins, not the leftmost. With none the field keeps its value.
      for (char digit : {'1', '2', '3', '4'}) {
        if (Contains(inline_command, std::string{' ', digit})) {
          view_.SetText(kIndentField, std::string(1, digit));
          break;
        }
      }
      std::string_view options = FromFirstSlash(inline_command);
      // A command without a "/" gets this fixed set instead of leaving the controls alone.
      // `options` may point into `inline_command`, which lives until the end of the branch.
      binding_.ApplyOptionString(options.empty() ? std::string_view("/APC6") : options);
      view_.ControlsChanged();
      // The current command shows the inline command as it was found; the
      // option string is rebuilt by the next change on the form, or Format.
      view_.SetCaption(kCurrentLine, inline_command);
      view_.ShowAssignedLanguage();
    }
  }
  view_.SetFocus(kNeutral);
}

// The label decides just whether there is something to offer; the text that is shown and applied
// is CurrentCommand from the run state.
void MainFormCommands::DosOp() {
  view_.SetFocus(kNeutral);
  if (view_.Caption("lblovrcmd").empty()) {
    view_.SetHelpLine(kPressEnterHelpLine);
    Oops(" No DOS Options Provided");
    return;
  }
  view_.SetHelpLine(kYesNoHelpLine);
  const std::string& crlf = texts_.CrLf;
  const std::string question = "Use DOS Command Options" + crlf + crlf + state_.CurrentCommand + crlf +
                               crlf + "Default options will be" + crlf + "establish if not specified.";
  if (!AskYesNo(question, texts_.ConfirmTitle, kMessageYesNoDefaultNo)) return;
  std::string_view options = FromFirstSlash(state_.CurrentCommand);
  // Without a "/" the controls stay as they are, unlike in Inline, which falls back to a fixed
  // set.
  if (!options.empty()) {
    binding_.ApplyOptionString(options);
    view_.ControlsChanged();
  }
  // Done in both cases, so the current command matches the controls.
  binding_.BuildOptionString();
  view_.RefreshCurrentCommand();
}

void MainFormCommands::Language() {
  ++state_.LanguageIndex;
  // From 11 the step to 12 wraps to 0, no language, with which Format offers a view instead of a
  // run.
  if (state_.LanguageIndex > kLastLanguage) state_.LanguageIndex = 0;
  view_.ShowAssignedLanguage();
  view_.RefreshCurrentCommand();
}

}  // namespace qor
