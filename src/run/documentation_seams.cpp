#include "run/documentation_seams.h"

#include "common/basic_text.h"
#include "run/program.h"

namespace qor {

void DocumentationSeams::QuestionableColonNote(const std::string& statement) {
  program_.notes.QuestionableColonNote(statement);
}
void DocumentationSeams::WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                                            bool last_written_was_comment_line) {
  program_.notes.WriteMainlineNotes(last_mainline_code, previous_class, last_written_was_comment_line);
}
void DocumentationSeams::WriteGapComments(StatementClassCode statement_class) { program_.notes.WriteGapComments(statement_class); }
void DocumentationSeams::StartGapCollection() { program_.notes.StartGapCollection(); }
void DocumentationSeams::EndGapCollection() { program_.notes.EndGapCollection(); }
void DocumentationSeams::TakeTrailingComment(ClassifiedStatement& statement) {
  program_.notes.TakeTrailingComment(statement);
}
void DocumentationSeams::WriteMovedComment() { program_.notes.WriteMovedComment(); }

void DocumentationSeams::OpenBlock(StatementClassCode statement_class) { program_.nesting.OpenBlock(statement_class); }
void DocumentationSeams::CheckBlock(StatementClassCode statement_class, const std::string& statement) {
  program_.nesting.CheckBlock(statement_class, statement);
}
void DocumentationSeams::CloseBlock(StatementClassCode statement_class, const std::string& statement) {
  program_.nesting.CloseBlock(statement_class, statement);
}
void DocumentationSeams::RestartNesting() { program_.nesting.RestartNesting(); }
void DocumentationSeams::CheckProcedureLevel(int indent_level) { program_.nesting.CheckProcedureLevel(indent_level); }
void DocumentationSeams::ConstraintWarning(Constraint constraint) {
  program_.nesting.ConstraintWarning(constraint);
}

void DocumentationSeams::PageBreak(PageKind kind) { program_.pages.PageBreak(kind); }
void DocumentationSeams::CheckPageFill(StatementClassCode statement_class, bool is_heading_comment) {
  program_.pages.CheckPageFill(statement_class, is_heading_comment);
}
void DocumentationSeams::CheckOverflow() { program_.pages.CheckOverflow(); }

bool DocumentationSeams::SplitLongStatement(ClassifiedStatement& statement) {
  return program_.procedures.SplitLongStatement(statement);
}
void DocumentationSeams::ExtractProcedureName(const std::string& header, StatementClassCode statement_class,
                                              std::string& procedure_name) {
  program_.procedures.ExtractProcedureName(header, statement_class, procedure_name);
}

void DocumentationSeams::LookupControlSize(const std::string& statement) {
  program_.form_text.LookupControlSize(statement);
}
void DocumentationSeams::FitControlBlockOnPage(StatementClassCode statement_class) {
  program_.form_text.FitControlBlockOnPage(statement_class);
}
bool DocumentationSeams::ListIncludedModule(const std::string& metacommand) {
  return program_.includes.ListIncludedModule(metacommand);
}

void DocumentationSeams::EchoPause() {
  Program& p = program_;
  p.echo_screen.EchoPause();
  if (p.echo.AbortRequested && p.echo_screen.AskAbort()) p.pass_driver.AbortByUser();
}

void DocumentationSeams::EchoRoutineHeader(const std::string& header) {
  // Routines only: the header up to its first "(", or whole when the "("
  // comes before its third character or is missing.
  long long paren = InStr(header, "(");
  std::string shown = paren >= 3 ? Left(header, paren - 1) : header;
  program_.console.PrintLine(shown);
}

}  // namespace qor
