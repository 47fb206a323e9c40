/*
 * Turns the text of a help file into a full screen. SplitLines cuts it into at most 24 lines, and
 * PaintHelpScreen lays them over a cleared page, one to a row. Waiting for the key is left to the
 * caller.
 */
#include "help/help_viewer.h"

#include <string>
#include <vector>

#include "common/screen_colours.h"

namespace qor {

namespace {
constexpr int kPageRows = 24;

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\x1a') break;  // DOS end-of-file mark
    if (c == '\r' || c == '\n') {
      // CR LF is one line break; a CR or LF alone also ends a line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
      // Further text is dropped, which keeps row 25 free for the hint.
      if (lines.size() == kPageRows) return lines;
    } else {
      line += c;
    }
  }
  // A last line without a break still counts, while a final break adds no empty line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}
}  // namespace

void PaintHelpScreen(Console& console, std::string_view text) {
  const std::uint8_t page = MakeAttribute(colour::kBrightWhite, colour::kBlue);
  const std::uint8_t title = MakeAttribute(colour::kBlack, colour::kCyan);
  const std::uint8_t hint = MakeAttribute(colour::kYellow, colour::kBlue);
  std::vector<std::string> lines = SplitLines(text);
  for (int row = 1; row <= console.Rows(); ++row) console.FillRow(row, ' ', page);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int row = static_cast<int>(i) + 1;
    if (row == 1) console.FillRow(row, ' ', title);
    console.PutText(row, 1, lines[i], row == 1 ? title : page);
  }
  console.FillRow(kPageRows + 1, ' ', hint);
  console.PutText(kPageRows + 1, 27, "Press any key to continue", hint);
  console.Present();
}

}  // namespace qor
