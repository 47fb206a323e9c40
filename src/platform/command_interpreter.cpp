/*
 * Carries out DIR on the console and lends the terminal to an interactive shell. For a listing,
 * the command line is parsed into a request, its path is completed to a pattern, DosFiles finds
 * the names, and `stat` on the resolved host directory supplies sizes and dates. Every listing
 * line goes through one printing lambda, which counts screen rows for /P. For a shell, the console
 * is suspended, a child process runs to its end, and the console is resumed.
 */
#include "platform/command_interpreter.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/basic_text.h"

namespace qor {

namespace {

constexpr int kWideColumns = 5;
// What starting the shell gives when no process could be made.
constexpr int kNoShell = -1;
// 80 columns shared by 5 names give cells 16 characters wide.
constexpr int kWideCellWidth = Console::kColumns / kWideColumns;

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// A DIR command line taken apart: its one path argument and its switches.
// Switches may stand apart or be joined to each other and to the path, as
// in "DIR .\*.*/W/P".
struct DirRequest {
  std::string path;
  bool wide = false;
  bool pause = false;
  std::string error;  // what DIR says instead of listing
};

// The word DIR is dropped without asking for a blank after it, so "DIR/W" parses as well. An
// invalid switch returns at once, while surplus paths are counted only after the whole line is
// read; with both mistakes present the switch is the one reported.
DirRequest ParseDirCommand(std::string_view command_line) {
  DirRequest request;
  std::string_view rest = command_line;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (UpperCase(rest.substr(0, 3)) == "DIR") rest.remove_prefix(3);

  std::vector<std::string> paths;
  std::size_t at = 0;
  while (at < rest.size()) {
    if (rest[at] == ' ' || rest[at] == '\t' || rest[at] == ',') {
      ++at;
      continue;
    }
    if (rest[at] == '/') {
      // The search starts one past the slash, or the switch would end at its own slash. "/W/P"
      // therefore yields W and then P, and a lone "/" yields an empty word, which is reported as
      // invalid.
      std::size_t end = rest.find_first_of(" \t,/", at + 1);
      if (end == std::string_view::npos) end = rest.size();
      const std::string word = UpperCase(rest.substr(at + 1, end - at - 1));
      if (word == "W") {
        request.wide = true;
      } else if (word == "P") {
        request.pause = true;
      } else {
        request.error = "Invalid switch - /" + word;
        return request;
      }
      at = end;
      continue;
    }
    std::size_t end = rest.find_first_of(" \t,/", at);
    if (end == std::string_view::npos) end = rest.size();
    paths.emplace_back(rest.substr(at, end - at));
    at = end;
  }
  if (paths.size() > 1) {
    request.error = "Too many parameters - " + paths[1];
    return request;
  }
  if (!paths.empty()) request.path = paths.front();
  return request;
}

// The directory part of a DOS path (with its closing separator) and its
// last component.
void SplitPath(const std::string& path, std::string& directory, std::string& name) {
  // A colon also ends the directory part, so "C:*.TXT" splits into "C:" and "*.TXT". The separator
  // stays with the directory, which lets the caller recognise a bare drive by its last character.
  const std::size_t cut = path.find_last_of("\\:");
  if (cut == std::string::npos) {
    directory.clear();
    name = path;
  } else {
    directory = path.substr(0, cut + 1);
    name = path.substr(cut + 1);
  }
}

std::string DateTimeOf(const struct stat& info) {
  std::tm local{};
  const std::time_t when = info.st_mtime;
  localtime_r(&when, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d  %02d:%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_year % 100, local.tm_hour, local.tm_min);
  return text;
}

// Text already as wide as the column comes back whole: a long name pushes the rest of its line to
// the right and is not cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Starts the shell in a child process that owns the terminal until it
// exits; the program ignores the keyboard's interrupt signals meanwhile,
// as the shell's own children would be theirs.
int SpawnInteractiveShell(const std::string& shell) {
  // The signals are ignored before the fork, so an interrupt typed while the shell is starting
  // can't end this program. The old actions are kept for the child and for every way out of this
  // function.
  struct sigaction ignore{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction old_int{}, old_quit{};
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);

  const pid_t child = fork();
  if (child == 0) {
    // An ignored signal stays ignored across exec, so without this the shell would start out deaf
    // to the interrupt keys.
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
    // Reached only when the first execl failed, since a successful one does not return. If this
    // one fails too, `_exit` ends the child without running the exit handlers or flushing the
    // stdio buffers it copied from the parent.
    execl("/bin/sh", "sh", static_cast<char*>(nullptr));
    std::fprintf(stderr, "The shell %s could not be started.\n", shell.c_str());
    _exit(127);
  }
  if (child < 0) {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return kNoShell;
  }
  int status = 0;
  // A signal handled during the wait makes waitpid fail with EINTR although the child still runs,
  // so the wait is taken up again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  // This is the raw wait status, not an exit code: a child that ended with 127 gives 32512, which
  // differs from kNoShell and counts as a shell that ran.
  return status;
}

}  // namespace

void CommandInterpreter::ListDirectory(std::string_view command_line) {
  const DirRequest request = ParseDirCommand(command_line);
  int lines_on_screen = 0;
  bool pausing = request.pause;
  auto print = [&](const std::string& text) {
    console_.PrintLine(text);
    // Counts the rows a text takes after wrapping: 80 characters make (80 + 79) / 80 = 1 row, 81
    // make 2. On a 25-row screen the pause comes once 24 rows are filled, leaving the last row for
    // the prompt.
    lines_on_screen += text.empty() ? 1 : static_cast<int>((text.size() + 79) / 80);
    if (pausing && lines_on_screen >= console_.Rows() - 1) {
      console_.Print("Press any key to continue . . .");
      std::optional<Key> key = console_.ReadKey(std::nullopt);
      // With no one left to press a key the rest is listed without pauses.
      if (!key || key->kind == KeyKind::EndOfInput) pausing = false;
      console_.NewLine();
      lines_on_screen = 0;
    }
  };
  if (!request.error.empty()) {
    print(request.error);
    return;
  }

  std::string pattern = request.path;
  // Completes the path to a pattern: "" becomes "*.*", "C:" becomes "C:*.*", and an existing
  // directory SUB becomes "SUB\*.*". The directory test has to come before the extension is added
  // below, which would turn SUB into "SUB.*".
  if (pattern.empty() || pattern.ends_with('\\') || pattern.ends_with(':')) {
    pattern += "*.*";
  } else if (!HasWildcard(pattern) && files_.IsDirectory(pattern)) {
    pattern += "\\*.*";
  }
  std::string directory, name;
  SplitPath(pattern, directory, name);
  // As on DOS, a name without an extension stands for every extension.
  if (name.find('.') == std::string::npos) pattern += ".*";

  std::filesystem::path host_directory;
  std::vector<std::string> entries;
  std::string shown = directory.empty() ? "." : directory;
  std::error_code error;
  // "C:" alone is the current directory of the drive.
  std::string directory_name = directory.empty() ? "." : directory;
  if (directory_name.ends_with(':')) directory_name += ".";
  // A wildcard in the directory part, or a directory that does not resolve, leaves `entries`
  // empty, and the listing ends with "File not found" before `host_directory` is used.
  if (!HasWildcard(directory) && files_.Resolve(directory_name, host_directory) == 0 &&
      std::filesystem::is_directory(host_directory, error)) {
    entries = files_.FindAll(pattern);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(host_directory, error);
    shown = (error ? host_directory : canonical).string();
  }

  print("");
  print(" Directory of " + shown);
  print("");
  if (entries.empty()) {
    print("File not found");
    return;
  }

  long long bytes = 0;
  std::string wide_line;
  int wide_count = 0;
  for (const std::string& entry : entries) {
    struct stat info{};
    // An entry whose stat fails is still listed and counted, with size 0 and no date, and adds
    // nothing to the byte total.
    const bool known = ::stat((host_directory / entry).c_str(), &info) == 0;
    const bool is_directory = known && S_ISDIR(info.st_mode);
    if (known && !is_directory) bytes += static_cast<long long>(info.st_size);
    if (request.wide) {
      wide_line += Padded(is_directory ? "[" + entry + "]" : entry, kWideCellWidth);
      if (++wide_count == kWideColumns) {
        print(wide_line);
        wide_line.clear();
        wide_count = 0;
      }
      continue;
    }
    // Both forms are 10 characters wide, which keeps the dates in line.
    const std::string size =
        is_directory ? "<DIR>     " : RightAligned(std::to_string(known ? info.st_size : 0), 10);
    print(Padded(entry, 12) + " " + size + "  " + (known ? DateTimeOf(info) : std::string()));
  }
  // Prints the last, partly filled row: 7 names give one row of five and this one of two.
  if (!wide_line.empty()) print(wide_line);
  print(RightAligned(std::to_string(entries.size()), 9) + " file(s) " +
        RightAligned(std::to_string(bytes), 14) + " bytes");
  // When the free space can't be determined, its line is simply left out.
  const std::filesystem::space_info space = std::filesystem::space(host_directory, error);
  if (!error) print(RightAligned(std::to_string(space.available), 24) + " bytes free");
}

bool CommandInterpreter::RunShell() {
  // Leaves before Suspend, so the screen is untouched when there is no terminal to hand over.
  if (!console_.Interactive()) return false;
  const char* from_environment = std::getenv("SHELL");
  const std::string shell =
      from_environment != nullptr && *from_environment != '\0' ? from_environment : "/bin/sh";
  console_.Suspend();
  // A launcher that was set replaces the real process start. Resume follows even when no process
  // could be made, so the program gets its screen back either way.
  const int status = launcher_ ? launcher_(shell) : SpawnInteractiveShell(shell);
  console_.Resume();
  return status != kNoShell;
}

}  // namespace qor
