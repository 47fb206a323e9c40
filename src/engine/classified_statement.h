#pragma once
// One statement as it moves through the engine. It lives for one statement:
// the engine starts a fresh record for every statement it is handed.
#include <string>

#include "engine/statement_class.h"

namespace qor {

struct ClassifiedStatement {
  // The statement; after the split it is the code part, after indentation
  // the output text.
  std::string StatementText;
  // The digits of the line number taken off the front, as the user wrote
  // them ("" = none); they are what is written back, so no digit of a line
  // number is ever lost.
  std::string LineNumberText;
  std::string CodePart;     // trimmed of blanks and tabs
  std::string CommentPart;  // begins with "'" or "REM ", trimmed
  std::string FirstWord;    // upper case, up to the first blank or ":"
  StatementClassCode StatementClass = ClassNeutral;
  int IndentEffect = 0;  // +1 opens a block, -1 closes one
  bool AlignWithOpener = false;
  bool IsCommentLine = false;
  bool IsHeadingComment = false;
  bool EndsWithColon = false;
  // The classifier ran on this statement (its code part was not empty).
  bool Classified = false;
  // A keyword statement that ends with ":" and has no trailing comment: it
  // loses the colon and was classified as it reads without it.
  bool LosesTerminalColon = false;

  // Code followed by a trailing comment: a colon at its end is the
  // comment's, so such a statement is never a label line.
  bool HasTrailingComment() const { return !CodePart.empty() && !CommentPart.empty(); }
};

}  // namespace qor
