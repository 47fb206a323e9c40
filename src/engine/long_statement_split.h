#pragma once
// Cutting a long statement into pieces joined by the continuation mark
// " _": which statements are cut, where, and into what. Only texts here;
// laying the pieces out and writing them is `ProcedureStatements`'.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/classified_statement.h"

namespace qor {

// A piece is cut off where it stays under this many characters; a
// statement of more than `kDoubleLineLength` gets the shorter limit, so
// that its pieces leave room for the continuation indentation.
inline constexpr std::size_t kLineLimit = 75;
inline constexpr std::size_t kLongStatementLineLimit = 70;
inline constexpr std::size_t kDoubleLineLength = 140;

std::size_t LineLimitFor(std::size_t statement_length);

// Whether a statement other than a procedure header is cut under the
// documentation option: CALL, CASE and DECLARE always; DIM without a comment
// mark; the other classes with code of their own (not 100, 0, -1, and not
// the IFs) without a double quote. In every case the line, as it stands
// with its indentation and line number, is longer than the limit, does not
// already end with "_" and holds no ": " (a line of several statements).
bool IsSplitCandidate(const ClassifiedStatement& statement, std::string_view comment_mark);

// The 1-based position where the statement is cut, 0 for none: the highest
// position from `limit` down that holds a ",", or, in a statement without
// double quotes, begins " AS ", " BYV", " OR " or " (BY" (upper-cased).
// Commas count inside literals too. The cut lies before the trailing
// comment (and before a remark written in lower case, "rem ", which the
// comment search leaves to the code) and leaves code after it, so neither a
// comment's tail becomes code nor the last piece a bare comment.
std::size_t FindBreakPosition(std::string_view statement, std::size_t limit);

struct CutStatement {
  // The leading pieces, each ending with " _". The first keeps the
  // statement's indentation; the later ones have no leading blanks.
  std::vector<std::string> pieces;
  // What is left for the statement's own line, without leading blanks;
  // the statement unchanged when nothing was cut off.
  std::string rest;
};

// Cuts pieces off the front while the rest is at the limit or longer
// (a rest that already ends with " _" is left alone below 80 characters),
// as long as a break position is found; a cut at position 1 is the last.
CutStatement CutLongStatement(std::string_view statement);

// The same, handing each piece to `take_piece` as soon as it is cut off, so
// that a long statement's pieces are never all held at once. Returns where
// the rest begins in `statement` (0 when nothing was cut off).
std::size_t CutLongStatement(std::string_view statement, const std::function<void(const std::string& piece)>& take_piece);

}  // namespace qor
