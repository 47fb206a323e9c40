#pragma once
// The classification of a statement by its first word: its class, the
// change of block level it makes, and whether the Classic style moves it
// back to the column of its opener. Classifying changes nothing; the
// statement engine carries out what a class does.
#include <string>
#include <string_view>

#include "engine/classified_statement.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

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
// pages, the nesting analysis) is the engine's next step. Inline, so that
// the engine's one call a statement fills its record without a record of
// its own in between.
inline ClassifiedCode ClassifyStatement(std::string_view code, std::string_view comment, std::string_view first_word,
                                        bool form_mode) {
  ClassifiedCode found;
  // The code part is already trimmed of blanks and tabs.
  found.code = code;
  found.classification = ClassifyCode(code, first_word, form_mode);
  // A keyword statement loses its terminal colon, so the next pass reads it
  // without one: it is classified as that pass will see it ("IF A THEN:" is
  // a block IF, "END SUB:" an END SUB), and formatting stays stable.
  // "FOR I = 1 TO 3: NEXT:" loses its colon as a FOR and is then no FOR.
  // A colon inside a literal that the line leaves open is part of its text.
  found.loses_terminal_colon = comment.empty() && code.ends_with(':') &&
                               IsKeywordClass(found.classification.statement_class) && !EndsInsideLiteral(code);
  if (found.loses_terminal_colon) {
    code.remove_suffix(1);
    found.code = AfterIndentation(WithoutTrailingBlanksAndTabs(code));
    found.classification = ClassifyCode(found.code, first_word, form_mode);
  }
  return found;
}

}  // namespace qor
