/*
 * Passes the statement engine's calls on to the subsystems held in `to_`, mostly with arguments
 * and results unchanged. Three methods do work of their own: TakeTrailingComment filters out
 * statements that need no reading, EchoPause turns a confirmed abort into the end of the pass, and
 * EchoRoutineHeader prints to the console without any subsystem. The class keeps no state between
 * calls; it holds references only, so what they refer to must outlive it.
 */
#include "run/documentation_seams.h"

#include <cstring>

#include "common/basic_text.h"
#include "run/pass_driver.h"

namespace qor {

void DocumentationSeams::QuestionableColonNote(const std::string& statement) {
  to_.notes.QuestionableColonNote(statement);
}
void DocumentationSeams::WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                                            bool last_written_was_comment_line) {
  to_.notes.WriteMainlineNotes(last_mainline_code, previous_class, last_written_was_comment_line);
}
void DocumentationSeams::WriteGapComments(StatementClassCode statement_class) { to_.notes.WriteGapComments(statement_class); }
void DocumentationSeams::StartGapCollection() { to_.notes.StartGapCollection(); }
void DocumentationSeams::EndGapCollection() { to_.notes.EndGapCollection(); }
void DocumentationSeams::TakeTrailingComment(ClassifiedStatement& statement) {
  // A comment line has no trailing comment, and a statement without a
  // comment mark has none to take either: most statements need not be read
  // again. The usual one-character mark is looked for with memchr.
  if (statement.IsCommentLine) return;
  const std::string& text = statement.StatementText;
  const std::string& mark = texts_.CommentMark;
  // The size is tested first, so front() is never called on an empty mark; an empty or longer mark
  // goes to Contains. The search takes no account of quotes: a mark inside a string literal counts
  // too, so a hit only means that the statement is handed on.
  const bool holds_mark = mark.size() == 1 ? std::memchr(text.data(), mark.front(), text.size()) != nullptr
                                           : Contains(text, mark);
  if (!holds_mark) return;
  to_.notes.TakeTrailingComment(statement);
}
void DocumentationSeams::WriteMovedComment() { to_.notes.WriteMovedComment(); }

void DocumentationSeams::OpenBlock(StatementClassCode statement_class) { to_.nesting.OpenBlock(statement_class); }
void DocumentationSeams::CheckBlock(StatementClassCode statement_class, std::string_view statement) {
  to_.nesting.CheckBlock(statement_class, statement);
}
void DocumentationSeams::CloseBlock(StatementClassCode statement_class, std::string_view statement) {
  to_.nesting.CloseBlock(statement_class, statement);
}
void DocumentationSeams::RestartNesting() { to_.nesting.RestartNesting(); }
void DocumentationSeams::CheckProcedureLevel(int indent_level) { to_.nesting.CheckProcedureLevel(indent_level); }
void DocumentationSeams::ConstraintWarning(Constraint constraint) {
  to_.nesting.ConstraintWarning(constraint);
}

void DocumentationSeams::PageBreak(PageKind kind) { to_.pages.PageBreak(kind); }
void DocumentationSeams::CheckPageFill(StatementClassCode statement_class, bool is_heading_comment) {
  to_.pages.CheckPageFill(statement_class, is_heading_comment);
}
void DocumentationSeams::CheckOverflow() { to_.pages.CheckOverflow(); }

// The statement goes on by reference, so the caller's own copy is the one the subsystem may
// change.
bool DocumentationSeams::SplitLongStatement(ClassifiedStatement& statement) {
  return to_.procedures.SplitLongStatement(statement);
}
void DocumentationSeams::ExtractProcedureName(const std::string& header, StatementClassCode statement_class,
                                              std::string& procedure_name) {
  to_.procedures.ExtractProcedureName(header, statement_class, procedure_name);
}

void DocumentationSeams::LookupControlSize(const std::string& statement) {
  to_.form_text.LookupControlSize(statement);
}
void DocumentationSeams::FitControlBlockOnPage(StatementClassCode statement_class) {
  to_.form_text.FitControlBlockOnPage(statement_class);
}
bool DocumentationSeams::ListIncludedModule(const std::string& metacommand) {
  return to_.includes.ListIncludedModule(metacommand);
}

void DocumentationSeams::EchoPause() {
  // An idle pause returns before the abort flag is looked at, so a request is acted on only at a
  // pause that really runs.
  if (to_.echo_screen.PauseIsIdle()) return;
  to_.echo_screen.EchoPause();
  // The flag is read after the pause, so a request raised during it is seen at once. The user is
  // asked only when the flag is set, and the pass is ended only when AskAbort agrees.
  if (echo_.AbortRequested && to_.echo_screen.AskAbort()) to_.pass_driver.AbortByUser();
}

void DocumentationSeams::EchoRoutineHeader(const std::string& header) {
  // Returning first spares the search and the copy of the header when nobody watches the screen.
  if (!console_.ScreenWatched()) return;
  // Routines only: the header up to its first "(", or whole when the "("
  // comes before its third character or is missing.
  long long paren = InStr(header, "(");
  // InStr counts from 1 and gives 0 when nothing is found. In "DEF FNA(X)" the "(" is at 8, so the
  // first 7 characters, "DEF FNA", are shown.
  std::string shown = paren >= 3 ? Left(header, paren - 1) : header;
  console_.PrintLine(shown);
}

}  // namespace qor
