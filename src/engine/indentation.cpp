#include "engine/indentation.h"

#include "common/basic_text.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

namespace {
// Room for `size` characters without the doubling a growing string does,
// which would make a line of megabytes take twice its size.
void ReserveExactly(std::string& text, std::size_t size) {
  if (size <= text.capacity()) return;
  std::string room;
  room.reserve(size);
  room.assign(text);
  text.swap(room);
}

std::size_t PadWidth(int units, int columns) {
  const long long blanks = static_cast<long long>(units) * columns;
  return blanks > 0 ? static_cast<std::size_t>(blanks) : 0;
}
}  // namespace

std::string IndentPad(int units, int columns) { return std::string(PadWidth(units, columns), ' '); }

void Indentation::SplitStatementParts(ClassifiedStatement& statement) {
  std::string& text = statement.StatementText;
  SplitStatement(text, FindCommentStart(text), statement.CommentPart, statement.FirstWord);
  statement.HasCode = !text.empty();
  if (state_.IndentLevel < 0) state_.IndentLevel = 0;
}

void Indentation::ApplyIndentation(ClassifiedStatement& statement, bool label_line_candidate) {
  std::string& text = statement.StatementText;
  const std::string& comment = statement.CommentPart;
  const int columns = settings_.IndentColumns;
  if (statement.HasCode) {
    // The statement text is the code part: it is indented where it stands.
    if (settings_.DocumentOption && KeepsCodePartForTheSplit(statement.StatementClass)) statement.CodePart = text;
    if (label_line_candidate && !statement.HasTrailingComment() && !statement.LosesTerminalColon &&
        !IsKeywordClass(statement.StatementClass)) {
      state_.LabelExtra = 1;
    }
    const int extra = state_.SelectDepth + state_.LabelExtra;
    const std::size_t pad = PadWidth(state_.IndentLevel + extra, columns);
    const std::size_t code_end = pad + text.size();
    ReserveExactly(text, comment.empty() ? code_end : code_end + 4 - code_end % 4 + comment.size());
    text.insert(0, pad, ' ');
    state_.IndentLevel += statement.IndentEffect;
  } else {
    if (label_line_candidate) state_.LabelExtra = 1;
    // Comment lines get their extra units later, with the comment tests.
    text.assign(PadWidth(state_.IndentLevel, columns), ' ');
  }
  AppendOnCommentGrid(text, comment);
}

}  // namespace qor
