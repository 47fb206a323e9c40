#pragma once
// The state the statement engine keeps from one statement to the next.
// Most of it belongs to one pass and is set by `StartPassValues`; what lives
// for the whole run (the block label counters and stacks, the continuation
// prefix, `MainModuleOpen`) is in `RunState`.
#include <string>
#include "engine/statement_class.h"

namespace qor {

struct EngineState {
  // --- the pass ------------------------------------------------------------
  // Block nesting level. It may drop below 0 after a closer; the next
  // statement that is indented reads it as 0.
  int IndentLevel = 0;
  // One extra indentation unit for the main module and for code after a
  // label line.
  int LabelExtra = 1;
  // Open SELECT CASE blocks: one extra unit each.
  int SelectDepth = 0;
  bool InProcedures = false;
  // Form-description BEGIN blocks are being read.
  bool FormMode = false;
  // The class of the last statement whose line was written (0 before any).
  StatementClassCode PreviousClass = ClassNeutral;
  // The last statement written was a comment line.
  bool LastWrittenWasCommentLine = false;
  // Blanks in front of the physical line just read (As Found style).
  int LeadingSpaces = 0;
  // The last character of the last line assembled by the engine.
  char LastCharacter = '\0';
  // The heading box being written: its width (0 = none) and fill character.
  int BoxWidth = 0;
  char BoxFill = '-';
  // The statement before was a heading-box line: a box line after it
  // continues the same group.
  bool PreviousWasBoxLine = false;
  // The name the page headers show.
  std::string ProcedureName;
  // The expected length of the current form control block (control-size
  // lookup of a BEGIN statement).
  int ControlLineCount = 0;

  // --- the run ---------------------------------------------------------------
  // The last code line written while the main module is open; the notes at
  // the first procedure look at it. Empty at program start.
  std::string LastMainlineCode;
};

// The engine values at the start of every pass.
void StartPassValues(EngineState& state, const std::string& procedure_name);

}  // namespace qor
