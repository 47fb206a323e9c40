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
inline OutputLineLayout StatementLineLayout(const ClassifiedStatement& statement, const RunSettings& settings) {
  OutputLineLayout layout;
  layout.statement_class = statement.StatementClass;
  layout.align_with_opener = statement.AlignWithOpener;
  layout.has_line_number = !statement.LineNumberText.empty();
  layout.indent_columns = settings.IndentColumns;
  layout.indent_style = settings.IndentStyle;
  return layout;
}

// SELECT, END SELECT and CASE lines are set off by a blank line before them.
constexpr bool TakesBlankLineBefore(StatementClassCode statement_class) {
  return statement_class == ClassSelect || statement_class == ClassEndSelect || statement_class == ClassCase ||
         statement_class == ClassCaseElse;
}

struct OutputLine {
  std::string line;
  // As Found kept the indentation of the source line.
  bool keeps_found_indentation = false;
};

// Makes `text` its own output line in place, so that a long statement is not
// copied on its way out; TRUE when As Found kept the source's indentation.
bool ChangeToOutputLine(std::string& text, std::string_view continuation_prefix, const OutputLineLayout& layout);
inline bool AssembleOutputLineInPlace(std::string& text, std::string_view continuation_prefix,
                                      const OutputLineLayout& layout) {
  // Most lines stand as the indentation left them.
  const bool case_line = layout.statement_class == ClassCase || layout.statement_class == ClassCaseElse;
  if (continuation_prefix.empty() && !(layout.class_steps && case_line) &&
      !(layout.indent_style == StyleAsFound && layout.leading_spaces > 0) && layout.indent_style != StyleClassic) {
    return false;
  }
  return ChangeToOutputLine(text, continuation_prefix, layout);
}
OutputLine AssembleOutputLine(std::string_view text, std::string_view continuation_prefix,
                              const OutputLineLayout& layout);

}  // namespace qor
