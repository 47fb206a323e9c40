#pragma once
// The indentation of one statement: the trailing comment is split off, the
// code classified and indented by the block level and the extra units, and
// the comment put back on the four-column grid. The pad is computed before
// the level changes, so an opener stands at the level outside its block and
// a closer at the level inside it.
#include <string>
#include <string_view>

#include "common/run_settings.h"
#include "engine/classified_statement.h"
#include "engine/engine_state.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

// `units` indentation units of `columns` blanks each; none for 0 or less.
std::string IndentPad(int units, int columns);

// Appends a trailing comment: after code it starts at the next multiple of
// four columns strictly beyond the text (columns 5, 9, 13, ...); on a line of
// blanks only it follows the blanks directly.
inline void AppendOnCommentGrid(std::string& text, std::string_view comment) {
  if (comment.empty()) return;
  if (!IsAllBlanks(text)) text.append(4 - text.size() % 4, ' ');
  text += comment;
}

// Whether the indentation keeps a copy of a statement's code part (under
// the documentation option only): the long-statement split may cut the
// statement, and the mainline notes then read the code it had. Plain lines,
// statements without a class, unknown keywords and IFs are never cut, and a
// long line of them is then held once.
constexpr bool KeepsCodePartForTheSplit(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassOther:
    case ClassNeutral:
    case ClassUnknown:
    case ClassLineIf:
    case ClassBlockIf:
      return false;
    default:
      return true;
  }
}

class Indentation {
 public:
  Indentation(EngineState& state, const RunSettings& settings) : state_(state), settings_(settings) {}

  // Splits `text` (the statement as read, without its line number) into its
  // code part, which it returns as a view into `text`, and the statement's
  // trailing comment and first word. A level below 0 left by a closer is
  // read as 0 from here on.
  std::string_view SplitStatementParts(ClassifiedStatement& statement, std::string_view text);

  // Makes the statement text the indented `code` (its code part) and the
  // aligned comment, and updates the level; the statement has been
  // classified when it has code. `label_line_candidate`: the colon rules
  // took the statement for a label line; it sets the extra unit only when
  // its class lets it keep its colon and the colon is not a trailing
  // comment's.
  void ApplyIndentation(ClassifiedStatement& statement, std::string_view code, bool label_line_candidate);

  // The level and the extra unit are changed here alone; the engine tells
  // of the moments that change them.
  // END SUB / END FUNCTION: the level drops before the line is padded, so
  // the end stands at its body's level.
  void LowerLevelAtOnce() { state_.IndentLevel -= 1; }
  // A procedure header: the main-module unit ends, so every procedure's body
  // stands at the same column.
  void EndMainModuleUnit() { state_.LabelExtra = 0; }
  // A procedure header met at a level other than 0: a block before it was
  // left open, and the extra unit stays.
  void KeepExtraUnit() { state_.LabelExtra = 1; }
  // After a procedure header: its body stands at level 1.
  void EnterProcedureBody() { state_.IndentLevel = 1; }
  // After every statement: a level below 0 ends the extra unit.
  void EndOfStatement() {
    if (state_.IndentLevel < 0) state_.LabelExtra = 0;
  }
  // At the end of a pass: a level other than 0 ends the extra unit.
  void EndPass() {
    if (state_.IndentLevel != 0) state_.LabelExtra = 0;
  }

 private:
  EngineState& state_;
  const RunSettings& settings_;
};

}  // namespace qor
