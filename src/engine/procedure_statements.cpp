#include "engine/procedure_statements.h"

namespace qor {

bool ProcedureStatements::SplitLongStatement(ClassifiedStatement&) { return false; }

void ProcedureStatements::ExtractProcedureName(const std::string&, int, std::string&) {}

}  // namespace qor
