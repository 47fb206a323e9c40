#include "engine/long_statement_split.h"

#include <array>

#include "common/basic_text.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

namespace {

// Word boundaries a parameter list or a condition can be cut at.
constexpr std::array<std::string_view, 4> kWordBreaks = {" AS ", " BYV", " OR ", " (BY"};

// A rest that already ends with the continuation mark is left alone below
// this length: it was cut by an earlier pass.
constexpr std::size_t kContinuedLineLength = 80;

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

bool IsWordBreak(std::string_view upper, std::size_t index) {
  const std::string_view four = upper.substr(index, 4);
  for (std::string_view word : kWordBreaks) {
    if (four == word) return true;
  }
  return false;
}

}  // namespace

std::size_t LineLimitFor(std::size_t statement_length) {
  return statement_length > kDoubleLineLength ? kLongStatementLineLimit : kLineLimit;
}

bool IsSplitCandidate(const ClassifiedStatement& statement, std::string_view comment_mark) {
  const std::string& text = statement.StatementText;
  if (text.size() <= kLineLimit || text.ends_with('_') || Contains(text, ": ")) return false;
  switch (statement.StatementClass) {
    case ClassCall:
    case ClassCase:
    case ClassDeclare:
      return true;
    case ClassDim:
      return !Contains(text, comment_mark);
    // Plain lines, statements without code, unknown keywords and IFs stay
    // whole; procedure headers are cut by their own step, whatever /D.
    case ClassOther:
    case ClassNeutral:
    case ClassUnknown:
    case ClassLineIf:
    case ClassBlockIf:
    case ClassSub:
    case ClassFunction:
      return false;
    default:
      return !Contains(text, "\"");
  }
}

std::size_t FindBreakPosition(std::string_view statement, std::size_t limit) {
  std::size_t code_end = FindCommentStart(statement);
  if (code_end == std::string_view::npos) code_end = statement.size();
  // The last character of code: a cut must leave it on the next piece.
  std::size_t last_code = code_end;
  while (last_code > 0 && IsBlankOrTab(statement[last_code - 1])) --last_code;
  if (last_code == 0) return 0;
  --last_code;

  const bool words_allowed = !Contains(statement, "\"");
  const std::string upper = UpperCase(statement);
  for (std::size_t position = std::min(limit, last_code); position >= 1; --position) {
    const std::size_t index = position - 1;
    if (statement[index] == ',' || (words_allowed && IsWordBreak(upper, index))) return position;
  }
  return 0;
}

CutStatement CutLongStatement(std::string_view statement) {
  const std::size_t limit = LineLimitFor(statement.size());
  CutStatement cut;
  std::string rest(statement);
  for (;;) {
    if (rest.size() < limit) break;
    if (rest.ends_with(" _") && rest.size() < kContinuedLineLength) break;
    const std::size_t position = FindBreakPosition(rest, limit);
    if (position == 0) break;
    std::string piece = rest.substr(0, position) + " _";
    // A procedure header's first piece stands flush left.
    if (cut.pieces.empty()) {
      const std::string bare = TrimLeft(piece);
      if (bare.starts_with("SUB") || bare.starts_with("FUN") || bare.starts_with("STA")) piece = bare;
    }
    cut.pieces.push_back(std::move(piece));
    rest = TrimLeft(std::string_view(rest).substr(position));
    if (position == 1) break;
  }
  cut.rest = std::move(rest);
  return cut;
}

}  // namespace qor
