#pragma once
// The class of a statement, decided by its first word. The numbers are part
// of the listing: the nesting report prints the codes of the open blocks as
// three-digit texts ("007", "010", ...), so they must never be renumbered.
namespace qor {

enum class StatementClassCode : int {
  ClassUnknown = -1,  // a keyword of the table, but no class applies
  ClassNeutral = 0,   // no code, or a one-line DEF FN
  ClassDefSeg = 1,
  ClassElse = 2,
  ClassElseIf = 3,
  ClassCase = 4,
  ClassEnd = 5,
  ClassEndSub = 6,
  ClassFor = 7,
  ClassDo = 8,
  ClassSelect = 9,
  ClassBlockIf = 10,
  ClassLineIf = 11,
  ClassLineWhile = 12,
  ClassNext = 13,
  ClassLoop = 14,
  ClassSub = 15,
  ClassFunction = 16,
  ClassType = 17,
  ClassWhile = 18,
  ClassWend = 19,
  ClassEndFunction = 20,
  ClassEndDef = 21,
  ClassEndSelect = 22,
  ClassEndIf = 23,
  ClassReturn = 24,
  ClassCall = 25,
  ClassExitDo = 26,
  ClassGosub = 27,
  ClassShell = 28,
  ClassChain = 29,
  ClassOpen = 30,
  ClassClose = 31,
  ClassGoto = 32,
  ClassSystem = 33,
  ClassConst = 34,
  ClassDim = 35,
  ClassExitFunction = 36,
  ClassResume = 37,
  ClassBeep = 38,
  ClassKill = 39,
  ClassBegin = 40,
  ClassEndBegin = 41,
  ClassDeclare = 42,
  ClassCaseElse = 43,
  ClassEndType = 44,
  ClassOther = 100,  // any other first word: assignments, labels, continuation lines
};
using enum StatementClassCode;

// The number of a class, as the nesting report shows it.
constexpr int ClassNumber(StatementClassCode statement_class) { return static_cast<int>(statement_class); }

constexpr bool IsProcedureHeader(StatementClassCode statement_class) {
  return statement_class == ClassSub || statement_class == ClassFunction;
}

constexpr bool IsProcedureEnd(StatementClassCode statement_class) {
  return statement_class == ClassEndSub || statement_class == ClassEndFunction;
}

// The classes of real statements (not labels, not one-line DEF FN): only
// these lose a terminal colon.
constexpr bool IsKeywordClass(StatementClassCode statement_class) {
  return ClassNumber(statement_class) >= 1 && ClassNumber(statement_class) <= 99;
}

}  // namespace qor
