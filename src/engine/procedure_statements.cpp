#include "engine/procedure_statements.h"
#include "common/screen_colours.h"

#include "common/basic_text.h"
#include "engine/indentation.h"
#include "engine/long_statement_split.h"
#include "engine/output_line.h"
#include "engine/procedure_name.h"
#include "engine/quick_text_tests.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

using namespace colour;

namespace {

// A piece after the first as the next pass reads it back: the indentation,
// the code, and a trailing comment on the piece's own four-column grid. A
// piece that begins with a digit is taken for a numbered line and loses the
// indentation again.
std::string IndentedPiece(std::string piece, const std::string& indent) {
  const SplitParts parts = SplitStatement(piece);
  std::string line = indent + piece;
  AppendOnCommentGrid(line, parts.comment);
  return BeginsWithDigit(piece) ? TrimLeft(line) : line;
}

// Where the header's comment begins; most headers have none.
std::size_t CommentStartIn(std::string_view header) {
  return MayHoldComment(header) ? FindCommentStart(header) : std::string_view::npos;
}

}  // namespace

bool ProcedureStatements::SplitLongStatement(ClassifiedStatement& statement) {
  if (pass_.ContinuationDialect) return false;
  const StatementClassCode statement_class = statement.StatementClass;
  std::string& text = statement.StatementText;
  if (!IsProcedureHeader(statement_class)) {
    // A line within the limit is never cut (the first test of a candidate).
    if (text.size() <= kLineLimit) return false;
    if (!settings_.DocumentOption || !IsSplitCandidate(statement, texts_.CommentMark)) return false;
    // A CASE this long seldom splits well: the help at the end says so.
    if (statement_class == ClassCase) flags_.ShowHelpAtEnd = true;
  }
  state_.ContinuationPrefix.clear();
  // Shorter than the limit: nothing would be cut off (most headers).
  if (text.size() < LineLimitFor(text.size())) return false;

  // The pieces are written as they are cut off. Writing them changes none
  // of the values the continuation indentation is made from.
  const std::string indent = ContinuationIndent(statement_class);
  bool cut_any = false;
  const std::size_t rest = CutLongStatement(text, [&](const std::string& piece) {
    if (!cut_any) {
      WriteFirstPiece(statement, piece);
      cut_any = true;
    } else {
      WritePiece(std::string(kContinuationPrefix) + IndentedPiece(piece, indent));
    }
  });
  if (!cut_any) return false;
  // The last piece is the statement's own line, which the output assembly
  // writes behind the continuation prefix.
  const bool rest_is_case = std::string_view(text).substr(rest).starts_with("CASE");
  text = IndentedPiece(text.substr(rest), indent);
  state_.ContinuationPrefix = kContinuationPrefix;
  // A CASE cut in two is a plain line from here on.
  if (statement_class == ClassCase && !rest_is_case) statement.StatementClass = ClassOther;
  return true;
}

void ProcedureStatements::WriteFirstPiece(const ClassifiedStatement& statement, const std::string& piece) {
  // The first piece stands where the statement's line would: the blank line
  // before SELECT and CASE lines, the CASE column and the Classic column
  // apply to it; the found indentation of the As Found style does not, as
  // the pieces after it would not line up with it.
  const StatementClassCode statement_class = statement.StatementClass;
  if (!settings_.MinimizeOption && TakesBlankLineBefore(statement_class)) writer_.WriteOutputLine("");
  const OutputLineLayout layout = StatementLineLayout(statement, settings_);
  const std::string_view prefix = engine_.LastCharacter == '_' ? kContinuationPrefix : std::string_view();
  WritePiece(AssembleOutputLine(piece, prefix, layout).line);
}

void ProcedureStatements::WritePiece(const std::string& line) {
  // The lines of a split statement are echoed in magenta.
  LineEcho echo;
  echo.spans.push_back(EchoSpan{line.size(), kLightMagenta, false});
  writer_.WriteOutputLine(line, echo);
  pass_.PreviousOutputLine = line;
  // The statement's own line continues this one (its prefix and echo).
  engine_.LastCharacter = '_';
}

std::string ProcedureStatements::ContinuationIndent(StatementClassCode statement_class) const {
  // The values the statement after this one will be indented with: the body
  // of a procedure after its header, one SELECT deeper after a SELECT, and
  // after a closer below level 0 the level 0 without the main-module unit.
  int level = IsProcedureHeader(statement_class) ? 1 : engine_.IndentLevel;
  int label_extra = engine_.LabelExtra;
  if (level < 0) {
    level = 0;
    label_extra = 0;
  }
  const int select_depth = engine_.SelectDepth + (statement_class == ClassSelect ? 1 : 0);
  return IndentPad(level + select_depth + label_extra, settings_.IndentColumns);
}

void ProcedureStatements::ExtractProcedureName(const std::string& header, StatementClassCode statement_class,
                                               std::string& procedure_name) {
  // The name is read from the header's code; a comment the header keeps is
  // no part of it.
  const std::size_t comment = CommentStartIn(header);
  std::string_view code(header);
  if (comment != std::string::npos) code = code.substr(0, comment);
  while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
  // A header continued over several lines names no procedure the page
  // header could show whole.
  if (pass_.PreviousOutputLine.ends_with('_') || code.ends_with('_')) {
    procedure_name.clear();
    return;
  }
  const std::optional<ProcedureNameFound> found = FindProcedureName(code, statement_class);
  if (!found) return;
  state_.RoutineKind.assign(found->kind);
  if (found->name) procedure_name.assign(*found->name);
}

}  // namespace qor
