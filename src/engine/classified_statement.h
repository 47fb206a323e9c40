#pragma once
// One statement as it moves through the engine. It lives for one statement:
// the engine starts the record afresh for every statement it is handed
// (keeping the buffers of its strings, so that a statement allocates nothing).
#include <string>

#include "engine/statement_class.h"

namespace qor {

struct ClassifiedStatement {
  // The statement's output text, written by the indentation (the steps
  // before it read the statement in the text the engine was handed).
  std::string StatementText;
  // The digits of the line number taken off the front, as the user wrote
  // them ("" = none); they are what is written back, so no digit of a line
  // number is ever lost.
  std::string LineNumberText;
  // The code part, trimmed of blanks and tabs, as a copy for the steps
  // after the indentation. Only the output of a statement that the
  // long-statement split cut reads it, so it is made only under the
  // documentation option and for the classes the split may cut
  // (`KeepsCodePartForTheSplit`), and is empty otherwise: a long line is then
  // held once. `HasCode` tells whether there is a code part.
  std::string CodePart;
  bool HasCode = false;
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
  bool HasTrailingComment() const { return HasCode && !CommentPart.empty(); }
};

}  // namespace qor
