/*
 * Text is first split at its hard breaks, then each line is wrapped by itself, so blanks are never
 * joined across a break. An empty line comes through as one empty line.
 */
#include "ui/toolkit/text_layout.h"

namespace qor::toolkit {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      // Skips the LF of a pair, so that CR LF makes one break and not two.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  return lines;
}

namespace {

void WrapLine(std::string_view line, std::size_t width, std::vector<std::string>& out) {
  while (line.size() > width) {
    // The last blank at or before the width whose line part is not blank.
    std::size_t cut = std::string_view::npos;
    // Starts at the width itself, since a blank there still lets a full part fit: "one two three"
    // at width 7 cuts at 7 into "one two" and "three".
    for (std::size_t i = width; i > 0; --i) {
      if (line[i] == ' ' && line.find_first_not_of(' ') < i) {
        cut = i;
        break;
      }
    }
    if (cut == std::string_view::npos) {
      out.emplace_back(line.substr(0, width));
      line.remove_prefix(width);
      continue;
    }
    std::size_t end = cut;
    while (end > 0 && line[end - 1] == ' ') --end;
    out.emplace_back(line.substr(0, end));
    std::size_t next = line.find_first_not_of(' ', cut);
    // Trailing blanks alone do not make another line.
    if (next == std::string_view::npos) return;
    line.remove_prefix(next);
  }
  out.emplace_back(line);
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> out;
  // With a width of 0 the hard cut would remove nothing and WrapLine would never end.
  const std::size_t limit = width < 1 ? 1 : static_cast<std::size_t>(width);
  for (const std::string& line : SplitLines(text)) WrapLine(line, limit, out);
  return out;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += separator;
    joined += lines[i];
  }
  return joined;
}

}  // namespace qor::toolkit
