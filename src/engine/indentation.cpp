#include "engine/indentation.h"

#include "common/basic_text.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

std::string IndentPad(int units, int columns) {
  const long long blanks = static_cast<long long>(units) * columns;
  return blanks > 0 ? std::string(static_cast<std::size_t>(blanks), ' ') : std::string();
}

void AppendOnCommentGrid(std::string& text, std::string_view comment) {
  if (comment.empty()) return;
  if (!IsAllBlanks(text)) text.append(4 - text.size() % 4, ' ');
  text += comment;
}

void Indentation::SplitStatementParts(ClassifiedStatement& statement) {
  std::string& text = statement.StatementText;
  SplitParts parts = SplitStatement(text);
  statement.CodePart = text;
  statement.CommentPart = std::move(parts.comment);
  statement.FirstWord = std::move(parts.first_word);
  if (state_.IndentLevel < 0) state_.IndentLevel = 0;
}

void Indentation::ApplyIndentation(ClassifiedStatement& statement, bool label_line_candidate) {
  std::string& text = statement.StatementText;
  const int columns = settings_.IndentColumns;
  if (!statement.CodePart.empty()) {
    if (label_line_candidate && !statement.HasTrailingComment() && !statement.LosesTerminalColon &&
        !IsKeywordClass(statement.StatementClass)) {
      state_.LabelExtra = 1;
    }
    const int extra = state_.SelectDepth + state_.LabelExtra;
    text = IndentPad(state_.IndentLevel + extra, columns) + statement.CodePart;
    state_.IndentLevel += statement.IndentEffect;
  } else {
    if (label_line_candidate) state_.LabelExtra = 1;
    // Comment lines get their extra units later, with the comment tests.
    text = IndentPad(state_.IndentLevel, columns);
  }
  AppendOnCommentGrid(text, statement.CommentPart);
}

}  // namespace qor
