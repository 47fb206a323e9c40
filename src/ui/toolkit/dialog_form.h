#pragma once
// The look every modal dialog shares: a form centred on the screen, with a
// border, a title bar holding the title, and the dialog colours.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/console.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/form.h"

namespace qor::toolkit {

class DialogForm : public Form {
 public:
  DialogForm(std::string name, const Console& console, int width, int height, std::string_view title,
             const ColorScheme& scheme)
      : Form(std::move(name), std::max(0, (console.Rows() - height) / 2), (Console::kColumns - width) / 2,
             width, height) {
    SetCaption(std::string(title));
    SetTitleBar(true);
    SetBorder(true);
    SetScheme(scheme);
    SetColors(scheme.box);
  }
};

}  // namespace qor::toolkit
