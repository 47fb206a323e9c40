#pragma once
// Where the statement engine meets the subsystems that document and check
// a listing: each call of the engine goes to the one subsystem that owns it.
#include "engine/engine_seams.h"

namespace qor {

class Program;

class DocumentationSeams : public EngineSeams {
 public:
  explicit DocumentationSeams(Program& program) : program_(program) {}

  void QuestionableColonNote(const std::string& statement) override;
  void WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                          bool last_written_was_comment_line) override;
  void WriteGapComments(StatementClassCode statement_class) override;
  void StartGapCollection() override;
  void EndGapCollection() override;
  void TakeTrailingComment(ClassifiedStatement& statement) override;
  void WriteMovedComment() override;
  void OpenBlock(StatementClassCode statement_class) override;
  void CheckBlock(StatementClassCode statement_class, const std::string& statement) override;
  void CloseBlock(StatementClassCode statement_class, const std::string& statement) override;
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
  Program& program_;
};

}  // namespace qor
