/*
 * Edits an indented statement into its output line in a fixed order: continuation prefix, CASE
 * column, then the As Found or Classic indentation. Each step looks at the blanks the earlier ones
 * left, so the order matters.
 */
#include "engine/output_line.h"

#include "common/basic_text.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

namespace {

// A count of zero or less gives false, so the erasing steps below never turn a negative number
// into a huge size.
bool BeginsWithBlanks(std::string_view line, int count) {
  if (count <= 0 || line.size() < static_cast<std::size_t>(count)) return false;
  return line.substr(0, static_cast<std::size_t>(count)).find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

OutputLine AssembleOutputLine(std::string_view text, std::string_view continuation_prefix,
                              const OutputLineLayout& layout) {
  OutputLine out;
  out.line.assign(text);
  out.keeps_found_indentation = AssembleOutputLineInPlace(out.line, continuation_prefix, layout);
  return out;
}

bool ChangeToOutputLine(std::string& line, std::string_view continuation_prefix, const OutputLineLayout& layout) {
  const bool case_line = layout.class_steps &&
                         (layout.statement_class == ClassCase || layout.statement_class == ClassCaseElse);
  const int columns = layout.indent_columns;
  // A CASE stands one unit left of the statements under it, which is one
  // unit right of its SELECT.
  const std::size_t case_blank = case_line && line.starts_with(' ') ? 1 : 0;
  if (case_blank != 0 || !continuation_prefix.empty()) line.replace(0, case_blank, continuation_prefix);
  // One blank went with the prefix step, so the rest of the unit goes here: with 4 columns and no
  // prefix, 8 blanks become 7, then 4.
  if (case_line && columns > 1 && BeginsWithBlanks(line, columns)) {
    line.erase(0, static_cast<std::size_t>(columns - 1));
  }
  bool keeps_found_indentation = false;
  if (layout.indent_style == StyleAsFound && layout.leading_spaces > 0) {
    // All leading blanks are replaced, those of the prefix included, so the source's count wins
    // over the steps above.
    line.replace(0, static_cast<std::size_t>(LeadingBlankCount(line)), static_cast<std::size_t>(layout.leading_spaces),
                 ' ');
    keeps_found_indentation = true;
  }
  if (layout.indent_style == StyleClassic && layout.class_steps && layout.align_with_opener &&
      !layout.has_line_number && BeginsWithBlanks(line, columns)) {
    line.erase(0, static_cast<std::size_t>(columns));
  }
  return keeps_found_indentation;
}

}  // namespace qor
