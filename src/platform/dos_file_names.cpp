// How DOS names find their host files: separators, the drive prefix, the
// help directory, letters matched without regard to case, the letter case
// of new files, and DOS wildcards.
#include <algorithm>
#include <climits>
#include <system_error>

#include "platform/dos_errors.h"
#include "platform/dos_files.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// The usual limit for one name on Linux file systems, in bytes.
constexpr std::size_t kMaxComponentLength = 255;

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// Only ASCII letters change, whatever the locale; bytes from 128 up stay as they are, so accented
// letters match only in the same case.
char UpperAscii(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }
char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

// DOS order for listings: letters without regard to case, then the bytes.
bool DosOrder(const std::string& a, const std::string& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char x = UpperAscii(a[i]);
    const char y = UpperAscii(b[i]);
    // Compared as unsigned, so bytes from 128 up sort after ASCII.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Names that differ only in case still get a fixed order, "README" before "readme", so the first
  // match in a sorted listing does not depend on how the host lists the directory.
  return a < b;
}

// Every drive letter leads to the same place: "A:X.BAS" and "C:X.BAS" both become "X.BAS".
std::string_view DropDrive(std::string_view name) {
  const bool drive = name.size() >= 2 && name[1] == ':' &&
                     ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (drive) name.remove_prefix(2);
  return name;
}

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// A NUL would cut the name short in a system call. Wildcards are refused because a resolved name
// stands for one entry; FindAll splits off its pattern before it calls Resolve.
bool BadComponent(std::string_view component) {
  return component.size() > kMaxComponentLength ||
         component.find('\0') != std::string_view::npos || HasWildcard(component);
}

// Errors end the listing without being reported, so a missing or unreadable directory looks empty.
std::vector<std::string> EntryNames(const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end(), DosOrder);
  return names;
}

// Looks at the entry itself, so a symbolic link whose target is missing still exists.
// IsDirectoryPath, by contrast, follows links.
bool EntryExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool IsDirectoryPath(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// The entry of `directory` that `name` stands for: the exact spelling when
// it exists, else the first that matches without regard to case.
std::optional<std::string> FindEntry(const fs::path& directory, std::string_view name) {
  if (EntryExists(directory / std::string(name))) return std::string(name);
  for (const std::string& entry : EntryNames(directory)) {
    if (SameLetters(entry, name)) return entry;
  }
  return std::nullopt;
}

// Ends at the first dot: "A.B.C" gives "A", a name without a dot is returned whole, and ".X" gives
// an empty stem.
std::string_view Stem(std::string_view name) { return name.substr(0, name.find('.')); }

// Needs at least one lower-case letter, so "123" does not count as lower case.
bool AllLowerCase(std::string_view name) {
  bool lower = false;
  for (char ch : name) {
    if (ch >= 'A' && ch <= 'Z') return false;
    if (ch >= 'a' && ch <= 'z') lower = true;
  }
  return lower;
}

// A new file follows its stem-mate: with "x.bas" on disk, "X.BAK" becomes
// "x.bak", so the files of one listing keep the letter case of its source.
std::string NewEntryName(const fs::path& directory, std::string_view name) {
  const std::string_view stem = Stem(name);
  if (!stem.empty()) {
    for (const std::string& entry : EntryNames(directory)) {
      std::error_code error;
      if (!SameLetters(Stem(entry), stem) || !fs::is_regular_file(directory / entry, error)) continue;
      // The first stem-mate in DOS order decides: with "X.BAS" and "x.txt" on disk, the new name
      // keeps the spelling it was given.
      if (!AllLowerCase(entry)) break;
      std::string lowered(name);
      for (char& ch : lowered) ch = LowerAscii(ch);
      return lowered;
    }
  }
  return std::string(name);
}

// "*" matches any run of characters and "?" any one, letters without regard
// to case.
bool GlobMatches(std::string_view pattern, std::string_view name) {
  // `star` is the last "*" met and `resume` where its run ends in the name. On a mismatch that run
  // grows by one and matching restarts behind the star: "*AB" on "AAB" fails at the second A, lets
  // the star take the first A, and then matches.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || UpperAscii(pattern[p]) == UpperAscii(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// As on DOS, "NAME.*" and "NAME." also match a name without an extension,
// so "*.*" matches every name.
bool DosPatternMatches(std::string_view pattern, std::string_view name) {
  if (GlobMatches(pattern, name)) return true;
  // From here on the pattern's final dot may stand for a missing one: "README.*" is tried as
  // "README" on a name without a dot.
  if (name.find('.') != std::string_view::npos) return false;
  if (pattern.ends_with(".*")) return GlobMatches(pattern.substr(0, pattern.size() - 2), name);
  if (pattern.ends_with(".") && pattern != "." && pattern != "..") {
    return GlobMatches(pattern.substr(0, pattern.size() - 1), name);
  }
  return false;
}

}  // namespace

// Walks the name one component at a time from the root, the working directory or the help
// directory. `host_path` is written only on success, which does not mean that the file exists.
int DosFiles::Resolve(std::string_view dos_name, fs::path& host_path) const {
  const std::string_view name = DropDrive(dos_name);
  if (name.empty()) return dos_error::kBadFileName;

  std::vector<std::string_view> components;
  std::size_t start = 0;
  while (true) {
    std::size_t stop = start;
    while (stop < name.size() && !IsSeparator(name[stop])) ++stop;
    // Empty components carry meaning: "\A\" splits into "", "A" and "". The first marks an
    // absolute name, the last is dropped, and one left in the middle, from a doubled separator, is
    // a bad name.
    components.push_back(name.substr(start, stop - start));
    if (stop == name.size()) break;
    start = stop + 1;
  }
  const bool absolute = components.front().empty();
  if (absolute) components.erase(components.begin());
  // A trailing separator names the directory itself.
  if (!components.empty() && components.back().empty()) components.pop_back();
  for (std::string_view component : components) {
    if (component.empty() || BadComponent(component)) return dos_error::kBadFileName;
  }

  fs::path current = absolute ? fs::path("/") : working_directory_;
  std::size_t first = 0;
  // Only an absolute name can begin in the help directory; a relative "QOR\X" looks in the working
  // directory.
  if (absolute && !components.empty() && SameLetters(components.front(), "QOR")) {
    current = help_directory_;
    first = 1;
  }
  for (std::size_t i = first; i < components.size(); ++i) {
    const std::string_view component = components[i];
    const bool last = i + 1 == components.size();
    if (!IsDirectoryPath(current)) return dos_error::kPathNotFound;
    if (component == ".") continue;
    if (component == "..") {
      // Works on the path's text: after a symbolic link it leads to the directory holding the
      // link. At the root it stays there.
      current = current.parent_path();
      continue;
    }
    const std::optional<std::string> entry = FindEntry(current, component);
    if (entry) {
      current /= *entry;
    } else if (last) {
      // Only the last component may be missing, so that a file can be created under the name.
      current /= NewEntryName(current, component);
    } else {
      return dos_error::kPathNotFound;
    }
  }
  // PATH_MAX includes the terminating NUL, so a path of exactly that length is already too long.
  if (current.native().size() >= PATH_MAX) return dos_error::kBadFileName;
  host_path = std::move(current);
  return dos_error::kNone;
}

bool DosFiles::IsDirectory(std::string_view dos_name) const {
  fs::path host_path;
  return Resolve(dos_name, host_path) == dos_error::kNone && IsDirectoryPath(host_path);
}

// Returns bare names, directories included. "SUB\*.BAS" splits after the separator into "SUB\" and
// "*.BAS".
std::vector<std::string> DosFiles::FindAll(std::string_view dos_pattern) const {
  const std::string_view pattern = DropDrive(dos_pattern);
  std::size_t split = pattern.size();
  while (split > 0 && !IsSeparator(pattern[split - 1])) --split;
  const std::string_view directory_name = pattern.substr(0, split);
  std::string_view name_pattern = pattern.substr(split);
  // Besides listing everything for "SUB\", this ensures that front() below has a character to
  // read.
  if (name_pattern.empty()) name_pattern = "*.*";

  fs::path directory = working_directory_;
  if (!directory_name.empty() && Resolve(directory_name, directory) != dos_error::kNone) return {};
  std::vector<std::string> matches;
  for (const std::string& entry : EntryNames(directory)) {
    // Host names that begin with a dot are hidden, as hidden files are on DOS.
    if (entry.front() == '.' && name_pattern.front() != '.') continue;
    if (DosPatternMatches(name_pattern, entry)) matches.push_back(entry);
  }
  return matches;
}

std::optional<std::string> DosFiles::FindFirst(std::string_view dos_pattern) const {
  const std::string_view pattern = DropDrive(dos_pattern);
  std::size_t split = pattern.size();
  while (split > 0 && !IsSeparator(pattern[split - 1])) --split;
  fs::path directory = working_directory_;
  // FindAll gives names without their directory, so it is resolved here again for the file test.
  if (split > 0 && Resolve(pattern.substr(0, split), directory) != dos_error::kNone) return std::nullopt;
  for (const std::string& entry : FindAll(dos_pattern)) {
    std::error_code error;
    if (fs::is_regular_file(directory / entry, error)) return entry;
  }
  return std::nullopt;
}

}  // namespace qor
