#pragma once
// The nesting analysis: a stack of the block statements still open, against
// which every continuing and closing block statement is checked. The first
// mismatch is reported in the listing above the statement, and the analysis
// then rests until the next plain SUB, PROCEDURE or FUNCTION statement.
// Besides: the level check at each procedure header and the warnings for a
// FOR that holds its NEXT and a CASE that holds an EXIT DO.
//
// The stack and the resting state belong to the run, not to one file: they
// survive every file of a batch and are never emptied (only closers take
// entries off), so a block left open in one file is still open in the next.
#include <string>
#include <string_view>

#include "docs/diagnostic.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "echo/waiting.h"
#include "platform/console.h"
#include "engine/constraint.h"
#include "engine/statement_class.h"

namespace qor {

class NestingAnalysis {
 public:
  NestingAnalysis(const FixedTexts& texts, const RunSettings& settings, const RequestFlags& flags,
                  const PassState& pass, ListingWriter& writer, Console& console, Waits& waits)
      : texts_(texts),
        settings_(settings),
        flags_(flags),
        pass_(pass),
        writer_(writer),
        console_(console),
        waits_(waits) {}

  // An opening block statement (block IF, SELECT CASE, DO, FOR, WHILE,
  // BEGIN): its entry goes on the stack.
  void OpenBlock(StatementClassCode statement_class);
  // ELSE, ELSEIF, CASE, CASE ELSE: compared with the top, which stays.
  void CheckBlock(StatementClassCode statement_class, std::string_view statement);
  // END IF, END SELECT, LOOP, NEXT, WEND, a form block's END: compared with
  // the top, which is then taken off whether it matched or not.
  void CloseBlock(StatementClassCode statement_class, std::string_view statement);
  // A plain procedure statement: checking starts again (the stack stays).
  void RestartNesting();
  // At a SUB or FUNCTION header: a level other than 0 means a block of the
  // code before it was left open. Shown on the screen only.
  void CheckProcedureLevel(int indent_level);
  // "FOR/NEXT" or "CASE/EXIT DO": two warning lines above the statement.
  void ConstraintWarning(Constraint constraint);

  // Also tells `sink` of every report and warning written into the listing.
  void SetDiagnosticSink(DiagnosticSink sink) { diagnostics_ = std::move(sink); }

  // Entries of three digits, the top last.
  const std::string& BlockStack() const { return block_stack_; }
  bool NestingTerminated() const { return nesting_terminated_; }

 private:
  void Check(StatementClassCode statement_class, std::string_view statement);
  // `statement` upper case.
  void WriteReport(const std::string& expected, const std::string& statement);
  void SignalMismatch(const std::string& report_line);

  void Tell(const char* kind, std::string message) const;

  const FixedTexts& texts_;
  const RunSettings& settings_;
  const RequestFlags& flags_;
  const PassState& pass_;
  ListingWriter& writer_;
  Console& console_;
  Waits& waits_;
  DiagnosticSink diagnostics_;
  std::string block_stack_;
  bool nesting_terminated_ = false;
};

}  // namespace qor
