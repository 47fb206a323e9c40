/*
 * Runs the main form and keeps three things in step: the controls on the screen, the option record
 * controls_, and the command shown in lblcurrentcmd. The constructor builds the controls from the
 * table and attaches the handlers; Run then shows the form modally, and the load event resets it.
 * A click writes its value to controls_, BuildOptions turns that record into the option string,
 * and RefreshCurrentCommand joins the string with the file name and the indentation. Code that
 * changes controls_ directly has to call ControlsChanged afterwards, or the boxes and buttons keep
 * their old marks.
 */
#include "ui/main_form/main_form.h"

#include <array>

#include "common/basic_text.h"
#include "common/screen_colours.h"
#include "options/language_suffix.h"
#include "ui/main_form/main_form_table.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/command_button.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/option_button.h"
#include "ui/toolkit/scroll_bar.h"
#include "ui/toolkit/text_box.h"

namespace qor {
namespace {

using toolkit::Control;

constexpr std::string_view kTabToContinue = "TAB to Continue";
constexpr std::string_view kOpps = "Opps!";

// Assembled on the first call and kept until the program ends, so the returned reference stays
// valid for every caller.
const std::string& ArrowsHelp() {
  // The arrows up, down, left and right of the DOS character set.
  static const std::string text = std::string("Use Arrow Keys(") + "\x18," + "\x19," + "\x1B," + "\x1A," +
                                  ") to Select, then Tab/Shift-" + std::string(kTabToContinue);
  return text;
}

// The command each button runs.
struct ButtonCommand {
  std::string_view button;
  void (MainFormCommands::*command)();
};
// WireCommands uses the result of Find without a null test, so each name here must also stand in
// the control table.
constexpr std::array kButtonCommands = std::to_array<ButtonCommand>({
    {"cmdformat", &MainFormCommands::Format},
    {"cmdview", &MainFormCommands::View},
    {"cmdexit", &MainFormCommands::Quit},
    {"cmddir", &MainFormCommands::Dir},
    {"cmdbatch", &MainFormCommands::Batch},
    {"cmdhelp", &MainFormCommands::Help},
    {"cmdabout", &MainFormCommands::About},
    {"cmddosshell", &MainFormCommands::DosShell},
    {"cmdnull", &MainFormCommands::NulClick},
    {"cmdsaveoptions", &MainFormCommands::Save},
    {"cmderasedefaults", &MainFormCommands::Erase},
    {"cmddefault", &MainFormCommands::Default},
    {"cmdinline", &MainFormCommands::Inline},
    {"cmddosprompt", &MainFormCommands::DosOp},
    {"cmdlanguage", &MainFormCommands::Language},
});

// The flags of the Other Options menu: the character that selects one and
// the title of its question.
struct OtherOptionChoice {
  char sign;
  std::string_view title;
};
// OtherOptionsMenu matches these with kOtherOptionSigns by character. A sign missing from either
// table asks no question, and the menu simply appears again.
constexpr std::array kOtherOptionChoices = std::to_array<OtherOptionChoice>({
    {'*', " Remove *NOTE Comments Option"},
    {'$', " Output Include Listing Option"},
    {':', "  Option"},
    {'{', " Reduce Heading Option"},
    {'}', " Reduce Paging Comments Option"},
});

}  // namespace

// Members are initialised in the order the class declares them, and the later ones depend on it:
// the help host takes the form, the help actions take the host, the tutorial takes the actions,
// and the commands take both.
MainForm::MainForm(Console& console, DialogPresenter& presenter, Dialogs& dialogs, const FixedTexts& texts,
                   RunState& state, RunSettings& settings, const RequestState& request,
                   FormControls& controls, FormOptionBinding& binding, MainFormState& form_state,
                   SavedDefaults& defaults, RequestFileChecks& checks, HelpService& help,
                   CommandInterpreter& interpreter, FormCommandMemory& memory,
                   FormRequestTexts& request_texts)
    : console_(console),
      presenter_(presenter),
      dialogs_(dialogs),
      texts_(texts),
      state_(state),
      settings_(settings),
      request_(request),
      controls_(controls),
      binding_(binding),
      form_state_(form_state),
      defaults_(defaults),
      checks_(checks),
      request_texts_(request_texts),
      form_("entry", 0, 0, Console::kColumns, 25),
      help_host_(*this),
      help_actions_(help, dialogs, state, help_host_),
      tutorial_(help_actions_, dialogs, state, help_host_, console),
      commands_(*this, controls, binding, state, texts, dialogs, help, help_actions_, tutorial_, defaults,
                interpreter, console, memory, request_texts) {
  // The controls have to exist first, because WireEvents looks them up by name and uses the
  // pointers at once.
  Build();
  WireEvents();
}

// The handler set by Run captures this object. Clearing it here as well covers a Run that was left
// by an exception.
MainForm::~MainForm() { presenter_.SetHelpLineHandler({}); }

void MainForm::Run() {
  // Installed only while the form runs, so that help lines set through the presenter land in
  // lblhelpline.
  presenter_.SetHelpLineHandler([this](std::string_view text) { SetHelpLine(text); });
  form_.RunModal(console_);
  presenter_.SetHelpLineHandler({});
}

// --- building --------------------------------------------------------------------

void MainForm::Build() {
  // Controls are added in table order. A frame therefore has to stand in the table before the
  // controls it contains, since the container is looked up among those added so far.
  form_.SetColors({colour::kGrey, colour::kBlack});
  for (const EntryControl& entry : EntryControls()) {
    const std::string name(entry.name);
    const std::string caption(entry.caption);
    // Each case must set this pointer, because the common settings after the switch use it
    // untested. A new EntryControlType needs its own case here.
    Control* control = nullptr;
    switch (entry.type) {
      case EntryControlType::Label:
        control = &form_.Add<toolkit::Label>(name, entry.row, entry.column, entry.width, entry.height, caption);
        break;
      case EntryControlType::TextBox:
        // Text boxes, check boxes, option buttons and the scroll bar take no height; their table
        // rows all give 1.
        control = &form_.Add<toolkit::TextBox>(name, entry.row, entry.column, entry.width);
        break;
      case EntryControlType::CheckBox:
        control = &form_.Add<toolkit::CheckBox>(name, entry.row, entry.column, entry.width);
        break;
      case EntryControlType::OptionButton:
        control = &form_.Add<toolkit::OptionButton>(name, entry.row, entry.column, entry.width);
        break;
      case EntryControlType::CommandButton:
        control = &form_.Add<toolkit::CommandButton>(name, entry.row, entry.column, entry.width, entry.height,
                                                     caption);
        break;
      case EntryControlType::Frame: {
        auto& frame = form_.Add<toolkit::Frame>(name, entry.row, entry.column, entry.width, entry.height, caption);
        // A frame drawn in one colour on the same background shows no border.
        frame.SetBorderVisible(entry.background != entry.foreground);
        control = &frame;
        break;
      }
      case EntryControlType::ScrollBar:
        control = &form_.Add<toolkit::HScrollBar>(name, entry.row, entry.column, entry.width);
        break;
    }
    control->SetIndex(entry.index);
    control->SetColors(entry.foreground, entry.background);
    control->SetTabIndex(entry.tab_index);
    control->SetTabStop(entry.tab_stop);
    if (!entry.container.empty()) control->SetContainer(form_.Find(entry.container));
  }
}

// Gives null for an unknown name. The view methods below test for that, while the wiring code
// relies on the name being in the table.
Control* MainForm::Find(std::string_view name) const { return form_.Find(name); }

void MainForm::WireEvents() {
  form_.on_load = [this] { Load(); };
  // Nothing more will come from the keyboard: the program ends as Quit
  // ends it, without a question no one could answer.
  form_.on_end_of_input = [this] { state_.FormCommand = kFormQuit; };
  // F1 is the first key users of full-screen programs press for help.
  form_.on_key = [this](const Key& key) {
    if (key.kind != KeyKind::Function || key.number != 1) return false;
    // Alt+H is the access key of the "&Help" button, so F1 takes the same path as that button.
    // Alt+H is not a function key, so this hook would not translate it a second time.
    form_.HandleKey(Key::AltOf('H'));
    return true;
  };
  WireCheckBoxes();
  WireOptionButtons();
  WireFileField();
  WireIndentationField();
  WireCommands();
  WireCaptions();
}

void MainForm::WireCheckBoxes() {
  for (const CheckBoxLetter& box : kCheckBoxLetters) {
    Control* control = Find(box.control);
    // The name is copied into the handler, which runs long after this loop has ended.
    control->on.click = [this, name = box.control] { CheckBoxClicked(name); };
    control->on.got_focus = [this] {
      SetHelpLine("Use SPACEBAR to select and deselect option. " + std::string(kTabToContinue));
      RefreshCurrentCommand();
    };
  }
  // This box holds no setting of its own. Its click opens a menu, and the menu sets the box back
  // to 0 when it closes.
  Find("chkotheroptions")->on.click = [this] { OtherOptionsMenu(); };
}

void MainForm::WireOptionButtons() {
  for (const OptionGroupLetters& group : kOptionGroupLetters) {
    // The buttons of a group share one name and differ only in their index, so all controls are
    // scanned instead of asking Find for one.
    for (Control* control : form_.Controls()) {
      if (control->Name() != group.control) continue;
      control->on.click = [this, selected = group.selected, index = control->Index()] {
        // The field receives the index of the clicked button: "77 lpp/7" is optpag 2, so a click
        // on it stores 2 as the page choice.
        controls_.*selected = index;
        BuildOptions();
      };
      // The style group leaves the help line as it is.
      if (group.control == "optstyle") continue;
      control->on.got_focus = [this] {
        SetHelpLine(ArrowsHelp());
        RefreshCurrentCommand();
      };
    }
  }
}

void MainForm::WireFileField() {
  Control* field = Find("txtfilename");
  field->on.got_focus = [this, field] {
    SetHelpLine("Enter File Specification, then " + std::string(kTabToContinue) + ". Or, Alt-H for Help.");
    // Kept so that ValidateFileSpec can tell a changed name from one the user only passed through.
    // Entering on "PROG" and leaving gives "PROG.BAS", which differs and is looked up.
    previous_file_spec_ = field->Text();
  };
  field->on.key_press = [this](int& code) { FileFieldKey(code); };
  field->on.change = [this] { RefreshCurrentCommand(); };
  // Leaving by Tab or in another way passes through the same check as Enter does.
  field->on.lost_focus = [this] { ValidateFileSpec(); };
}

void MainForm::WireIndentationField() {
  Control* field = Find("txtindentation");
  field->on.got_focus = [this] {
    SetHelpLine("Enter column indentation value (limit 0,...,4), or " + std::string(kTabToContinue));
    RefreshCurrentCommand();
  };
  field->on.key_press = [this](int& code) { IndentationFieldKey(code); };
  field->on.key_down = [this](int& code, int shift) {
    // Delete would leave the field without its digit.
    if (code == toolkit::kKeyDelete) code = 0;
    // Only a plain Down moves on; with a shift key held it is left to the field. A Delete cleared
    // just above also ends here.
    if (code != toolkit::kKeyDown || shift != 0) return;
    SetFocus("chkdoc");
    // A short tone for the move down to the options.
    console_.Bell();
  };
  field->on.key_up = [this](int& code, int shift) {
    if (code == toolkit::kKeyUp && shift == 0) SetFocus("txtfilename");
  };
  field->on.change = [this] { RefreshCurrentCommand(); };
}

void MainForm::WireCommands() {
  for (const ButtonCommand& entry : kButtonCommands) {
    // The entry holds a pointer to a member function, which is copied into the handler and called
    // on this form's own commands object.
    Find(entry.button)->on.click = [this, command = entry.command] { (commands_.*command)(); };
  }
  // The table gives this button no tab stop, so Tab passes it by; the help puts the focus here
  // when it wants a neutral place.
  Find("cmdnull")->on.got_focus = [this] { commands_.NulGotFocus(); };
  Find("cmdformat")->on.got_focus = [this] {
    SetHelpLine("Only use Enter key to execute formatting function, or TAB key to Ignore.");
  };
  Find("hsbdisplay")->on.got_focus = [this] { ExplainScrollBar(); };
}

void MainForm::WireCaptions() {
  for (const EntryControl& entry : EntryControls()) {
    if (entry.type != EntryControlType::Label) continue;
    Control* label = Find(entry.name);
    // The assigned language acts like the language button. Every other label opens the help filed
    // under its own control name.
    if (entry.name == "lblassigned") {
      label->on.click = [this] { commands_.Language(); };
    } else {
      label->on.click = [this, name = entry.name] { help_actions_.RunCaptionHelp(name); };
    }
  }
}

// --- loading ---------------------------------------------------------------------

void MainForm::Load() {
  // The order below matters. The option record is reset before the controls are drawn from it, the
  // texts are set before the option string is built, and the focus comes last.
  state_.ViewOnly = false;
  request_texts_ = FormRequestTexts{};
  // A new form: every box clear, every group at its default button.
  controls_ = FormControls{};
  // Must follow the assignment above, which would overwrite it. It stays set while the fields are
  // filled and is released just before the single BuildOptions call further down.
  controls_.RebuildLocked = true;

  Find("lbltitle1")->SetCaption(texts_.ProgramName + " - " + texts_.ProductTitle);
  // The label lblversion is 12 columns wide.
  Find("lblversion")->SetCaption(Left(texts_.VersionText, 12));
  // Names 1 to 11 go to the labels of the same number, so lbllang3 shows LanguageNames[3]. The
  // label lbllang12 keeps the caption "Others" from the table.
  for (int i = 1; i <= 11; ++i) {
    Find("lbllang" + std::to_string(i))->SetCaption(texts_.LanguageNames[static_cast<std::size_t>(i)]);
  }

  // The code that stands until a command, or the end of input, puts another in its place.
  state_.FormCommand = kFormShowAgain;
  SetText("txtfilename", "");
  SetText("txtindentation", "");

  for (const OptionGroupLetters& group : kOptionGroupLetters) {
    for (Control* control : form_.Controls()) {
      if (control->Name() != group.control) continue;
      // Undoes what an earlier load disabled. Styles 2 and 3 and any monitor size the screen
      // refuses are disabled again below.
      control->SetEnabled(true);
      control->SetForeground(14);
    }
  }
  SetCaption("lblcurrentcmd", "none");
  ControlsChanged();
  // Those two styles are reached only through an option string applied to
  // the form (Default, Inline, DosOp).
  form_.Find("optstyle", 2)->SetEnabled(false);
  form_.Find("optstyle", 3)->SetEnabled(false);

  ProbeMonitor();
  SetHelpLine(kRestingHelpLine);
  ApplyScreenColors();
  SetCaption("lbldefaultvalues", defaults_.Load());

  // A bad name is reported but still placed in the field, where the user can correct it.
  if (!request_.OverrideFileSpec.empty()) {
    std::string name = request_.OverrideFileSpec;
    if (!checks_.TestFileName(name)) dialogs_.Message("Bad file name - " + name);
    SetText("txtfilename", name);
    SetCaption("lblinlinecmd", checks_.LookUpInlineCommand(name));
  }
  SetText("txtindentation", request_.OverrideIndent.empty() ? "1" : request_.OverrideIndent);
  // Comes after the lookup above, so an inline command given with the request replaces the one
  // found for the file.
  if (!request_.InlineCommandText.empty()) SetCaption("lblinlinecmd", request_.InlineCommandText);
  SetCaption("lblovrcmd", state_.CurrentCommand);

  controls_.RebuildLocked = false;
  BuildOptions();

  // The language controls stay hidden until ValidateFileSpec has a file name to work with.
  SetLanguageControlsVisible(false);
  state_.LanguageIndex = 0;
  ShowAssignedLanguage();
  RefreshCurrentCommand();
  // Gaining the focus stores the field's text in previous_file_spec_, so the name has to be in the
  // field by now.
  SetFocus("txtfilename");
}

// Finds out what the screen can show by switching to each size. If 43 rows are accepted and 50
// refused, the EGA button is enabled, the VGA button is not, and the limit is 43. The CGA button
// is left alone, since 25 rows are the starting limit.
void MainForm::ProbeMonitor() {
  form_state_.ScreenLinesLimit = 25;
  Control* ega = form_.Find("optscr", 1);
  Control* vga = form_.Find("optscr", 2);
  ega->SetEnabled(false);
  if (console_.SetScreenRows(43)) {
    ega->SetEnabled(true);
    form_state_.ScreenLinesLimit = 43;
  }
  vga->SetEnabled(false);
  if (console_.SetScreenRows(50)) {
    vga->SetEnabled(true);
    form_state_.ScreenLinesLimit = 50;
  }
  // A successful trial leaves the screen in that size, so the normal 25 rows are set again
  // whatever the outcome.
  console_.SetScreenRows(25);
}

void MainForm::ApplyScreenColors() {
  // Fields not assigned below keep the defaults of ScreenColorSettings.
  ScreenColorSettings settings;
  settings.AccessKeyForeground = 15;
  settings.ActiveBorderBackground = 10;
  settings.ActiveBorderForeground = 10;
  settings.WindowShadow = false;
  settings.CommandButtonForeground = 0;
  // The full block used as pattern fills its cell with the foreground, so the desktop shows colour
  // 0 and this background stays covered.
  settings.DesktopBackground = 15;
  settings.DesktopForeground = 0;
  settings.DesktopPattern = 219;  // the full block
  settings.DisabledItemForeground = 8;
  settings.MenuBackground = 3;
  settings.MenuForeground = 3;
  settings.SelectedMenuBackground = 7;
  settings.SelectedMenuForeground = 0;
  settings.ScrollBarBackground = 12;
  settings.ScrollBarForeground = 15;
  settings.ThreeD = false;
  settings.TitleBarBackground = 0;
  settings.TitleBarForeground = 15;
  // The settings are laid over the form's present scheme. The presenter gets the same settings, so
  // form and message boxes match.
  form_.SetScheme(toolkit::WithScreenColors(form_.Scheme(), settings));
  // Screen-wide: the boxes the program shows from now on too.
  presenter_.SetScreenColors(settings);
}

// --- the view --------------------------------------------------------------------

void MainForm::Hide() {
  form_.Hide();
  // Whatever comes up while the form is away stands on the desktop.
  const toolkit::ColorScheme& scheme = form_.Scheme();
  const std::uint8_t attribute = toolkit::AttributeOf(scheme.desktop);
  // Rows count from 1, and their number is asked for here because the screen may be showing more
  // than 25.
  for (int row = 1; row <= console_.Rows(); ++row) console_.FillRow(row, scheme.desktop_pattern, attribute);
}

void MainForm::Show() { form_.Show(); }

void MainForm::Redraw() {
  form_.Refresh();
  console_.Present();
}

// An unknown name leaves the focus where it is.
void MainForm::SetFocus(std::string_view control) {
  if (Control* found = Find(control)) form_.SetFocus(*found);
}

// An unknown control and an empty field both give an empty string, so a caller cannot tell them
// apart.
std::string MainForm::Text(std::string_view control) const {
  const Control* found = Find(control);
  return found != nullptr ? found->Text() : std::string();
}

void MainForm::SetText(std::string_view control, std::string_view text) {
  if (Control* found = Find(control)) found->SetText(std::string(text));
  form_.Refresh();
}

std::string MainForm::Caption(std::string_view control) const {
  const Control* found = Find(control);
  return found != nullptr ? found->Caption() : std::string();
}

void MainForm::SetCaption(std::string_view control, std::string_view text) {
  if (Control* found = Find(control)) found->SetCaption(std::string(text));
  form_.Refresh();
}

void MainForm::SetHelpLine(std::string_view text) { SetCaption("lblhelpline", text); }

void MainForm::ShowAssignedLanguage() {
  std::string name = "Undefined";
  if (state_.LanguageIndex >= 1 && state_.LanguageIndex <= 11) {
    name = TrimLeft(texts_.LanguageNames[static_cast<std::size_t>(state_.LanguageIndex)]);
  }
  // A number outside 0 to 11, or a name made only of blanks, also resets the stored index. With
  // index 14 the label reads "Undefined", and RefreshCurrentCommand then builds its suffix from 0.
  if (state_.LanguageIndex < 0 || state_.LanguageIndex > 11 || name.empty()) {
    state_.LanguageIndex = 0;
    name = "Undefined";
  }
  // Twelve columns and the two brackets make 14, which fits the 15 columns of lblassigned.
  SetCaption("lblassigned", "[" + FitToWidth(name, 12) + "]");
}

// Joins the parts with single blanks: file "PROG.BAS" and indentation "2" give "PROG.BAS 2 ",
// followed by the option string and, directly after it, the language suffix.
void MainForm::RefreshCurrentCommand() {
  const std::string file = Text("txtfilename");
  SetCaption("lblcurrentcmd", file + " " + Text("txtindentation") + " " + controls_.FormOptionString +
                                  LanguageSuffix(state_.LanguageIndex));
  // An inline command belongs to a file, so it goes when the name does.
  if (file.empty()) SetCaption("lblinlinecmd", "");
}

void MainForm::ControlsChanged() {
  for (const CheckBoxLetter& box : kCheckBoxLetters) Find(box.control)->SetValue(controls_.*box.value);
  for (const OptionGroupLetters& group : kOptionGroupLetters) {
    // If no button has the stored index, the group keeps the mark it had.
    if (Control* chosen = form_.Find(group.control, controls_.*group.selected)) chosen->SetValue(1);
  }
  form_.Refresh();
}

void MainForm::SetLanguageControlsVisible(bool visible) {
  for (std::string_view name : {"lbllanguage", "cmdlanguage", "lblassigned"}) Find(name)->SetVisible(visible);
  form_.Refresh();
}

// --- handlers --------------------------------------------------------------------

void MainForm::BuildOptions() {
  // The string has to be rebuilt first, because RefreshCurrentCommand reads it; the other way
  // round the line would show the options of the previous click.
  binding_.BuildOptionString();
  RefreshCurrentCommand();
}

void MainForm::CheckBoxClicked(std::string_view name) {
  for (const CheckBoxLetter& box : kCheckBoxLetters) {
    if (box.control == name) controls_.*box.value = Find(name)->Value();
  }
  // Document and Undocument exclude each other, as do Minimize and Maximize. A click on one clears
  // its partner, even when the click switched the box off.
  if (name == "chkdoc") controls_.chkund = 0;
  if (name == "chkund") controls_.chkdoc = 0;
  if (name == "chkmin") controls_.chkmax = 0;
  ControlsChanged();
  if (name == "chkmax") {
    controls_.chkmin = 0;
    // Drawn before the message opens, so the boxes already show their new state behind it. The box
    // stays as clicked afterwards.
    ControlsChanged();
    dialogs_.Message(" Currently Not Functional ");
  }
  BuildOptions();
}

void MainForm::FileFieldKey(int& code) {
  RefreshCurrentCommand();
  // Letters are turned to capitals as they are typed: 'a' is 97, less 32 gives 65, 'A'.
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  // Backspace and Enter are themselves codes below 32, so both must be tested before the range
  // that rejects control characters.
  if (code == toolkit::kKeyBack) {
    BuildOptions();
  } else if (code == toolkit::kKeyReturn) {
    code = 0;
    ValidateFileSpec();
    // Moving the focus starts ValidateFileSpec once more through lost_focus. The name then equals
    // previous_file_spec_, so the file is not looked up twice.
    SetFocus("txtindentation");
  } else if ((code >= 1 && code <= 32) || code == '*' || code == ',' || code == '?') {
    // Blanks and wild cards cannot be part of the name.
    code = 0;
    console_.Bell();
    dialogs_.Message("Invalid Character Entry", kMessageOk, kOpps);
  } else {
    BuildOptions();
  }
}

// Brings the file name into its final form, drops an inline command left from another file, and
// looks up the new file's inline command only if the name has changed.
void MainForm::ValidateFileSpec() {
  // Runs on Enter and again when the field loses the focus; the commands it
  // runs move the focus, which must not start it once more meanwhile.
  if (validating_) return;
  validating_ = true;
  // Releases the flag on every way out, including the early return for an empty name and an
  // exception; a flag left set would end all later checks.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{validating_};

  std::string inline_command = Caption("lblinlinecmd");
  // InStr counts from 1. For "PROG.BAS ..." the dot is at 5, so the first 4 characters, "PROG",
  // must occur in the field, or the command belongs to another file.
  if (const long long dot = InStr(inline_command, "."); dot != 0) {
    if (!Contains(Text("txtfilename"), Left(inline_command, dot - 1))) SetCaption("lblinlinecmd", "");
  }
  if (Caption("lblinlinecmd").starts_with("No ")) SetCaption("lblinlinecmd", "");

  std::string name = TrimLeft(Text("txtfilename"));
  SetText("txtfilename", name);
  if (name.empty()) return;
  // One final dot is dropped before the extension is considered: "PROG." becomes "PROG" and then
  // "PROG.BAS", while "PROG.BI" stays as it is.
  if (name.ends_with('.')) name.pop_back();
  if (!Contains(name, ".")) name += ".BAS";
  SetText("txtfilename", name);
  SetLanguageControlsVisible(true);

  if (name != previous_file_spec_) {
    const std::string found = checks_.LookUpInlineCommand(name);
    // Remembered even when the file could not be read, so that leaving the
    // field does not report the same file a second time.
    previous_file_spec_ = name;
    SetCaption("lblinlinecmd", found);
    commands_.Inline();
  }
  // May reset an invalid language index, so it has to run before BuildOptions puts the suffix into
  // the command.
  ShowAssignedLanguage();
  BuildOptions();
}

// Each key replaces the whole field and moves on: '3' gives "3". A key outside 0 to 4, such as 'x'
// or '7', gives "1", the same value Load uses when none was requested.
void MainForm::IndentationFieldKey(int& code) {
  if (code < '0' || code > '4') {
    code = '1';
    SetHelpLine("Enter value for indentation (0,1,2,3,4) or " + std::string(kTabToContinue));
    console_.Bell();
    console_.Bell();
  }
  // The field always holds exactly one digit.
  SetText("txtindentation", std::string(1, static_cast<char>(code)));
  // The digit is already in the field; passing the key on would enter it again.
  code = 0;
  SetFocus("cmdformat");
}

void MainForm::OtherOptionsMenu() {
  SetHelpLine("Manually Enter Choice, or Q to Quit (Ok and Cancel are Inoperative)");
  auto mark = [](bool flag) { return std::string(flag ? "[X]" : "[ ]"); };
  for (;;) {
    std::string menu = FitToWidth(mark(controls_.FormRemoveNotesBox) + "*) Remove *NOTE Comments  ", 30) +
                       FitToWidth(mark(settings_.IncludeListingOption) + "$) Output Include Listing ", 30);
    // Two settings, five empty places and Quit make eight cells of 30 columns. That is why 3 to 7
    // only sound the bell below, and 8 means the same as Q.
    for (int i = 0; i < 5; ++i) menu += FitToWidth("--", 30);
    menu += FitToWidth("Q) Quit                    ", 30) + "   Enter choice and/or ENTER";
    const std::string reply = dialogs_.Input(menu, "Manually Enter Other Options", "Use Q to Quit");
    // No one is left to choose Q: the menu closes as if it had been chosen.
    if (console_.InputEnded()) break;
    const std::string trimmed = TrimLeft(reply);
    // An empty reply becomes a zero character that matches nothing, so the menu comes up again.
    // Small letters count as capitals, and only the first character matters.
    const char choice = trimmed.empty() ? '\0' : UpperCase(trimmed.substr(0, 1))[0];
    if (choice == '8' || choice == 'Q') break;
    if (choice >= '3' && choice <= '7') {
      console_.Bell();
      continue;
    }
    for (const OtherOptionChoice& entry : kOtherOptionChoices) {
      if (entry.sign != choice) continue;
      for (const OtherOptionSign& other : kOtherOptionSigns) {
        if (other.sign != choice) continue;
        // A reference to the setting itself, in controls_ or settings_, so flipping it takes
        // effect at once. The marks are read anew each time the menu is built.
        bool& flag = other.value(controls_, settings_);
        const int answer = dialogs_.Message(
            "Do you wish to change the setting to " + std::string(flag ? "OFF." : "ON."), kMessageYesNo,
            entry.title);
        if (answer == kAnswerYes) {
          flag = !flag;
          BuildOptions();
        }
      }
    }
  }
  Find("chkotheroptions")->SetValue(0);
  form_.Refresh();
}

void MainForm::ExplainScrollBar() {
  state_.MessageTitle = "Display Speed";
  InfoBox box;
  box.Start("This horizontal scroll bar is used to alter the");
  box.Add("scroll speed of the display of the text on the screen.");
  box.Add("");
  box.Finish("--- incomplete", dialogs_);
}

}  // namespace qor
