#pragma once
// The program's notes and the comments it moves: trailing comments taken
// off block statements, comment lines between procedures, the notes on
// questionable lines and at the end of the main module.
#include <string>

#include "docs/docs_context.h"
#include "engine/classified_statement.h"

namespace qor {

class CommentNotes {
 public:
  explicit CommentNotes(DocsContext& context) : context_(context) {}

  // Reading loop.
  void ConfirmColonComment(std::string& source_line);
  void CollectGapComment(std::string& source_line);
  // Statement engine.
  void QuestionableColonNote(const std::string& statement);
  void WriteMainlineNotes(const std::string& last_mainline_code, int previous_class,
                          bool last_written_was_comment_line);
  void WriteGapComments(int statement_class);
  void StartGapCollection();
  void TakeTrailingComment(ClassifiedStatement& statement);
  void WriteMovedComment();

 private:
  DocsContext& context_;
};

}  // namespace qor
