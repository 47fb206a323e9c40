#pragma once
// The two translations between the main form's option controls and an
// option string: building the string from the controls, and setting the
// controls from a string (saved defaults, a recorded request).
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "options/form_controls.h"
#include "platform/console.h"

namespace qor {

// The echo pause the form starts every run with.
inline constexpr long long kFormEchoDelay = 10000;

class FormOptionBinding {
 public:
  FormOptionBinding(FormControls& form, RunSettings& settings, RunState& state, EchoState& echo,
                    Dialogs& dialogs, Console& console)
      : form_(form), settings_(settings), state_(state), echo_(echo), dialogs_(dialogs),
        console_(console) {}

  // Builds `FormOptionString` from the controls: "/", the checked boxes,
  // the selected button of each group, then the Other Options signs. Also
  // sets `IndentStyle` and `MonitorLetter` from the style and monitor
  // buttons and the echo delay to its start value. Does nothing while the
  // form holds its rebuild lock.
  void BuildOptionString();

  // Sets the controls, the Other Options flags and `LanguageIndex` from an
  // option string that may end in a language suffix, warning when it holds
  // both D and U (D is kept) or both M and X (X is kept). Returns the
  // language suffix of the language now set.
  std::string ApplyOptionString(std::string_view s);

 private:
  FormControls& form_;
  RunSettings& settings_;
  RunState& state_;
  EchoState& echo_;
  Dialogs& dialogs_;
  Console& console_;
};

}  // namespace qor
