#pragma once
// A unified diff of two texts, line by line, as `diff -u` writes it: the
// two file names, then hunks with three lines of context. A line ends at
// CR LF, LF or a lone CR; its end is part of it, so a patch made of the diff
// applies to the file as it is (a last line without a line end is marked as
// diff marks it).
#include <string>
#include <string_view>

namespace qor {

// "" when the texts have the same lines.
std::string UnifiedDiff(std::string_view old_text, std::string_view new_text, const std::string& old_name,
                        const std::string& new_name);

}  // namespace qor
