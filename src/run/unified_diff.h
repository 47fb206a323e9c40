#pragma once
// A unified diff of two texts, line by line, as `diff -u` writes it: the
// two file names, then hunks with three lines of context. Line ends are not
// compared: a line is its text without CR and LF.
#include <string>
#include <string_view>

namespace qor {

// "" when the texts have the same lines.
std::string UnifiedDiff(std::string_view old_text, std::string_view new_text, const std::string& old_name,
                        const std::string& new_name);

}  // namespace qor
