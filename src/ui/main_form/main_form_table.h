#pragma once
// The main form `entry` as data: every control with its type, place, size,
// caption, colours, tab order and option letter. The form is built from
// this table, and the tests hold the screen against it.
//
// Places are 0-based character cells; a control in a frame is placed
// relative to the frame's inner top-left cell. Colours are palette numbers,
// background and foreground (a background above 7 shows as the display
// adapter shows it: the number modulo 8).
#include <span>
#include <string_view>

namespace qor {

enum class EntryControlType { Label, TextBox, CheckBox, OptionButton, CommandButton, Frame, ScrollBar };

// Tab indexes: the tab stops in the order Tab visits them; the neutral
// button `cmdnull` has 1, so Tab from it goes on to the indentation field.
// Controls that are no tab stops come after them.
inline constexpr int kNoTabIndex = 100;

struct EntryControl {
  std::string_view name;
  int index;  // element of a control array, -1 for a lone control
  EntryControlType type;
  std::string_view container;  // the frame it stands in, "" for the form
  int row;
  int column;
  int width;
  int height;
  std::string_view caption;  // a text set by the load procedure is "" here
  int background;
  int foreground;
  int tab_index;
  bool tab_stop;
  char option_letter;  // the letter of the option string it stands for, 0 for none
};

// Every control of the form, in drawing order (frames before what they hold).
std::span<const EntryControl> EntryControls();
// Nothing when the form has no such control.
const EntryControl* FindEntryControl(std::string_view name, int index = -1);

// The button that each group of option buttons consists of, and its frame.
struct EntryOptionGroup {
  std::string_view buttons;  // "optdis"
  std::string_view frame;    // "frmdisplay"
};
std::span<const EntryOptionGroup> EntryOptionGroups();

}  // namespace qor
