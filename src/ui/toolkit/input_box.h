#pragma once
// The modal input box: a prompt on the left, OK and Cancel on the right,
// and an edit line under them prefilled with the default reply, which is
// selected so that typing replaces it.
//
// The prompt breaks at CR LF and wraps at kInputPromptWidth columns: the
// menus shown in input boxes are built of 30-character entries, so each
// entry takes a row of its own.
//
// Enter (in the edit line or on OK) or Alt-O give the edit line's text;
// Esc, Cancel or Alt-C give ""; the end of the key script counts as OK.
// When the box closes, the screen under it is restored and the console
// records it once.
#include <string>
#include <string_view>

#include "platform/console.h"
#include "ui/toolkit/colors.h"

namespace qor::toolkit {

inline constexpr int kInputPromptWidth = 30;

std::string RunInputBox(Console& console, const ColorScheme& scheme, std::string_view prompt,
                        std::string_view title, std::string_view default_reply);

}  // namespace qor::toolkit
