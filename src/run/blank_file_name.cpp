/*
 * Looks for arguments that hold a blank and name an existing file, and words the refusal for the
 * first one found. Each candidate is made into a path and tried as spelled, then against the
 * folder's entries in capitals.
 */
#include "run/blank_file_name.h"

#include <algorithm>
#include <system_error>

#include "common/basic_text.h"

namespace qor {

namespace {

bool IsFile(const std::filesystem::path& path) {
  // With an error code, a missing or unreadable path counts as no file instead of throwing.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// An existing file of that name, spelled in any letter case in its folder.
bool NamesFile(const std::filesystem::path& name) {
  if (IsFile(name)) return true;
  const std::string wanted = UpperCase(name.filename().string());
  // A bare name has an empty parent path, which cannot be listed.
  const std::filesystem::path folder = name.has_parent_path() ? name.parent_path() : std::filesystem::path(".");
  std::error_code error;
  // A folder that cannot be opened or read further ends the search as not found.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (UpperCase(entry->path().filename().string()) == wanted && IsFile(entry->path())) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> RefuseFileNameWithBlank(const std::vector<std::string>& arguments,
                                                   const std::filesystem::path& directory) {
  for (const std::string& argument : arguments) {
    if (argument.find(' ') == std::string::npos) continue;
    std::string spelled = argument;
    std::replace(spelled.begin(), spelled.end(), '\\', '/');
    std::filesystem::path name(spelled);
    if (name.is_relative()) name = directory / name;
    // "S.BAS 2 /Z" is tried as file "Z" in folder "S.BAS 2 "; when that does not exist, the
    // argument passes.
    if (!NamesFile(name)) continue;
    return "The file name \"" + argument +
           "\" holds a blank, and the words of a request are separated by blanks: it cannot be formatted "
           "under this name. Rename the file (or a copy of it) to a name without blanks. Nothing was read or "
           "written.";
  }
  return std::nullopt;
}

}  // namespace qor
