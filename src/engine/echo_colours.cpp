/*
 * Turns a line into consecutive coloured spans. Tests for a single-colour line come first and
 * return at once; otherwise the line is cut from its right end, the label before the comment, and
 * the rest is code.
 */
#include "engine/echo_colours.h"
#include "common/screen_colours.h"

#include <algorithm>

#include "engine/letter_case.h"
#include "engine/statement_scanner.h"

namespace qor {

using namespace colour;

namespace {

constexpr std::size_t kScreenWidth = 80;

std::vector<EchoSpan> Whole(std::string_view line, int foreground) {
  return {EchoSpan{line.size(), foreground, false}};
}

// Comment lines that rule or head a section: "'-- ", "'- ", "'= ", "'*- ".
bool IsSectionComment(std::string_view bare) {
  return bare.starts_with("'-- ") || bare.starts_with("'- ") || bare.starts_with("'= ") ||
         bare.starts_with("'*- ");
}

}  // namespace

std::vector<EchoSpan> StatementLineColours(std::string_view line, bool continues_previous,
                                           std::size_t label_length) {
  if (line.ends_with('~')) return Whole(line, kYellow);
  // Exactly 80 characters still pass; 81 make the whole line magenta.
  if (continues_previous || line.ends_with('_') || line.size() > kScreenWidth) return Whole(line, kLightMagenta);
  // On an all-blank line the search yields npos; clipping it keeps `substr` in range.
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  const std::string_view bare = line.substr(indent);
  if (IsCommentLineText(bare)) return Whole(line, IsSectionComment(bare) ? kBrown : kGreen);

  // A label longer than the line would wrap the unsigned subtraction below.
  if (label_length > line.size()) label_length = 0;
  const std::string_view body = line.substr(0, line.size() - label_length);
  // In a 30-character line with a 6-character label and a comment at 14, code takes 14, comment
  // 10, label 6.
  std::size_t comment = FindCommentStart(body);
  if (comment == std::string_view::npos) comment = body.size();
  // Code grey with its capitalised words bright, the comment green, the
  // block label light cyan.
  std::vector<EchoSpan> spans = HighlightedCodeSpans(body.substr(0, comment), kGrey);
  if (comment < body.size()) spans.push_back(EchoSpan{body.size() - comment, kGreen, false});
  if (label_length > 0) spans.push_back(EchoSpan{label_length, kLightCyan, false});
  return spans;
}

}  // namespace qor
