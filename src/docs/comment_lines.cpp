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
  // Every statement of a documented pass comes here: the mark is compared
  // only where its first character stands.
  const char first = comment_mark.empty() ? '\0' : comment_mark.front();
  bool in_literal = false;
  for (std::size_t at = 0; at < statement.size(); ++at) {
    const char c = statement[at];
    if (c == '"') {
      in_literal = !in_literal;
    } else if (!in_literal && (comment_mark.empty() || (c == first && statement.substr(at).starts_with(comment_mark)))) {
      return at;
    }
  }
  return std::string_view::npos;
}

bool HoldsRemStatement(std::string_view code) {
  const std::string upper = UpperCase(code);
  bool in_literal = false;
  bool at_statement_start = true;
  for (std::size_t at = 0; at < upper.size(); ++at) {
    const char ch = upper[at];
    if (ch == '"') in_literal = !in_literal;
    if (in_literal) continue;
    if (ch == ':') {
      at_statement_start = true;
      continue;
    }
    if (ch == ' ' || ch == '\t') continue;
    if (at_statement_start && upper.compare(at, 3, "REM") == 0 &&
        (at + 3 == upper.size() || upper[at + 3] == ' ' || upper[at + 3] == '\t')) {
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
