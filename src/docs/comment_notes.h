#pragma once
// The program's notes and the comments it moves: trailing comments taken
// off block statements, comment lines between procedures, the notes on
// questionable lines and at the end of the main module.
//
// No user comment is lost on the way: a trailing comment that the program
// does not move stays on its statement (unless the undocument option asks
// for trailing comments to go), and the comment lines held between
// procedures are always written into the listing they were read from —
// after the next procedure header, or at the end of that listing.
//
// Calling contract:
//   - `StartPass` once before the first line of every pass: what an earlier
//     pass held (one that was aborted) is forgotten, and no gap between
//     procedures is open yet.
//   - Reading loop: `ConfirmColonComment` for each line when the colon
//     option is on; `CollectGapComment` for each line while `HoldingComments`
//     is 1.
//   - Statement engine: the seams named below, in its order.
//   - End of the pass: the last page break writes the lines still held
//     (`WriteCommentsStillHeld`).
#include <string>

#include "docs/docs_context.h"
#include "engine/classified_statement.h"

namespace qor {

class CommentNotes {
 public:
  explicit CommentNotes(DocsContext& context);

  void StartPass();

  // Reading loop.
  void ConfirmColonComment(std::string& source_line);
  void CollectGapComment(std::string& source_line);
  // Statement engine.
  void QuestionableColonNote(const std::string& statement);
  void WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                          bool last_written_was_comment_line);
  void WriteGapComments(StatementClassCode statement_class);
  void StartGapCollection();
  void TakeTrailingComment(ClassifiedStatement& statement);
  void WriteMovedComment();

  // The trailing comment taken off the current block statement ("" between
  // statements).
  const std::string& MovedComment() const { return moved_comment_; }
  // Comment lines counted in the current gap between procedures.
  int GapCount() const { return gap_count_; }

 private:
  enum class CommentFate { Stay, Drop, Move };
  CommentFate DecideFate(const ClassifiedStatement& statement, const std::string& code,
                         const std::string& comment) const;
  void AnnounceMovedComment(const std::string& statement_text);

  DocsContext& context_;
  std::string moved_comment_;
  int gap_count_ = 0;
};

}  // namespace qor
