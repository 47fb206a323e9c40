#pragma once
// The modal message box, a form of a label and a row of buttons.
//
// The kind chooses the buttons and the default one: kind % 8 the set (0 OK,
// 1 OK Cancel, 2 Abort Retry Ignore, 3 Yes No Cancel, 4 Yes No, 5 Retry
// Cancel), kind / 256 % 4 the default (0 the first button, 1 the second,
// 2 the third); other bits are ignored. Answers: 1 OK, 2 Cancel, 3 Abort,
// 4 Retry, 5 Ignore, 6 Yes, 7 No.
//
// Keys: the default button has the focus when the box opens; Enter presses
// the focused button; Tab, Shift-Tab and the arrow keys move between the
// buttons; Alt and a button's first letter, or that letter alone, press it
// (a reply typed as "y" or piped in works like Alt-Y); Esc presses Cancel,
// or No where there is no Cancel, or else the default button; a click on a
// button presses it; the end of the key script presses the default button
// (or gives the answer the caller chose for it).
//
// The text breaks at CR LF and wraps at the box width. The box is centred,
// at most kMaxBoxWidth columns wide and as high as its text (cut to fit the
// screen); an empty title leaves an empty title bar. When the box closes,
// the screen under it is restored and the console records it once; the
// console is told of it before the box waits for its answer.
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "ui/toolkit/colors.h"

namespace qor::toolkit {

inline constexpr int kMaxBoxWidth = 76;

struct MessageBoxButton {
  std::string caption;  // with its "&" mark
  int answer;
};

struct MessageBoxButtons {
  std::vector<MessageBoxButton> buttons;
  std::size_t default_index = 0;
  std::size_t escape_index = 0;
};

MessageBoxButtons MessageBoxButtonsOf(int kind);

// `answer_at_end_of_input`, when not 0, is the answer when the key script
// ends instead of the default button.
int RunMessageBox(Console& console, const ColorScheme& scheme, std::string_view text, int kind,
                  std::string_view title, int answer_at_end_of_input = 0);

}  // namespace qor::toolkit
