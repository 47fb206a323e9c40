#pragma once
// The classification of a statement by its first word: its class, the
// change of block level it makes, and whether the Classic style moves it
// back to the column of its opener. `ClassifyCode` is pure; what a class
// does to the engine state happens in `ClassifyStatement` (statement engine).
#include <string>
#include <string_view>

#include "common/run_state.h"
#include "engine/block_labels.h"
#include "engine/classified_statement.h"
#include "engine/engine_seams.h"
#include "engine/engine_state.h"

namespace qor {

struct Classification {
  int statement_class = -1;
  int effect = 0;  // +1 opens a block, -1 closes one
  bool align_with_opener = false;
  // BEGIN of a form description: form mode starts.
  bool enters_form_mode = false;
  // END SUB and END FUNCTION lower the level once more, at once.
  bool lowers_level_at_once = false;
  // END SELECT closes one of the open SELECT blocks.
  bool closes_select = false;
};

// `upper_code` is the code part without leading blanks, upper-cased;
// `first_word` its first word. The comparisons are exact: "IF(A)THEN" is one
// word, "ELSE IF" begins with the word ELSE.
Classification ClassifyCode(std::string_view upper_code, std::string_view first_word, bool form_mode);

// The block stack's part in a class: opened, compared, or compared and
// closed (the classes the nesting analysis tracks).
bool OpensNestedBlock(int statement_class);
bool ContinuesNestedBlock(int statement_class);
bool ClosesNestedBlock(int statement_class);

// Classifies a statement whose code part is not empty and carries out what
// its class does to the engine: form mode begins and ends, END SUB and END
// FUNCTION lower the level at once, END SELECT closes a SELECT, a procedure
// header starts afresh, and the nesting analysis sees every block statement.
class StatementClassifier {
 public:
  StatementClassifier(EngineState& state, BlockLabels& labels, PassState& pass, EngineSeams& seams)
      : state_(state), labels_(labels), pass_(pass), seams_(seams) {}

  // Sets the class, the effect and `AlignWithOpener` of the statement from
  // its `CodePart` and `FirstWord`. Returns the code as it was classified:
  // upper case, and without a terminal colon that the statement will lose.
  std::string ClassifyStatement(ClassifiedStatement& statement);

 private:
  void StartProcedure(const ClassifiedStatement& statement);

  EngineState& state_;
  BlockLabels& labels_;
  PassState& pass_;
  EngineSeams& seams_;
};

}  // namespace qor
