#pragma once
// A file whose name holds a blank cannot be named in a request: the words of
// a request are separated by blanks, so "MY FILE.BAS 2 /D" would format
// MY.BAS with the indentation FILE.BAS. An argument that is exactly such a
// name is refused before anything is read or written; an argument that holds
// a blank and names no file keeps its meaning (a whole request in one
// argument, "S.BAS 2 /Z").
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qor {

// The message for the first argument that holds a blank and names an
// existing file (not a directory) in `directory` or by its own path; the
// last part of the name is matched without regard to letter case, as the
// program finds files. Nothing when every argument may be read as a request.
std::optional<std::string> RefuseFileNameWithBlank(const std::vector<std::string>& arguments,
                                                   const std::filesystem::path& directory);

}  // namespace qor
