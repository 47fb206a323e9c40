#pragma once
// Procedure headers and long statements beyond plain indentation: the
// procedure's name and kind for the page headers, and long statements split
// into pieces joined by " _".
//
// Calling contract (the statement engine, through its seams):
//   - `SplitLongStatement` under /D for every statement but a procedure
//     header, after its trailing comment has been dealt with and before its
//     block labels; and for every procedure header without a comment mark,
//     whatever /D. It writes the leading pieces at once and leaves the last
//     piece in `StatementText`, laid out but for `ContinuationPrefix`, which
//     it leaves set for the output line.
//   - `ExtractProcedureName` right after that, for a procedure header.
//   - `Reinitialise` at program start-up and at every re-initialisation:
//     the kind of routine (`RunState::RoutineKind`, which the page headers
//     show) goes back to "main". It is not reset per file.
#include <string>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/classified_statement.h"
#include "engine/engine_state.h"

namespace qor {

class ProcedureStatements {
 public:
  ProcedureStatements(const FixedTexts& texts, const RunSettings& settings, RequestFlags& flags, RunState& state,
                      PassState& pass, EngineState& engine, ListingWriter& writer)
      : texts_(texts),
        settings_(settings),
        flags_(flags),
        state_(state),
        pass_(pass),
        engine_(engine),
        writer_(writer) {}

  // TRUE when pieces were written. Never splits a Visual Basic for Windows
  // source, which allows no continuation marks.
  bool SplitLongStatement(ClassifiedStatement& statement);
  void ExtractProcedureName(const std::string& header, StatementClassCode statement_class, std::string& procedure_name);

  // "main" until the first procedure header of the run, then "SUB" or
  // "FUNCTION" after the latest header that was not continued.
  const std::string& RoutineKind() const { return state_.RoutineKind; }
  void Reinitialise() { state_.RoutineKind = "main"; }

 private:
  void WriteFirstPiece(const ClassifiedStatement& statement, const std::string& piece);
  void WritePiece(const std::string& line);
  // The blanks in front of a piece after the first: the indentation the next
  // statement will get.
  std::string ContinuationIndent(StatementClassCode statement_class) const;

  const FixedTexts& texts_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  RunState& state_;
  PassState& pass_;
  EngineState& engine_;
  ListingWriter& writer_;
};

}  // namespace qor
