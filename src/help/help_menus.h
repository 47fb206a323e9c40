#pragma once
// The manual-help menus and the DIR menu, both shown in input boxes.
#include <string>

namespace qor {

struct HelpMenuText {
  std::string prompt;
  std::string title;
};

// Menu n of the manual help (1 to 5), or the DIR menu (n = 10).
HelpMenuText BuildHelpMenu(int n);

inline constexpr int kDirMenu = 10;

}  // namespace qor
