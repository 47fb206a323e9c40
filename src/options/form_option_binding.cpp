/*
 * Translates between the form's controls and an option string, walking the letter tables of
 * form_controls.h in both directions. BuildOptionString also passes the style and monitor choices
 * on to the settings and the run state. ApplyOptionString sets the controls but leaves
 * FormOptionString, IndentStyle and MonitorLetter alone; those follow when the string is next
 * built.
 */
#include "options/form_option_binding.h"

#include <cstddef>

#include "options/language_suffix.h"
#include "options/option_check.h"

namespace qor {

namespace {

constexpr std::string_view kDefaultedWarning = " Warning - We Defaulted to the ";
constexpr std::string_view kExclusiveTitleEnd = " Options are Mutually Exclusive ";

// The letter of the selected button, or 0 when the index names no button.
char SelectedLetter(const OptionGroupLetters& group, const FormControls& form) {
  const int index = form.*group.selected;
  if (index < 0 || index >= static_cast<int>(group.letters.size())) return 0;
  return group.letters[static_cast<std::size_t>(index)];
}

}  // namespace

// With no box checked and no sign set, the default buttons give "/APC6".
void FormOptionBinding::BuildOptionString() {
  if (form_.RebuildLocked) return;

  std::string s = "/";
  for (const CheckBoxLetter& box : kCheckBoxLetters) {
    if (form_.*box.value == 1) s += box.letter;
  }
  for (const OptionGroupLetters& group : kOptionGroupLetters) {
    const char letter = SelectedLetter(group, form_);
    // An index outside the group adds no letter and leaves IndentStyle or MonitorLetter as it was.
    if (letter == 0) continue;
    s += letter;
    // The button index is cast directly, so the order of "PSHBF" must match IndentStyleCode.
    if (group.selected == &FormControls::optstyle) settings_.IndentStyle = static_cast<IndentStyleCode>(form_.optstyle);
    if (group.selected == &FormControls::optscr) state_.MonitorLetter = std::string(1, letter);
  }
  for (const OtherOptionSign& other : kOtherOptionSigns) {
    if (other.value(form_, settings_)) s += other.sign;
  }

  form_.FormOptionString = s;
  ValidateOptions(form_.FormOptionString, OptionCheckMode::Return, dialogs_, console_);
  echo_.EchoDelay = kFormEchoDelay;
}

std::string FormOptionBinding::ApplyOptionString(std::string_view s) {
  // ReadLanguageIndex changes nothing when the string has no suffix, so language 1 must be set
  // first.
  state_.LanguageIndex = 1;
  ReadLanguageIndex(s, state_.LanguageIndex);

  // Only the letters before the language suffix are options: the digits of
  // the suffix would otherwise pick a page length ("/APC9 `6" is 88 lines
  // for language 6, not 55 lines).
  const std::string_view letters = OptionLettersPart(s);
  auto has = [letters](char letter) { return letters.find(letter) != std::string_view::npos; };

  for (const CheckBoxLetter& box : kCheckBoxLetters) {
    // U and X depend on the final values of D and M, so they wait until this loop is done.
    if (box.letter == 'U' || box.letter == 'X') continue;
    form_.*box.value = has(box.letter) ? 1 : 0;
  }

  // Document wins over Undocument, and Maximize over Minimize.
  form_.chkund = 0;
  if (has('U')) {
    if (form_.chkdoc == 1) {
      dialogs_.Message(std::string(kDefaultedWarning) + "/D (Document) Option", kMessageOk,
                       std::string("The /D and /U") + std::string(kExclusiveTitleEnd));
    } else {
      form_.chkund = 1;
    }
  }
  form_.chkmax = 0;
  if (has('X')) {
    if (form_.chkmin == 1) {
      dialogs_.Message(std::string(kDefaultedWarning) + "/X (Maximize) Option", kMessageOk,
                       std::string("The /M and /X") + std::string(kExclusiveTitleEnd));
      form_.chkmin = 0;
    }
    form_.chkmax = 1;
  }

  for (const OtherOptionSign& other : kOtherOptionSigns) {
    // A sign that is absent clears its flag, even one held in the run's settings.
    other.value(form_, settings_) = has(other.sign);
  }

  for (const OptionGroupLetters& group : kOptionGroupLetters) {
    form_.*group.selected = group.default_index;
    // The search runs through the group's letters, so their order decides, not that of the string:
    // "/NR" finds R at index 1 of "ARN" before N. With no match the default stays.
    const auto found = group.letters.find_first_of(letters);
    if (found != std::string_view::npos) form_.*group.selected = static_cast<int>(found);
  }

  return LanguageSuffix(state_.LanguageIndex);
}

}  // namespace qor
