#pragma once
// Procedure headers and ends beyond plain indentation: the procedure's name
// for the page headers, and long statements split into pieces joined by
// " _".
#include <string>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/classified_statement.h"
#include "engine/engine_state.h"

namespace qor {

class ProcedureStatements {
 public:
  ProcedureStatements(const FixedTexts& texts, const RunSettings& settings, RequestFlags& flags,
                      RunState& state, PassState& pass, EngineState& engine, ListingWriter& writer)
      : texts_(texts), settings_(settings), flags_(flags), state_(state), pass_(pass), engine_(engine),
        writer_(writer) {}

  bool SplitLongStatement(ClassifiedStatement& statement);
  void ExtractProcedureName(const std::string& header, int statement_class, std::string& procedure_name);

 private:
  const FixedTexts& texts_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  RunState& state_;
  PassState& pass_;
  EngineState& engine_;
  ListingWriter& writer_;
};

}  // namespace qor
