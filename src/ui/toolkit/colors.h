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
#include "common/screen_colours.h"
#include "platform/console.h"

namespace qor::toolkit {

struct ColorPair {
  int foreground = colour::kGrey;
  int background = colour::kBlack;
  bool operator==(const ColorPair&) const = default;
};

inline std::uint8_t AttributeOf(ColorPair colors) {
  return MakeAttribute(colors.foreground, colors.background);
}

// A control whose own colour is kDefaultColor takes the scheme's.
inline constexpr int kDefaultColor = -1;

struct ColorScheme {
  ColorPair box{colour::kBlack, colour::kGrey};  // body and border of a box or a bordered form
  ColorPair title_bar{colour::kBrightWhite, colour::kBlue};  // the title row of a box
  ColorPair button{colour::kBlack, colour::kCyan};  // a command button without colours of its own
  ColorPair focused_button{colour::kBrightWhite, colour::kGreen};  // ... while it has the focus
  int access_key_foreground = colour::kBrightWhite;  // the "&" letter of a caption
  int focused_access_key_foreground = colour::kYellow;
  ColorPair edit{colour::kBrightWhite, colour::kBlack};  // a text box without colours of its own
  ColorPair selected_text{colour::kBlack, colour::kCyan};  // text that the next key replaces
  ColorPair scroll_bar{colour::kBrightWhite, colour::kBlue};
  int disabled_foreground = colour::kDarkGrey;  // captions of disabled controls
  // The screen around and beneath forms: its colours and the character it
  // is filled with.
  ColorPair desktop{colour::kGrey, colour::kBlack};
  unsigned char desktop_pattern = ' ';
  ColorPair active_border{colour::kBrightWhite, colour::kBlack};  // the border of the form that has the focus
  ColorPair menu{colour::kBlack, colour::kGrey};  // a menu bar and its items
  ColorPair selected_menu{colour::kBrightWhite, colour::kBlack};  // the chosen menu item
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
