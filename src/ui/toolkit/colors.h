#pragma once
// The colour scheme of the form toolkit: one place for every colour a form,
// a control or a box uses when it has no colours of its own. The main form
// and the message and input boxes draw with the same scheme, so a change of
// the screen-wide settings reaches all of them.
//
// Colours are numbers of the 16-colour text palette: foreground 0..15,
// background 0..7 (a DOS attribute has no bright backgrounds).
#include <cstdint>

#include "common/screen_color_settings.h"
#include "platform/console.h"

namespace qor::toolkit {

struct ColorPair {
  int foreground = 7;
  int background = 0;
  bool operator==(const ColorPair&) const = default;
};

inline std::uint8_t AttributeOf(ColorPair colors) {
  return MakeAttribute(colors.foreground, colors.background);
}

// A control whose own colour is kDefaultColor takes the scheme's.
inline constexpr int kDefaultColor = -1;

struct ColorScheme {
  ColorPair box{0, 7};                 // body and border of a box or a bordered form
  ColorPair title_bar{15, 1};          // the title row of a box
  ColorPair button{0, 3};              // a command button without colours of its own
  ColorPair focused_button{15, 2};     // ... while it has the focus
  int access_key_foreground = 15;      // the "&" letter of a caption
  int focused_access_key_foreground = 14;
  ColorPair edit{15, 0};               // a text box without colours of its own
  ColorPair selected_text{0, 3};       // text that the next key replaces
  ColorPair scroll_bar{15, 1};
  int disabled_foreground = 8;         // captions of disabled controls
  // The screen around and beneath forms: its colours and the character it
  // is filled with.
  ColorPair desktop{7, 0};
  unsigned char desktop_pattern = ' ';
  ColorPair active_border{15, 0};      // the border of the form that has the focus
  ColorPair menu{0, 7};                // a menu bar and its items
  ColorPair selected_menu{15, 0};      // the chosen menu item
  bool window_shadow = true;
  bool three_d = false;
};

// The scheme with the screen-wide settings in place of its own values.
inline ColorScheme WithScreenColors(ColorScheme scheme, const ScreenColorSettings& settings) {
  scheme.access_key_foreground = settings.AccessKeyForeground;
  scheme.active_border = {settings.ActiveBorderForeground, settings.ActiveBorderBackground};
  scheme.window_shadow = settings.WindowShadow;
  scheme.button.foreground = settings.CommandButtonForeground;
  scheme.desktop = {settings.DesktopForeground, settings.DesktopBackground};
  scheme.desktop_pattern = settings.DesktopPattern;
  scheme.disabled_foreground = settings.DisabledItemForeground;
  scheme.menu = {settings.MenuForeground, settings.MenuBackground};
  scheme.selected_menu = {settings.SelectedMenuForeground, settings.SelectedMenuBackground};
  scheme.scroll_bar = {settings.ScrollBarForeground, settings.ScrollBarBackground};
  scheme.three_d = settings.ThreeD;
  scheme.title_bar = {settings.TitleBarForeground, settings.TitleBarBackground};
  return scheme;
}

}  // namespace qor::toolkit
