/*
 * Builds the prompt and title of an input box. BuildHelpMenu hands kDirMenu to DirMenu, whose text
 * is fixed, and lays out the other menus from the ManualHelpMenus table. No line breaks are added,
 * so the layout rests on fixed widths.
 */
#include "help/help_menus.h"

#include <array>
#include <string_view>

#include "common/basic_text.h"
#include "help/help_keys.h"

namespace qor {

namespace {

constexpr int kEntryWidth = 27;

// A title text that begins with "*" stands alone; any other follows
// "Manual Help".
std::string MenuTitle(std::string_view title_text) {
  // " 1: General Information" becomes "Manual Help 1: General Information"; the text brings its
  // own leading blank.
  if (title_text.starts_with('*')) return std::string(title_text.substr(1));
  return "Manual Help" + std::string(title_text);
}

HelpMenuText DirMenu() {
  constexpr std::array<std::string_view, 4> kEntries = {
      "1) DIR .\\*.* /W/P", "2) DIR .\\*.BAS /P", "3) DIR .\\*.FRM /P", "4) DIR .\\*.TXT /P"};
  std::string prompt;
  for (std::string_view entry : kEntries) prompt += FitToWidth(entry, 30);
  for (std::string_view line : {"Or Enter a Valid", "Path/File Specification", " "})
    prompt += "    " + FitToWidth(line, kEntryWidth);
  prompt += FitToWidth("Q) Quit", kEntryWidth);
  prompt += "   Enter choice";
  return {prompt, MenuTitle("*Enter Valid File Specification")};
}

}  // namespace

HelpMenuText BuildHelpMenu(int n) {
  if (n == kDirMenu) return DirMenu();
  const auto& menus = help::ManualHelpMenus();
  if (n < 1 || n > static_cast<int>(menus.size())) return {};
  const help::ManualHelpMenu& menu = menus[static_cast<std::size_t>(n - 1)];
  std::string prompt;
  int number = 1;
  for (const help::ManualHelpEntry& entry : menu.entries) {
    // A blank entry keeps its number, since HelpTutorial finds the entry from the typed digit.
    const std::string text = entry.text.empty() ? std::string(" ") : entry.text;
    // Number and ") " take three characters, so an entry fills 30, as in DirMenu.
    prompt += std::to_string(number++) + ") " + FitToWidth(text, kEntryWidth);
  }
  prompt += FitToWidth("Q) Quit (or ENTER for MORE)", kEntryWidth);
  prompt += "   Enter choice and/or ENTER";
  return {prompt, MenuTitle(menu.title)};
}

}  // namespace qor
