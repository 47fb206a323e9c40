#pragma once
// The two statements that the nesting analysis cannot follow when they share
// a line: a FOR with its NEXT, and EXIT DO inside a CASE. The warning names
// the pair ("FOR/NEXT") and the part to move.
#include <string_view>

namespace qor {

enum class Constraint { ForNextOnOneLine, ExitDoInCase };

constexpr std::string_view ConstraintText(Constraint constraint) {
  return constraint == Constraint::ForNextOnOneLine ? "FOR/NEXT" : "CASE/EXIT DO";
}

}  // namespace qor
