#pragma once
// The places where the statement engine hands a statement to the subsystems
// that document and check it (nesting analysis, notes and moved comments,
// pagination, long statements, form text, include listings) and to the
// echo. One function for each call; `NoEngineSeams` answers every one with
// "no effect", so the engine formats a listing on its own.
#include <string>
#include <string_view>

#include "engine/classified_statement.h"
#include "engine/constraint.h"
#include "engine/page_kind.h"

namespace qor {

class EngineSeams {
 public:
  virtual ~EngineSeams() = default;

  // --- notes and comments ----------------------------------------------------
  // A colon-separated statement whose last part is empty; written before
  // anything else of the statement.
  virtual void QuestionableColonNote(const std::string& statement) = 0;
  // At a SUB or FUNCTION header, right after its classification. The
  // arguments are what the notes at the end of the main module look at.
  virtual void WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                                  bool last_written_was_comment_line) = 0;
  // After the classification of every statement: comments held between the
  // procedures are written at the statement after the next header.
  virtual void WriteGapComments(StatementClassCode statement_class) = 0;
  // An END SUB or END FUNCTION has been written: the pass is between
  // procedures again; the count of held comment lines starts again unless
  // lines are still held.
  virtual void StartGapCollection() = 0;
  // A SUB or FUNCTION header has been written: the gap between procedures
  // is over.
  virtual void EndGapCollection() = 0;
  // Takes the trailing comment off `statement.StatementText` (it may keep
  // it as the moved comment, drop an old block label, or leave it).
  virtual void TakeTrailingComment(ClassifiedStatement& statement) = 0;
  // Right after the statement line: the moved comment below it.
  virtual void WriteMovedComment() = 0;

  // --- nesting analysis --------------------------------------------------
  // `statement` is the code part as classified, without leading blanks, in
  // the letter case it was written in (the report shows it upper-cased).
  virtual void OpenBlock(StatementClassCode statement_class) = 0;
  virtual void CheckBlock(StatementClassCode statement_class, std::string_view statement) = 0;
  virtual void CloseBlock(StatementClassCode statement_class, std::string_view statement) = 0;
  // A plain SUB, PROCEDURE or FUNCTION: the analysis starts again.
  virtual void RestartNesting() = 0;
  // At a SUB or FUNCTION header: the report when the level is not 0. (The
  // engine itself then sets `LabelExtra` and trims the header.)
  virtual void CheckProcedureLevel(int indent_level) = 0;
  // Two warning lines before the statement.
  virtual void ConstraintWarning(Constraint constraint) = 0;

  // --- pagination ----------------------------------------------------------
  virtual void PageBreak(PageKind kind) = 0;
  // Before a statement when the page is full enough, and before a label.
  virtual void CheckPageFill(StatementClassCode statement_class, bool is_heading_comment) = 0;
  // After a statement line has been written, and before a heading box.
  virtual void CheckOverflow() = 0;

  // --- long statements and procedure names ------------------------------------
  // Writes the leading pieces of a long statement and leaves the last piece
  // in `statement.StatementText` (with `ContinuationPrefix` as it must
  // precede it); may change the class (a split CASE becomes `ClassOther`).
  // Called under /D for every class but procedure headers, and for every
  // procedure header that holds no comment mark. TRUE when it split.
  virtual bool SplitLongStatement(ClassifiedStatement& statement) = 0;
  // Takes the procedure's name from its header.
  virtual void ExtractProcedureName(const std::string& header, StatementClassCode statement_class,
                                    std::string& procedure_name) = 0;

  // --- form text -----------------------------------------------------------
  // For every BEGIN statement: the expected size of its control block.
  virtual void LookupControlSize(const std::string& statement) = 0;
  // Under /D, for BEGIN and WHILE: the blank line before a BEGIN and the new
  // page for a control block that would not fit.
  virtual void FitControlBlockOnPage(StatementClassCode statement_class) = 0;

  // --- include listing -----------------------------------------------------
  // A "'$INCLUDE:" metacommand with the include-listing option: writes the
  // metacommand, the module and the end line. TRUE when it did, and the
  // statement itself is then not written.
  virtual bool ListIncludedModule(const std::string& metacommand) = 0;

  // --- echo ------------------------------------------------------------------
  // After the statement line has been written and before its moved comment:
  // the echo pause and, when the user pressed Esc, the abort question.
  virtual void EchoPause() = 0;
  // In the routines-only display mode: a procedure header has been written.
  virtual void EchoRoutineHeader(const std::string& header) = 0;
};

// Every seam does nothing; the listing is formatted by the engine alone.
class NoEngineSeams : public EngineSeams {
 public:
  void QuestionableColonNote(const std::string&) override {}
  void WriteMainlineNotes(const std::string&, StatementClassCode, bool) override {}
  void WriteGapComments(StatementClassCode) override {}
  void StartGapCollection() override {}
  void EndGapCollection() override {}
  void TakeTrailingComment(ClassifiedStatement&) override {}
  void WriteMovedComment() override {}
  void OpenBlock(StatementClassCode) override {}
  void CheckBlock(StatementClassCode, std::string_view) override {}
  void CloseBlock(StatementClassCode, std::string_view) override {}
  void RestartNesting() override {}
  void CheckProcedureLevel(int) override {}
  void ConstraintWarning(Constraint) override {}
  void PageBreak(PageKind) override {}
  void CheckPageFill(StatementClassCode, bool) override {}
  void CheckOverflow() override {}
  bool SplitLongStatement(ClassifiedStatement&) override { return false; }
  void ExtractProcedureName(const std::string&, StatementClassCode, std::string&) override {}
  void LookupControlSize(const std::string&) override {}
  void FitControlBlockOnPage(StatementClassCode) override {}
  bool ListIncludedModule(const std::string&) override { return false; }
  void EchoPause() override {}
  void EchoRoutineHeader(const std::string&) override {}
};

}  // namespace qor
