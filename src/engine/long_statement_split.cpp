#include "engine/long_statement_split.h"

#include <algorithm>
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

bool IsWordBreak(std::string_view text, std::size_t index) {
  if (text.size() - index < 4) return false;
  for (std::string_view word : kWordBreaks) {
    bool same = true;
    for (std::size_t i = 0; i < 4 && same; ++i) same = UpperAscii(text[index + i]) == word[i];
    if (same) return true;
  }
  return false;
}

// "REM " in any letter case: a listing lowered by the L option has "rem",
// which the comment search does not take for a comment, but a cut inside it
// would make the rest of the remark code.
bool IsRemarkWord(std::string_view text, std::size_t at) {
  if (text.size() - at < 4 || text[at + 3] != ' ') return false;
  return UpperAscii(text[at]) == 'R' && UpperAscii(text[at + 1]) == 'E' && UpperAscii(text[at + 2]) == 'M';
}

// Where the code of a statement ends for the break search: at its comment
// start, or earlier at a remark in lower case (at the start of a word,
// outside a literal as the comment search counts it).
std::size_t FindCodeEnd(std::string_view statement) {
  std::size_t code_end = FindCommentStart(statement);
  if (code_end == std::string_view::npos) code_end = statement.size();
  std::size_t quotes_after = static_cast<std::size_t>(std::count(statement.begin(), statement.end(), '"'));
  for (std::size_t i = 0; i < code_end; ++i) {
    if (statement[i] == '"') {
      --quotes_after;
      continue;
    }
    const bool word_start = i == 0 || statement[i - 1] == ' ' || statement[i - 1] == '\t' || statement[i - 1] == ':';
    if (quotes_after % 2 == 0 && word_start && IsRemarkWord(statement, i)) return i;
  }
  return code_end;
}

// What the break search needs to know about a statement, found once, so
// that cutting a statement into n pieces reads it a fixed number of times
// instead of n times. It holds for every rest the cutting leaves:
//   - where a comment begins depends only on the text from the character
//     before that position to the end (a position is outside a literal when
//     the quotes after it are even), and every rest begins before the first
//     comment, so each rest has the statement's comment start and its last
//     character of code, unless the rest itself begins with a remark;
//   - a rest holds a double quote when it begins at or before the last one.
// The rests must be asked for from left to right.
class BreakSearch {
 public:
  explicit BreakSearch(std::string_view statement) : statement_(statement) {
    std::size_t code_end = FindCodeEnd(statement);
    while (code_end > 0 && IsBlankOrTab(statement[code_end - 1])) --code_end;
    code_end_ = code_end;
    last_quote_ = statement.rfind('"');
  }

  // The break position (1-based, in the rest) for the rest that begins at
  // `start`; 0 for none.
  std::size_t InRestAt(std::size_t start, std::size_t limit) {
    if (code_end_ <= start + 1) return 0;
    const std::string_view rest = statement_.substr(start);
    // A rest that begins with a remark outside a literal is all remark.
    if (IsRemarkWord(rest, 0) && QuotesFrom(start) % 2 == 0) return 0;
    // The highest position that leaves the last character of code after it.
    const std::size_t last_code = code_end_ - 1 - start;
    const bool words_allowed = last_quote_ == std::string_view::npos || last_quote_ < start;
    for (std::size_t position = std::min(limit, last_code); position >= 1; --position) {
      const std::size_t index = position - 1;
      if (rest[index] == ',' || (words_allowed && IsWordBreak(rest, index))) return position;
    }
    return 0;
  }

 private:
  // The double quotes from `start` to the end; counted on from the last
  // start asked for.
  std::size_t QuotesFrom(std::size_t start) {
    if (!quotes_counted_) {
      quotes_after_ = static_cast<std::size_t>(std::count(statement_.begin(), statement_.end(), '"'));
      quotes_counted_ = true;
    }
    for (; counted_to_ < start; ++counted_to_) {
      if (statement_[counted_to_] == '"') --quotes_after_;
    }
    return quotes_after_;
  }

  std::string_view statement_;
  std::size_t code_end_ = 0;  // after the last character of code
  std::size_t last_quote_ = std::string_view::npos;
  bool quotes_counted_ = false;
  std::size_t quotes_after_ = 0;
  std::size_t counted_to_ = 0;
};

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
  return BreakSearch(statement).InRestAt(0, limit);
}

std::size_t CutLongStatement(std::string_view statement, const std::function<void(const std::string& piece)>& take_piece) {
  const std::size_t limit = LineLimitFor(statement.size());
  BreakSearch search(statement);
  // The rest is the statement from `start` on.
  std::size_t start = 0;
  bool first = true;
  std::string piece;
  for (;;) {
    const std::string_view rest = statement.substr(start);
    if (rest.size() < limit) break;
    if (rest.ends_with(" _") && rest.size() < kContinuedLineLength) break;
    const std::size_t position = search.InRestAt(start, limit);
    if (position == 0) break;
    piece.assign(rest.substr(0, position));
    piece += " _";
    // A procedure header's first piece stands flush left.
    if (first) {
      const std::string_view bare = SkipLeadingBlanks(piece);
      if (bare.starts_with("SUB") || bare.starts_with("FUN") || bare.starts_with("STA")) {
        piece.erase(0, piece.size() - bare.size());
      }
      first = false;
    }
    take_piece(piece);
    start += position;
    start = BlanksEnd(statement, start);
    if (position == 1) break;
  }
  return start;
}

CutStatement CutLongStatement(std::string_view statement) {
  CutStatement cut;
  const std::size_t rest = CutLongStatement(statement, [&](const std::string& piece) { cut.pieces.push_back(piece); });
  cut.rest = std::string(statement.substr(rest));
  return cut;
}

}  // namespace qor
