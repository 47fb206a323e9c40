// The form as drawn after loading: the screen against the golden dump, and
// every control's place, caption and colours against the form's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "ui/main_form/main_form_fixture.h"
#include "ui/main_form/main_form_table.h"
#include "ui/toolkit/text_layout.h"

namespace qor {
namespace {

using testing::MainFormFixture;
using testing::RowOf;

std::string Golden() {
  std::ifstream in(std::string(QOR_SOURCE_DIR) + "/tests/ui/main_form/entry_form.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// UTF-8 of one code point.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The screen as a terminal shows it (the DOS glyphs in UTF-8), each row
// without its trailing blanks: the form of the golden dump, which the
// terminal test compares with the real screen too.
std::string ScreenDump(const std::vector<Cell>& screen) {
  std::string dump;
  for (int row = 1; row <= 25; ++row) {
    std::string line = RowOf(screen, row);
    line.erase(line.find_last_not_of(' ') + 1);
    for (char ch : line) AppendUtf8(dump, Cp437ToUnicode(static_cast<unsigned char>(ch)));
    dump += "\n";
  }
  return dump;
}

TEST(MainFormLayout, TheLoadedFormMatchesItsGoldenDump) {
  MainFormFixture fixture;
  const std::string dump = ScreenDump(fixture.LoadedScreen());
  EXPECT_EQ(dump, Golden()) << dump;
  if (const char* out = std::getenv("QOR_WRITE_GOLDEN")) std::ofstream(out, std::ios::binary) << dump;
}

// Where a control of the table stands on the screen (0-based): a control in
// a frame is placed from the cell inside the frame's corner.
std::pair<int, int> ScreenPlace(const EntryControl& control) {
  if (control.container.empty()) return {control.row, control.column};
  const EntryControl* frame = FindEntryControl(control.container);
  return {frame->row + 1 + control.row, frame->column + 1 + control.column};
}

std::string Padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

// The caption text without its access-key mark, centred as a button shows it.
std::string VisibleCaption(std::string_view caption) {
  std::string visible;
  for (char ch : caption) {
    if (ch != '&') visible += ch;
  }
  return visible;
}

// The captions the load procedure sets.
std::string LoadedCaption(const EntryControl& control) {
  if (!control.caption.empty()) return std::string(control.caption);
  const std::string name(control.name);
  if (name == "lbltitle1") return "QORBASIC - BASIC Listing Formatter ";
  if (name == "lblversion") return "Version 1.78";
  if (name == "lblhelpline") return "Enter File Specification, then TAB to Continue. Or, Alt-H for Help.";
  if (name == "lblcurrentcmd") return " 1 /APC6 `0";  // no file yet
  const std::vector<std::string> languages = {"VB/DOS V1", "QuickBasic", "DOS QBasic", "VB/WIN V1",
                                              "PDS V7",    "BASICA",     "VB/WIN V2"};
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (name == "lbllang" + std::to_string(i + 1)) return languages[i];
  }
  return "";
}

// Every control of the table where the table puts it, with its caption and
// its colours (disabled buttons in the disabled grey; the language controls
// not drawn until a file is accepted).
TEST(MainFormLayout, EveryControlStandsWhereTheTableSaysInItsColours) {
  MainFormFixture fixture;
  const std::vector<Cell> screen = fixture.LoadedScreen();
  for (const EntryControl& control : EntryControls()) {
    SCOPED_TRACE(std::string(control.name) + "(" + std::to_string(control.index) + ")");
    const auto [row, column] = ScreenPlace(control);
    const Cell& corner = testing::CellOf(screen, row, column);
    const std::string row_text = RowOf(screen, row + 1);
    if (control.name == "lbllanguage" || control.name == "cmdlanguage" || control.name == "lblassigned") {
      EXPECT_EQ(row_text.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(control.width)),
                std::string(static_cast<std::size_t>(control.width), ' '));
      EXPECT_EQ(corner.attribute, MakeAttribute(7, 0)) << "hidden: the form's background";
      continue;
    }
    int foreground = control.foreground;
    const bool disabled_style = control.name == "optstyle" && (control.index == 2 || control.index == 3);
    if (disabled_style) foreground = 8;
    // What stands in a frame is cut at the frame's border.
    int width = control.width;
    if (const EntryControl* frame = FindEntryControl(control.container)) {
      width = std::min(width, frame->column + frame->width - 1 - column);
    }
    const std::string shown = row_text.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width));
    switch (control.type) {
      case EntryControlType::Label: {
        EXPECT_EQ(corner.attribute, MakeAttribute(foreground, control.background));
        const std::vector<std::string> lines = toolkit::WrapText(LoadedCaption(control), control.width);
        EXPECT_EQ(shown, Padded(lines.front(), width));
        break;
      }
      case EntryControlType::CheckBox:
        EXPECT_EQ(corner.attribute, MakeAttribute(foreground, control.background));
        EXPECT_EQ(shown, "[ ]");
        break;
      case EntryControlType::OptionButton: {
        EXPECT_EQ(corner.attribute, MakeAttribute(foreground, control.background));
        const bool chosen = control.index == (control.name == "optpag" ? 1 : 0);
        EXPECT_EQ(shown, chosen ? "(*)" : "( )");
        break;
      }
      case EntryControlType::CommandButton: {
        EXPECT_EQ(corner.attribute, MakeAttribute(foreground, control.background));
        const std::string caption = VisibleCaption(control.caption);
        const std::string middle = RowOf(screen, row + control.height / 2 + 1)
                                       .substr(static_cast<std::size_t>(column), static_cast<std::size_t>(control.width));
        EXPECT_NE(middle.find(caption), std::string::npos) << middle;
        break;
      }
      case EntryControlType::TextBox:
        EXPECT_EQ(corner.attribute, MakeAttribute(foreground, control.background));
        EXPECT_EQ(shown, Padded(control.name == "txtindentation" ? "1" : "", control.width));
        break;
      case EntryControlType::Frame:
        if (control.background == control.foreground) {
          EXPECT_EQ(corner.ch, ' ') << "no border";
        } else {
          EXPECT_EQ(corner.ch, 218) << "a border";
          EXPECT_EQ(corner.attribute, MakeAttribute(foreground, control.background));
          EXPECT_EQ(row_text.substr(static_cast<std::size_t>(column) + 1, control.caption.size()), control.caption);
        }
        break;
      case EntryControlType::ScrollBar:
        EXPECT_EQ(corner.attribute, MakeAttribute(15, 12)) << "the scroll bar colours of the screen settings";
        break;
    }
  }
}

}  // namespace
}  // namespace qor
