#include "docs/comment_lines.h"

#include "common/basic_text.h"

namespace qor {

std::string LongBorder(const FixedTexts& texts) { return texts.CommentMark + std::string(70, '-') + "~"; }

std::string RemovalBorder(const FixedTexts& texts) {
  return texts.CommentMark + std::string(20, '-') + " Re-formating again will remove these border lines " + "~";
}

std::string MovedCommentHeading(const FixedTexts& texts) {
  return texts.CommentMark + std::string(20, '-') + " Following comment was initially on prior statement" + "~";
}

std::size_t FindTrailingCommentMark(std::string_view statement, std::string_view comment_mark) {
  constexpr std::size_t kNone = std::string_view::npos;
  if (comment_mark.empty()) {
    // Every place outside a literal holds the empty mark.
    bool in_literal = false;
    for (std::size_t at = 0; at < statement.size(); ++at) {
      if (statement[at] == '"') {
        in_literal = !in_literal;
      } else if (!in_literal) {
        return at;
      }
    }
    return kNone;
  }
  // Every statement of a documented pass comes here: the search jumps from
  // quote to quote and from one first character of the mark to the next.
  const char first = comment_mark.front();
  std::size_t at = 0;
  std::size_t quote = statement.find('"');
  for (;;) {
    const std::size_t mark = statement.find(first, at);
    if (mark == kNone) return kNone;
    if (mark < quote) {
      // Outside a literal: a mark, or only its first character.
      if (statement.substr(mark).starts_with(comment_mark)) return mark;
      at = mark + 1;
      continue;
    }
    // A literal opens before the next candidate; an unclosed one runs to
    // the end of the statement.
    const std::size_t closing = statement.find('"', quote + 1);
    if (closing == kNone) return kNone;
    at = closing + 1;
    quote = statement.find('"', at);
  }
}

bool HoldsRemStatement(std::string_view code) {
  // Letters are compared in upper case one at a time: the code of a long
  // line is not copied.
  const auto upper_at = [code](std::size_t at) {
    const char c = code[at];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  bool in_literal = false;
  bool at_statement_start = true;
  for (std::size_t at = 0; at < code.size(); ++at) {
    const char ch = upper_at(at);
    if (ch == '"') in_literal = !in_literal;
    if (in_literal) continue;
    if (ch == ':') {
      at_statement_start = true;
      continue;
    }
    if (ch == ' ' || ch == '\t') continue;
    if (at_statement_start && ch == 'R' && at + 3 <= code.size() && upper_at(at + 1) == 'E' &&
        upper_at(at + 2) == 'M' && (at + 3 == code.size() || code[at + 3] == ' ' || code[at + 3] == '\t')) {
      return true;
    }
    at_statement_start = false;
  }
  return false;
}

bool MustStayOnStatement(std::string_view comment, const FixedTexts& texts) {
  const std::string& mark = texts.CommentMark;
  const std::string trimmed = TrimRight(comment);
  if (trimmed.ends_with('~')) return true;
  if (Contains(comment, "\x0C") || Contains(comment, ") PAGE ")) return true;
  for (const char* prefix : {"|", "\\", "#", "-@", "+@", "Page", "*NOTE", "$", "*- "}) {
    if (comment.starts_with(mark + prefix)) return true;
  }
  return false;
}

}  // namespace qor
