#pragma once
// Where the statement engine meets the subsystems that document and check
// a listing: each call of the engine goes to the one subsystem that owns it.
#include "docs/comment_notes.h"
#include "docs/include_listing.h"
#include "docs/nesting_analysis.h"
#include "docs/pagination.h"
#include "echo/echo_screen.h"
#include "engine/engine_seams.h"
#include "engine/form_text.h"
#include "engine/procedure_statements.h"
#include "platform/console.h"

namespace qor {

class PassDriver;

// The subsystems are built after the engine that calls through these seams,
// so the seams are given references to them before they are built; no
// seam is called before then.
struct DocumentationSubsystems {
  CommentNotes& notes;
  NestingAnalysis& nesting;
  Pagination& pages;
  ProcedureStatements& procedures;
  FormText& form_text;
  IncludeListing& includes;
  EchoScreen& echo_screen;
  // The abort the user asks for at the echo pause ends the pass.
  PassDriver& pass_driver;
};

class DocumentationSeams : public EngineSeams {
 public:
  DocumentationSeams(DocumentationSubsystems subsystems, const FixedTexts& texts, const EchoState& echo,
                     Console& console)
      : to_(subsystems), texts_(texts), echo_(echo), console_(console) {}

  void QuestionableColonNote(const std::string& statement) override;
  void WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                          bool last_written_was_comment_line) override;
  void WriteGapComments(StatementClassCode statement_class) override;
  void StartGapCollection() override;
  void EndGapCollection() override;
  void TakeTrailingComment(ClassifiedStatement& statement) override;
  void WriteMovedComment() override;
  void OpenBlock(StatementClassCode statement_class) override;
  void CheckBlock(StatementClassCode statement_class, std::string_view statement) override;
  void CloseBlock(StatementClassCode statement_class, std::string_view statement) override;
  void RestartNesting() override;
  void CheckProcedureLevel(int indent_level) override;
  void ConstraintWarning(Constraint constraint) override;
  void PageBreak(PageKind kind) override;
  void CheckPageFill(StatementClassCode statement_class, bool is_heading_comment) override;
  void CheckOverflow() override;
  bool SplitLongStatement(ClassifiedStatement& statement) override;
  void ExtractProcedureName(const std::string& header, StatementClassCode statement_class,
                            std::string& procedure_name) override;
  void LookupControlSize(const std::string& statement) override;
  void FitControlBlockOnPage(StatementClassCode statement_class) override;
  bool ListIncludedModule(const std::string& metacommand) override;
  void EchoPause() override;
  void EchoRoutineHeader(const std::string& header) override;

 private:
  DocumentationSubsystems to_;
  const FixedTexts& texts_;
  const EchoState& echo_;
  Console& console_;
};

}  // namespace qor
