#include "docs/comment_notes.h"

namespace qor {

void CommentNotes::ConfirmColonComment(std::string&) {}
void CommentNotes::CollectGapComment(std::string&) {}
void CommentNotes::QuestionableColonNote(const std::string&) {}
void CommentNotes::WriteMainlineNotes(const std::string&, int, bool) {}
void CommentNotes::WriteGapComments(int) {}
void CommentNotes::StartGapCollection() {}
void CommentNotes::TakeTrailingComment(ClassifiedStatement&) {}
void CommentNotes::WriteMovedComment() {}

}  // namespace qor
