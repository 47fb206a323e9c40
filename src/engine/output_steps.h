#pragma once
// What the class of a statement asks of its output: the steps around its
// line that only some classes take. The engine looks them up once a
// statement in a table made from the class tests, instead of comparing the
// class again at every step.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/block_labels.h"
#include "engine/output_line.h"
#include "engine/statement_class.h"

namespace qor {

using OutputSteps = std::uint16_t;

namespace output_step {
inline constexpr OutputSteps kProcedureHeader = 1 << 0;  // SUB, FUNCTION
inline constexpr OutputSteps kProcedureEnd = 1 << 1;     // END SUB, END FUNCTION
inline constexpr OutputSteps kBlankAfter = 1 << 2;       // a procedure end, END TYPE
inline constexpr OutputSteps kBlankBefore = 1 << 3;      // SELECT, END SELECT, CASE
inline constexpr OutputSteps kBegin = 1 << 4;            // a form control's BEGIN
inline constexpr OutputSteps kFor = 1 << 5;
inline constexpr OutputSteps kSelect = 1 << 6;
inline constexpr OutputSteps kCase = 1 << 7;              // CASE, CASE ELSE
inline constexpr OutputSteps kFitsOnPage = 1 << 8;        // BEGIN, WHILE: kept on one page
inline constexpr OutputSteps kRoutineEnd = 1 << 9;        // END SUB, END FUNCTION, END DEF
inline constexpr OutputSteps kLabelled = 1 << 10;         // a block family's statement
// Under /D the trailing comment of these makes room for a label, or is
// handled with the routine's end.
inline constexpr OutputSteps kMovesCommentUnderD = 1 << 11;

constexpr OutputSteps StepsOfClass(StatementClassCode c) {
  OutputSteps steps = 0;
  if (IsProcedureHeader(c)) steps |= kProcedureHeader;
  if (IsProcedureEnd(c)) steps |= kProcedureEnd;
  if (IsProcedureEnd(c) || c == ClassEndType) steps |= kBlankAfter;
  if (TakesBlankLineBefore(c)) steps |= kBlankBefore;
  if (c == ClassBegin) steps |= kBegin;
  if (c == ClassFor) steps |= kFor;
  if (c == ClassSelect) steps |= kSelect;
  if (c == ClassCase || c == ClassCaseElse) steps |= kCase;
  if (c == ClassBegin || c == ClassWhile) steps |= kFitsOnPage;
  if (c == ClassEndSub || c == ClassEndFunction || c == ClassEndDef) steps |= kRoutineEnd | kMovesCommentUnderD;
  if (LabelledClassOf(c).has_value()) steps |= kLabelled | kMovesCommentUnderD;
  return steps;
}

// Every class but ClassOther has a code from ClassUnknown to ClassEndType.
inline constexpr int kLowestCode = ClassNumber(ClassUnknown);
inline constexpr int kHighestCode = ClassNumber(ClassEndType);

struct Table {
  std::array<OutputSteps, kHighestCode - kLowestCode + 1> rows{};
  constexpr Table() {
    for (int code = kLowestCode; code <= kHighestCode; ++code) {
      rows[static_cast<std::size_t>(code - kLowestCode)] = StepsOfClass(static_cast<StatementClassCode>(code));
    }
  }
};
inline constexpr Table kTable{};
inline constexpr OutputSteps kStepsOfOther = StepsOfClass(ClassOther);
static_assert(kStepsOfOther == 0, "ClassOther takes no step of its own");
}  // namespace output_step

constexpr OutputSteps OutputStepsOf(StatementClassCode statement_class) {
  using namespace output_step;
  const int code = ClassNumber(statement_class);
  if (code < kLowestCode || code > kHighestCode) return kStepsOfOther;
  return kTable.rows[static_cast<std::size_t>(code - kLowestCode)];
}

namespace output_step {
// The look-up answers as the class tests do, for every code there is.
constexpr bool TableMatchesTests() {
  for (int code = kLowestCode; code <= ClassNumber(ClassOther); ++code) {
    const auto c = static_cast<StatementClassCode>(code);
    if (code > kHighestCode && c != ClassOther) continue;
    if (OutputStepsOf(c) != StepsOfClass(c)) return false;
  }
  return true;
}
static_assert(TableMatchesTests());
}  // namespace output_step

}  // namespace qor
