#pragma once
// The name of a procedure as the page headers show it, taken from its SUB
// or FUNCTION header.
#include <optional>
#include <string>
#include <string_view>

#include "engine/statement_class.h"

namespace qor {

struct ProcedureNameFound {
  std::string_view kind;  // "SUB" or "FUNCTION"
  // The name, a part of the header; none when the header gives no name
  // longer than one character (the name in force stays).
  std::optional<std::string_view> name;
};

// `header` is the header's code, without its trailing comment. The name
// begins after the first "SUB " or "FUNCTION " (as written, so a header in
// lower case is read from its fourth or ninth character) and ends two
// characters before the first "(", else two before a "STATIC" that follows
// the keyword, else at the end: "SUB Print2 (a)", "SUB Print2 STATIC" and
// "STATIC SUB Print2" all name Print2, "SUB Print2(a)" names Print.
// Nothing is found for a class other than SUB (15) or FUNCTION (16).
std::optional<ProcedureNameFound> FindProcedureName(std::string_view header, StatementClassCode statement_class);

}  // namespace qor
