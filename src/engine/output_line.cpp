#include "engine/output_line.h"

#include "common/basic_text.h"
#include "engine/statement_class.h"

namespace qor {

namespace {

bool BeginsWithBlanks(std::string_view line, int count) {
  if (count <= 0 || line.size() < static_cast<std::size_t>(count)) return false;
  return line.substr(0, static_cast<std::size_t>(count)).find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

OutputLineLayout StatementLineLayout(const ClassifiedStatement& statement, const RunSettings& settings) {
  OutputLineLayout layout;
  layout.statement_class = statement.StatementClass;
  layout.align_with_opener = statement.AlignWithOpener;
  layout.has_line_number = !statement.LineNumberText.empty();
  layout.indent_columns = settings.IndentColumns;
  layout.indent_style = settings.IndentStyle;
  return layout;
}

bool TakesBlankLineBefore(StatementClassCode statement_class) {
  return statement_class == ClassSelect || statement_class == ClassEndSelect || statement_class == ClassCase ||
         statement_class == ClassCaseElse;
}

OutputLine AssembleOutputLine(std::string_view text, std::string_view continuation_prefix,
                              const OutputLineLayout& layout) {
  OutputLine out;
  AssembleOutputLine(text, continuation_prefix, layout, out);
  return out;
}

void AssembleOutputLine(std::string_view text, std::string_view continuation_prefix, const OutputLineLayout& layout,
                        OutputLine& out) {
  const bool case_line = layout.class_steps &&
                         (layout.statement_class == ClassCase || layout.statement_class == ClassCaseElse);
  const int columns = layout.indent_columns;
  // A CASE stands one unit left of the statements under it, which is one
  // unit right of its SELECT.
  if (case_line && text.starts_with(' ')) text.remove_prefix(1);
  out.keeps_found_indentation = false;
  out.line.assign(continuation_prefix);
  out.line += text;
  if (case_line && columns > 1 && BeginsWithBlanks(out.line, columns)) {
    out.line.erase(0, static_cast<std::size_t>(columns - 1));
  }
  if (layout.indent_style == StyleAsFound && layout.leading_spaces > 0) {
    out.line = Spaces(layout.leading_spaces) + TrimLeft(out.line);
    out.keeps_found_indentation = true;
  }
  if (layout.indent_style == StyleClassic && layout.class_steps && layout.align_with_opener &&
      !layout.has_line_number && BeginsWithBlanks(out.line, columns)) {
    out.line.erase(0, static_cast<std::size_t>(columns));
  }
}

}  // namespace qor
