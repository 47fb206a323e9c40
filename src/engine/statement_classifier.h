#pragma once
// The classification of a statement by its first word: its class, the
// change of block level it makes, and whether the Classic style moves it
// back to the column of its opener. Classifying changes nothing; the
// statement engine carries out what a class does.
#include <string>
#include <string_view>

#include "engine/classified_statement.h"
#include "engine/statement_class.h"

namespace qor {

struct Classification {
  StatementClassCode statement_class = ClassUnknown;
  int effect = 0;  // +1 opens a block, -1 closes one
  bool align_with_opener = false;
  // BEGIN of a form description: form mode starts.
  bool enters_form_mode = false;
  // END SUB and END FUNCTION lower the level once more, at once.
  bool lowers_level_at_once = false;
  // END SELECT closes one of the open SELECT blocks.
  bool closes_select = false;
};

// `code` is the code part without leading blanks, in any letter case (it is
// read as if upper-cased); `first_word` its first word, upper-cased. The
// comparisons are exact otherwise: "IF(A)THEN" is one word, "ELSE IF" begins
// with the word ELSE.
Classification ClassifyCode(std::string_view code, std::string_view first_word, bool form_mode);

// The block stack's part in a class: opened, compared, or compared and
// closed (the classes the nesting analysis tracks).
constexpr bool OpensNestedBlock(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassFor:
    case ClassDo:
    case ClassSelect:
    case ClassBlockIf:
    case ClassWhile:
    case ClassBegin:
      return true;
    default:
      return false;
  }
}

constexpr bool ContinuesNestedBlock(StatementClassCode statement_class) {
  return statement_class == ClassElse || statement_class == ClassElseIf || statement_class == ClassCase ||
         statement_class == ClassCaseElse;
}

constexpr bool ClosesNestedBlock(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassNext:
    case ClassLoop:
    case ClassWend:
    case ClassEndSelect:
    case ClassEndIf:
    case ClassEndBegin:
      return true;
    default:
      return false;
  }
}

// What the classifier found for one statement.
struct ClassifiedCode {
  Classification classification;
  // The code as it was classified, a view into the code handed in: without
  // a terminal colon that the statement will lose. Its letters count as
  // upper case.
  std::string_view code;
  // A keyword statement that ends with ":" and has no trailing comment: it
  // loses the colon and was classified as it reads without it.
  bool loses_terminal_colon = false;
};

// Classifies a statement whose code part is not empty from its code part
// (trimmed), its trailing comment and its first word (upper case). It
// changes nothing: what a class does to the engine (form mode, levels,
// pages, the nesting analysis) is the engine's next step.
ClassifiedCode ClassifyStatement(std::string_view code, std::string_view comment, std::string_view first_word,
                                 bool form_mode);

}  // namespace qor
