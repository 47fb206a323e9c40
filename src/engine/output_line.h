#pragma once
// The assembly of a statement's output line from its indented text: the
// continuation prefix, the CASE column, and the indentation styles. What
// the line does to the engine state and what is written around it is the
// statement engine's.
#include <string>
#include <string_view>

#include "common/run_settings.h"
#include "engine/classified_statement.h"

namespace qor {

// In front of a line that continues the one before (after " _").
inline constexpr std::string_view kContinuationPrefix = "  ";

struct OutputLineLayout {
  StatementClassCode statement_class = ClassNeutral;
  bool align_with_opener = false;
  bool has_line_number = false;
  // The CASE and Classic steps apply to the statement's own line, not to
  // the last piece of a split statement.
  bool class_steps = true;
  int indent_columns = 1;
  IndentStyleCode indent_style = StyleTenvik;
  int leading_spaces = 0;  // of the source line (As Found)
};

// The layout of a statement's line from its classification and the
// indentation settings; `class_steps` and `leading_spaces` are the caller's.
OutputLineLayout StatementLineLayout(const ClassifiedStatement& statement, const RunSettings& settings);

// SELECT, END SELECT and CASE lines are set off by a blank line before them.
bool TakesBlankLineBefore(StatementClassCode statement_class);

struct OutputLine {
  std::string line;
  // As Found kept the indentation of the source line.
  bool keeps_found_indentation = false;
};

// The same into `out`, whose buffer is kept from line to line.
void AssembleOutputLine(std::string_view text, std::string_view continuation_prefix, const OutputLineLayout& layout,
                        OutputLine& out);
OutputLine AssembleOutputLine(std::string_view text, std::string_view continuation_prefix,
                              const OutputLineLayout& layout);

}  // namespace qor
