#include "engine/procedure_name.h"

#include "common/basic_text.h"
#include "common/logical.h"
#include "engine/statement_class.h"

namespace qor {

std::optional<ProcedureNameFound> FindProcedureName(std::string_view header, StatementClassCode statement_class) {
  if (!IsProcedureHeader(statement_class)) return std::nullopt;
  const long long paren = InStr(header, "(");
  const long long static_word = StartsWith(header, "STATIC") != kFalse ? 0 : InStr(UpperCase(header), "STATIC");
  long long end = static_cast<long long>(header.size());
  if (paren > 0) {
    end = paren - 2;
  } else if (static_word > 0) {
    end = static_word - 2;
  }

  ProcedureNameFound found;
  long long begin = 0;
  if (statement_class == ClassSub) {
    found.kind = "SUB";
    begin = InStr(header, "SUB") + 4;
  } else {
    found.kind = "FUNCTION";
    begin = InStr(header, "FUNCTION") + 9;
  }
  if (end > begin) found.name = Mid(header, begin, end - begin + 1);
  return found;
}

}  // namespace qor
