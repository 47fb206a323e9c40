/*
 * Holds the layout of the main form as constant data: where each control stands, its caption, its
 * colours and its place in the tab order, and which frame holds each group of option buttons.
 * MainForm::Build turns the rows into toolkit controls in the order given here. From then on the
 * name is the key by which handlers, texts and help find a control, so renaming a row means
 * changing every place that uses the name. Some captions are empty because MainForm fills them at
 * run time, such as the title, the version, the language names and the command lines.
 */
#include "ui/main_form/main_form_table.h"

#include <array>

#include "common/screen_colours.h"

namespace qor {
namespace {

using namespace colour;

using T = EntryControlType;
// Marks controls outside the tab order. The others run from 0 at the file name to 17 at the
// language button. Number 1 belongs to cmdnull, which is no tab stop, so Tab goes from the file
// name to the indentation, then to chkdoc at 3 and cmdformat at 4. The buttons of an option group
// share one number, 12 to 15, which makes each group a single place in the order.
constexpr int N = kNoTabIndex;

// Colours used by many controls.
constexpr int kHeadingBack = kLightBlue, kHeadingFore = kLightCyan;   // group headings and middle captions
// The black matches the form's own background and that of the four option frames, so these
// captions show no edge around them. The letter after the slash in a caption repeats the one in
// the last column of its box or button.
constexpr int kCaptionBack = kBlack, kCaptionFore = kLightCyan;   // captions of the check boxes and buttons
// For check boxes this is the lasting colour. The foreground of the option buttons is set once
// more by MainForm::Load, so a change of the yellow here does not reach them on its own.
constexpr int kMarkBack = kBlack, kMarkFore = kYellow;         // check boxes and option buttons

// The columns are name, index, type, container, row, column, width, height, caption, background,
// foreground, tab index, tab stop and letter. Rows and columns count from 0, and a control with a
// container is placed inside its frame's border: frmdisplay is 15 by 5, which leaves 13 by 3, just
// enough for captions of 10 columns, buttons of 3 and three rows. A frame must come before its
// contents, because Build looks the container up as it goes. Index -1 marks a control that is not
// part of a group; lbldefaultvalues has index 1 although it stands alone.
constexpr std::array kControls = std::to_array<EntryControl>({
    // Title and the two entry fields.
    {"lbltitle1", -1, T::Label, "", 0, 11, 57, 1, "", kBlue, kBrightWhite, N, false, 0},
    {"lblversion", -1, T::Label, "", 1, 68, 12, 1, "", kRed, kBrightWhite, N, false, 0},
    {"lblfilename", -1, T::Label, "", 2, 0, 21, 1, " File Specification", kBlack, kLightCyan, N, false, 0},
    {"txtfilename", -1, T::TextBox, "", 2, 21, 50, 1, "", kLightRed, kBrightWhite, 0, true, 0},
    {"lblindentation", -1, T::Label, "", 3, 0, 21, 1, "Indentation Columns", kBlack, kLightCyan, N, false, 0},
    {"txtindentation", -1, T::TextBox, "", 3, 21, 4, 1, "", kLightRed, kBrightWhite, 2, true, 0},
    {"lbllanguage", -1, T::Label, "", 3, 25, 10, 1, " Language ", kBlack, kLightCyan, N, false, 0},
    {"cmdlanguage", -1, T::CommandButton, "", 3, 35, 3, 1, "&L ", kGreen, kBlack, 17, true, 0},
    {"lblassigned", -1, T::Label, "", 3, 38, 15, 1, "", kBlack, kYellow, N, false, 0},

    // Group headings.
    {"lbloptions", -1, T::Label, "", 4, 0, 16, 1, "    Options     ", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblecho", -1, T::Label, "", 4, 17, 14, 1, "  Display    ", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblstyle", -1, T::Label, "", 4, 32, 15, 1, "Indent Style", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblscreenchoice", -1, T::Label, "", 4, 48, 9, 1, " Monitor  ", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblpagenation", -1, T::Label, "", 4, 58, 12, 1, " Pagenation   ", kHeadingBack, kHeadingFore, N, false, 0},

    // The option check boxes and their captions.
    {"lbldocument", -1, T::Label, "", 5, 0, 13, 1, "Document/D", kCaptionBack, kCaptionFore, N, false, 0},
    {"chkdoc", -1, T::CheckBox, "", 5, 13, 3, 1, "", kMarkBack, kMarkFore, 3, true, 'D'},
    {"lblinsert", -1, T::Label, "", 6, 0, 13, 1, "Inline/I", kCaptionBack, kCaptionFore, N, false, 0},
    {"chkins", -1, T::CheckBox, "", 6, 13, 3, 1, "", kMarkBack, kMarkFore, 5, true, 'I'},
    {"lbllowercase", -1, T::Label, "", 7, 0, 13, 1, "LowerCase/L", kCaptionBack, kCaptionFore, N, false, 0},
    {"chklow", -1, T::CheckBox, "", 7, 13, 3, 1, "", kMarkBack, kMarkFore, 6, true, 'L'},
    {"lblminimize", -1, T::Label, "", 8, 0, 13, 1, "Minimize/M", kCaptionBack, kCaptionFore, N, false, 0},
    {"chkmin", -1, T::CheckBox, "", 8, 13, 3, 1, "", kMarkBack, kMarkFore, 7, true, 'M'},
    {"lblnarrative", -1, T::Label, "", 9, 0, 13, 1, "Trailers/T", kCaptionBack, kCaptionFore, N, false, 0},
    {"chknar", -1, T::CheckBox, "", 9, 13, 3, 1, "", kMarkBack, kMarkFore, 8, true, 'T'},
    {"lblundocument", -1, T::Label, "", 10, 0, 13, 1, "Undocument/U", kCaptionBack, kCaptionFore, N, false, 0},
    {"chkund", -1, T::CheckBox, "", 10, 13, 3, 1, "", kMarkBack, kMarkFore, 9, true, 'U'},
    {"lblmaximize", -1, T::Label, "", 11, 1, 12, 1, "Maximize/X", kCaptionBack, kCaptionFore, N, false, 0},
    {"chkmax", -1, T::CheckBox, "", 11, 13, 3, 1, "", kMarkBack, kMarkFore, 10, true, 'X'},
    {"lblother", -1, T::Label, "", 14, 0, 13, 1, "Other Options", kCaptionBack, kCaptionFore, N, false, 0},
    {"chkotheroptions", -1, T::CheckBox, "", 14, 13, 3, 1, "", kMarkBack, kMarkFore, 11, true, 0},

    // The display group.
    {"frmdisplay", -1, T::Frame, "", 5, 16, 15, 5, "", kBlack, kBlack, N, false, 0},
    {"optdis", 0, T::OptionButton, "frmdisplay", 0, 10, 3, 1, "", kMarkBack, kMarkFore, 12, true, 'A'},
    {"optdis", 1, T::OptionButton, "frmdisplay", 1, 10, 3, 1, "", kMarkBack, kMarkFore, 12, true, 'R'},
    {"optdis", 2, T::OptionButton, "frmdisplay", 2, 10, 3, 1, "", kMarkBack, kMarkFore, 12, true, 'N'},
    {"lblalltext", -1, T::Label, "frmdisplay", 0, 0, 10, 1, "All Text/A", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblroutine", -1, T::Label, "frmdisplay", 1, 0, 10, 1, "Routines/R", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblnoecho", -1, T::Label, "frmdisplay", 2, 0, 10, 1, "No Echo/N", kCaptionBack, kCaptionFore, N, false, 0},

    // The style group.
    {"Frame1", -1, T::Frame, "", 5, 31, 16, 7, "", kBlack, kBlack, N, false, 0},
    {"optstyle", 0, T::OptionButton, "Frame1", 0, 10, 3, 1, "", kMarkBack, kMarkFore, 13, true, 'P'},
    {"optstyle", 1, T::OptionButton, "Frame1", 1, 10, 3, 1, "", kMarkBack, kMarkFore, 13, true, 'S'},
    {"optstyle", 2, T::OptionButton, "Frame1", 2, 10, 3, 1, "", kMarkBack, kMarkFore, 13, true, 'H'},
    {"optstyle", 3, T::OptionButton, "Frame1", 3, 10, 3, 1, "", kMarkBack, kMarkFore, 13, true, 'B'},
    {"optstyle", 4, T::OptionButton, "Frame1", 4, 10, 3, 1, "", kMarkBack, kMarkFore, 13, true, 'F'},
    {"lbltenvik", -1, T::Label, "Frame1", 0, 0, 10, 1, "Tenvik/P", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblclassic", -1, T::Label, "Frame1", 1, 0, 10, 1, "Classic/S", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblvarnholt", -1, T::Label, "Frame1", 2, 0, 10, 1, "Varnholt/H", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblbrief", -1, T::Label, "Frame1", 3, 0, 10, 1, "Brief/B", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblasfound", -1, T::Label, "Frame1", 4, 0, 10, 1, "AsFound/F", kCaptionBack, kCaptionFore, N, false, 0},

    // The monitor group.
    {"frmscreen", -1, T::Frame, "", 5, 47, 10, 5, "", kBlack, kBlack, N, false, 0},
    {"optscr", 0, T::OptionButton, "frmscreen", 0, 5, 3, 1, "", kMarkBack, kMarkFore, 14, true, 'C'},
    {"optscr", 1, T::OptionButton, "frmscreen", 1, 5, 3, 1, "", kMarkBack, kMarkFore, 14, true, 'E'},
    {"optscr", 2, T::OptionButton, "frmscreen", 2, 5, 3, 1, "", kMarkBack, kMarkFore, 14, true, 'V'},
    {"lblcga", -1, T::Label, "frmscreen", 0, 0, 5, 1, "CGA/C", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblega", -1, T::Label, "frmscreen", 1, 0, 5, 1, "EGA/E", kCaptionBack, kCaptionFore, N, false, 0},
    {"lblvga", -1, T::Label, "frmscreen", 2, 0, 5, 1, "VGA/V", kCaptionBack, kCaptionFore, N, false, 0},

    // The pagination group.
    {"frmpaging", -1, T::Frame, "", 5, 57, 14, 9, "", kBlack, kBlack, N, false, 0},
    {"optpag", 0, T::OptionButton, "frmpaging", 0, 9, 3, 1, "", kMarkBack, kMarkFore, 15, true, 'Z'},
    {"optpag", 1, T::OptionButton, "frmpaging", 1, 9, 3, 1, "", kMarkBack, kMarkFore, 15, true, '6'},
    {"optpag", 2, T::OptionButton, "frmpaging", 2, 9, 3, 1, "", kMarkBack, kMarkFore, 15, true, '7'},
    {"optpag", 3, T::OptionButton, "frmpaging", 3, 9, 3, 1, "", kMarkBack, kMarkFore, 15, true, '8'},
    {"optpag", 4, T::OptionButton, "frmpaging", 4, 9, 3, 1, "", kMarkBack, kMarkFore, 15, true, '9'},
    {"optpag", 5, T::OptionButton, "frmpaging", 5, 9, 3, 1, "", kMarkBack, kMarkFore, 15, true, '1'},
    {"optpag", 6, T::OptionButton, "frmpaging", 6, 9, 3, 1, "", kMarkBack, kMarkFore, 15, true, '2'},
    {"lblnone", -1, T::Label, "frmpaging", 0, 0, 9, 1, "None/Z", kCaptionBack, kCaptionFore, N, false, 0},
    {"lbl66", -1, T::Label, "frmpaging", 1, 0, 9, 1, " 66 lpp/6  ", kCaptionBack, kCaptionFore, N, false, 0},
    {"lbl77", -1, T::Label, "frmpaging", 2, 0, 9, 1, " 77 lpp/7", kCaptionBack, kCaptionFore, N, false, 0},
    {"lbl88", -1, T::Label, "frmpaging", 3, 0, 9, 1, " 88 lpp/8", kCaptionBack, kCaptionFore, N, false, 0},
    {"lbl99", -1, T::Label, "frmpaging", 4, 0, 9, 1, " 99 lpp/9", kCaptionBack, kCaptionFore, N, false, 0},
    {"lbl130", -1, T::Label, "frmpaging", 5, 0, 9, 1, "130 lpp/1", kCaptionBack, kCaptionFore, N, false, 0},
    {"lbl170", -1, T::Label, "frmpaging", 6, 0, 9, 1, "170 lpp/2", kCaptionBack, kCaptionFore, N, false, 0},

    // The middle of the form.
    {"lbldisplayspeed", -1, T::Label, "", 10, 17, 14, 2, "Display  Speed Fast      Slow ", kHeadingBack, kHeadingFore, N, false, 0},
    {"hsbdisplay", -1, T::ScrollBar, "", 12, 17, 14, 1, "", kLightRed, kBrightWhite, N, false, 0},
    {"lblwelcome", -1, T::Label, "", 10, 48, 9, 1, "Welcome", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblcolors", -1, T::Label, "", 14, 17, 14, 1, "Display Colors", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblhints", -1, T::Label, "", 14, 32, 15, 1, "Coding Hints", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblconstraints", -1, T::Label, "", 14, 48, 21, 1, "Program Constraints", kHeadingBack, kHeadingFore, N, false, 0},
    {"lblfunctions", -1, T::Label, "", 14, 70, 10, 1, "Commands", kHeadingBack, kHeadingFore, N, false, 0},

    // The command buttons.
    {"cmdabout", -1, T::CommandButton, "", 2, 71, 9, 3, "&About", kCyan, kBlack, N, false, 0},
    {"cmdbatch", -1, T::CommandButton, "", 5, 71, 9, 3, "&Batch", kCyan, kBlack, N, false, 0},
    {"cmddir", -1, T::CommandButton, "", 8, 71, 9, 3, "&DIR", kCyan, kBlack, N, false, 0},
    {"cmdhelp", -1, T::CommandButton, "", 11, 71, 9, 3, "&Help", kCyan, kBlack, N, false, 0},
    {"cmdview", -1, T::CommandButton, "", 15, 61, 6, 3, "&View", kGreen, kBlack, 16, true, 0},
    {"cmdformat", -1, T::CommandButton, "", 15, 67, 8, 3, "&Format", kGreen, kBlack, 4, true, 0},
    {"cmdnull", -1, T::CommandButton, "", 15, 75, 5, 3, "&Nul ", kGrey, kBlack, 1, false, 0},
    {"cmdsaveoptions", -1, T::CommandButton, "", 18, 61, 6, 3, "&Save", kBrown, kBlack, N, false, 0},
    {"cmderasedefaults", -1, T::CommandButton, "", 18, 67, 8, 3, "&Erase ", kBrown, kBlack, N, false, 0},
    {"cmddosshell", -1, T::CommandButton, "", 18, 75, 5, 3, "D&OS ", kGrey, kBlack, N, false, 0},
    {"cmdexit", -1, T::CommandButton, "", 21, 74, 6, 3, "&Quit", kLightRed, kBlack, N, false, 0},
    {"cmddefault", -1, T::CommandButton, "", 15, 0, 9, 3, "Defa&Ult", kBrown, kBlack, N, false, 0},
    {"cmdinline", -1, T::CommandButton, "", 18, 0, 8, 3, "&Inline ", kLightBlue, kBlack, N, false, 0},
    {"cmddosprompt", -1, T::CommandButton, "", 21, 0, 7, 3, "DosO&p ", kGrey, kBlack, N, false, 0},

    // The language frame.
    {"frmlanguage", -1, T::Frame, "", 15, 9, 52, 5, "Langauges", kDarkGrey, kYellow, N, false, 0},
    {"lbllang1", -1, T::Label, "frmlanguage", 0, 0, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang2", -1, T::Label, "frmlanguage", 0, 13, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang3", -1, T::Label, "frmlanguage", 0, 26, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang10", -1, T::Label, "frmlanguage", 0, 39, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang4", -1, T::Label, "frmlanguage", 1, 0, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang5", -1, T::Label, "frmlanguage", 1, 13, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang6", -1, T::Label, "frmlanguage", 1, 26, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang11", -1, T::Label, "frmlanguage", 1, 39, 11, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang7", -1, T::Label, "frmlanguage", 2, 0, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang8", -1, T::Label, "frmlanguage", 2, 13, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang9", -1, T::Label, "frmlanguage", 2, 26, 12, 1, "", kDarkGrey, kLightCyan, N, false, 0},
    {"lbllang12", -1, T::Label, "frmlanguage", 2, 39, 11, 1, "Others", kLightBlue, kLightCyan, N, false, 0},

    // The command lines at the bottom.
    {"lbldefbar", -1, T::Label, "", 18, 8, 1, 2, "", kBrown, kBlack, N, false, 0},
    {"lbldefaultoptions", -1, T::Label, "", 20, 8, 21, 1, " Default Options: ", kBrown, kLightCyan, N, false, 0},
    {"lbldefaultvalues", 1, T::Label, "", 20, 29, 32, 1, "", kBrown, kBrightWhite, N, false, 0},
    {"lblinlcmd", -1, T::Label, "", 21, 7, 22, 1, " Inline Command: ", kLightBlue, kLightCyan, N, false, 0},
    {"lblinlinecmd", -1, T::Label, "", 21, 29, 45, 1, "", kLightBlue, kBrightWhite, N, false, 0},
    {"lbldoscmdopt", -1, T::Label, "", 22, 7, 22, 1, "DOS Command Options: ", kGrey, kLightCyan, N, false, 0},
    {"lblovrcmd", -1, T::Label, "", 22, 29, 45, 1, "", kGrey, kBrightWhite, N, false, 0},
    {"lblcurcmd", -1, T::Label, "", 23, 7, 22, 1, "Current Command: ", kBlue, kLightCyan, N, false, 0},
    {"lblcurrentcmd", -1, T::Label, "", 23, 29, 45, 1, "", kBlue, kBrightWhite, N, false, 0},
    {"lblhelpline", -1, T::Label, "", 24, 0, 80, 1, "", kRed, kBrightWhite, N, false, 0},
});

// Pairs the name shared by a group's buttons with the frame that holds them. Both names are
// repeated from the table above, so a renamed button or frame has to be changed in both places.
// Within a group the indexes run from 0 without gaps, 0 to 2 for optdis and 0 to 6 for optpag, and
// MainForm stores that index as the group's choice. A new button therefore belongs at the end, or
// the stored numbers change their meaning.
constexpr std::array kGroups = std::to_array<EntryOptionGroup>({
    {"optdis", "frmdisplay"},
    {"optstyle", "Frame1"},
    {"optscr", "frmscreen"},
    {"optpag", "frmpaging"},
});

}  // namespace

// The span refers to a constant that lasts as long as the program, so callers may keep it and
// pointers to its rows. The click handlers set in MainForm::WireCaptions rely on this when they
// keep a label's name. The rows come in table order, which Build needs in order to find each frame
// before its contents.
std::span<const EntryControl> EntryControls() { return kControls; }

// Searches from the top and returns the first row that fits, or null if there is none. A negative
// index accepts any row of that name: "optdis" with -1 gives the button with index 0, because it
// is listed first, while "optdis" with 2 gives the one beside "No Echo/N". An index of 0 or more
// must match exactly, so "lbltitle1" with 0 finds nothing, its own index being -1. Names are
// compared with regard to case, as in "Frame1". The pointer leads into the constant table and
// stays valid.
const EntryControl* FindEntryControl(std::string_view name, int index) {
  for (const EntryControl& control : kControls) {
    if (control.name == name && (index < 0 || control.index == index)) return &control;
  }
  return nullptr;
}

// Like EntryControls, this gives a view of constant data that never needs releasing. It lists the
// groups only; their buttons are the rows of EntryControls that carry the group's name.
std::span<const EntryOptionGroup> EntryOptionGroups() { return kGroups; }

}  // namespace qor
