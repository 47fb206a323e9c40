#pragma once
// The eight-line report written into the listing above the first block
// statement that does not match the open block. Every line is 72 characters,
// begins with the warning mark "'<>:" and ends with "~", so the next pass
// drops the report and makes it again only if the mismatch is still there.
#include <array>
#include <string>
#include <string_view>
#include "engine/statement_class.h"

namespace qor {

// Character 255 shows as a blank on the DOS screen and printer, but is not
// a blank to the trimming of `FitToWidth`: it keeps the texts one column in.
inline constexpr char kReportIndentChar = '\xFF';
inline constexpr std::size_t kReportLineLength = 72;

// The three-digit entry of the block stack for an opening class ("010").
std::string BlockEntry(StatementClassCode statement_class);
// The same, appended to `block_stack` without making a string of its own.
void AppendBlockEntry(std::string& block_stack, StatementClassCode statement_class);
// The entry a continuing or closing class needs on top of the stack ("" for
// a class that is not compared).
std::string_view RequiredEntry(StatementClassCode statement_class);
// What the open block expects, named by the entry on top of the stack ("" for
// an empty stack or an entry that names no block).
std::string ExpectedStatementText(std::string_view top_entry);

// `page` is the page number without continuation suffix, `statement` the
// statement found (upper case, left-trimmed), `block_stack` the stack before
// the mismatched closer removes its entry.
std::array<std::string, 8> NestingReportLines(std::string_view page, std::string_view expected,
                                              std::string_view statement, std::string_view block_stack);

}  // namespace qor
