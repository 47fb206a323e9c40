#pragma once
// The values of the main form's option controls, and which option letter
// each control stands for. The form binds its check boxes and option
// buttons to this record; the option string is built from it and applied to
// it, so the record is the one place where the form's choices live.
#include <array>
#include <string>
#include <string_view>

#include "common/run_settings.h"

namespace qor {

struct FormControls {
  // Check boxes: 1 on, 0 off.
  int chkdoc = 0;  // Document/D
  int chkund = 0;  // Undocument/U
  int chkins = 0;  // Inline/I
  int chklow = 0;  // LowerCase/L
  int chkmin = 0;  // Minimize/M
  int chkmax = 0;  // Maximize/X
  int chknar = 0;  // Trailers/T
  // The selected button of each option-button group; the form's defaults
  // are All Text, Tenvik, CGA and 66 lpp.
  int optdis = 0;    // 0 A, 1 R, 2 N
  int optstyle = 0;  // 0 P, 1 S, 2 H, 3 B, 4 F (the index is IndentStyle)
  int optscr = 0;    // 0 C, 1 E, 2 V
  int optpag = 1;    // 0 Z, 1 6, 2 7, 3 8, 4 9, 5 1, 6 2
  // Other Options flags held by the form. The three other flags of that
  // menu, "$", "{" and "}", are settings of the run and live in RunSettings.
  bool FormColonBox = false;        // :
  bool FormRemoveNotesBox = false;  // *
  // Set while the form is loading: the option string is not rebuilt.
  bool RebuildLocked = false;
  // The option string last built from the controls.
  std::string FormOptionString;
};

// A check box and its letter, in the order the option string lists them.
struct CheckBoxLetter {
  std::string_view control;
  char letter;
  int FormControls::*value;
};
inline constexpr std::array<CheckBoxLetter, 7> kCheckBoxLetters = {{
    {"chkins", 'I', &FormControls::chkins},
    {"chkdoc", 'D', &FormControls::chkdoc},
    {"chklow", 'L', &FormControls::chklow},
    {"chkmin", 'M', &FormControls::chkmin},
    {"chknar", 'T', &FormControls::chknar},
    {"chkund", 'U', &FormControls::chkund},
    {"chkmax", 'X', &FormControls::chkmax},
}};

// An option-button group: the letter of each button by index, and the
// button selected before an option string is applied.
struct OptionGroupLetters {
  std::string_view control;
  std::string_view letters;
  int FormControls::*selected;
  int default_index;
};
inline constexpr std::array<OptionGroupLetters, 4> kOptionGroupLetters = {{
    {"optdis", "ARN", &FormControls::optdis, 0},
    {"optstyle", "PSHBF", &FormControls::optstyle, 0},
    {"optscr", "CEV", &FormControls::optscr, 0},
    {"optpag", "Z678912", &FormControls::optpag, 1},
}};

// An Other Options flag and its sign; the flag lives either in the form's
// record or in the run's settings.
struct OtherOptionSign {
  std::string_view flag;
  char sign;
  bool& (*value)(FormControls&, RunSettings&);
};
inline constexpr std::array<OtherOptionSign, 5> kOtherOptionSigns = {{
    {"FormColonBox", ':', [](FormControls& f, RunSettings&) -> bool& { return f.FormColonBox; }},
    {"FormRemoveNotesBox", '*',
     [](FormControls& f, RunSettings&) -> bool& { return f.FormRemoveNotesBox; }},
    {"OpenBraceOption", '{', [](FormControls&, RunSettings& s) -> bool& { return s.OpenBraceOption; }},
    {"CloseBraceOption", '}', [](FormControls&, RunSettings& s) -> bool& { return s.CloseBraceOption; }},
    {"IncludeListingOption", '$',
     [](FormControls&, RunSettings& s) -> bool& { return s.IncludeListingOption; }},
}};

}  // namespace qor
