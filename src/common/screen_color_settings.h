#pragma once
// The screen-wide colour settings of the form toolkit: what every form and
// box of the program is drawn with where it has no colours of its own. The
// main form sets them when it loads; the toolkit keeps them from then on.
// Colours are palette numbers; the pattern is the character of the desktop.
namespace qor {

struct ScreenColorSettings {
  int AccessKeyForeground = 15;
  int ActiveBorderBackground = 0;
  int ActiveBorderForeground = 15;
  bool WindowShadow = true;
  int CommandButtonForeground = 0;
  int DesktopBackground = 0;
  int DesktopForeground = 7;
  unsigned char DesktopPattern = ' ';
  int DisabledItemForeground = 8;
  int MenuBackground = 7;
  int MenuForeground = 0;
  int SelectedMenuBackground = 0;
  int SelectedMenuForeground = 15;
  int ScrollBarBackground = 1;
  int ScrollBarForeground = 15;
  bool ThreeD = false;
  int TitleBarBackground = 1;
  int TitleBarForeground = 15;
};

}  // namespace qor
