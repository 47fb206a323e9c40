#include "engine/indentation.h"

#include "common/basic_text.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

namespace {
// Room for `size` characters without the doubling a growing string does,
// which would make a line of megabytes take twice its size. The text is
// about to be written anew: its contents are not kept.
void ReserveExactly(std::string& text, std::size_t size) {
  if (size <= text.capacity()) return;
  std::string().swap(text);
  text.reserve(size);
}

std::size_t PadWidth(int units, int columns) {
  const long long blanks = static_cast<long long>(units) * columns;
  return blanks > 0 ? static_cast<std::size_t>(blanks) : 0;
}
}  // namespace

std::string IndentPad(int units, int columns) { return std::string(PadWidth(units, columns), ' '); }

std::string_view Indentation::SplitStatementParts(ClassifiedStatement& statement, std::string_view text) {
  const std::string_view code =
      SplitStatement(text, FindCommentStart(text), statement.CommentPart, statement.FirstWord);
  statement.HasCode = !code.empty();
  if (state_.IndentLevel < 0) state_.IndentLevel = 0;
  return code;
}

void Indentation::ApplyIndentation(ClassifiedStatement& statement, std::string_view code, bool label_line_candidate) {
  const std::string& comment = statement.CommentPart;
  const int columns = settings_.IndentColumns;
  std::size_t pad = 0;
  std::size_t comment_at = 0;
  if (statement.HasCode) {
    if (settings_.DocumentOption && KeepsCodePartForTheSplit(statement.StatementClass)) statement.CodePart = code;
    if (label_line_candidate && !statement.HasTrailingComment() && !statement.LosesTerminalColon &&
        !IsKeywordClass(statement.StatementClass)) {
      state_.LabelExtra = 1;
    }
    const int extra = state_.SelectDepth + state_.LabelExtra;
    pad = PadWidth(state_.IndentLevel + extra, columns);
    state_.IndentLevel += statement.IndentEffect;
    // After code a comment starts on the grid (`AppendOnCommentGrid`).
    const std::size_t code_end = pad + code.size();
    comment_at = comment.empty() ? code_end : code_end + 4 - code_end % 4;
  } else {
    if (label_line_candidate) state_.LabelExtra = 1;
    // Comment lines get their extra units later, with the comment tests.
    pad = PadWidth(state_.IndentLevel, columns);
    comment_at = pad;
  }
  // The output text is written once into the statement's kept buffer: all
  // blanks, then the code and the comment in their places.
  std::string& text = statement.StatementText;
  const std::size_t size = comment_at + comment.size();
  ReserveExactly(text, size);
  text.assign(size, ' ');
  if (!code.empty()) code.copy(text.data() + pad, code.size());
  if (!comment.empty()) comment.copy(text.data() + comment_at, comment.size());
}

}  // namespace qor
