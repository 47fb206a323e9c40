#pragma once
// The modes that editors, hooks and CI call: --check and --diff over files
// and folders, --stdout as a filter. Each listing is formatted in memory;
// nothing is written to disk and no key is read.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "run/command_line.h"

namespace qor {

class DosFiles;
class Program;

struct ModeEnvironment {
  std::filesystem::path working_directory;
  std::filesystem::path help_directory;
  // Fixed date and time texts (tests); else the clock's.
  std::optional<std::pair<std::string, std::string>> date_time;
  // Threads for --check and --diff; 0: one a core.
  unsigned threads = 0;
};

// --check and --diff: 0 every file is formatted, 1 some file would change
// or holds a nesting error, 2 some file could not be read or was refused.
int RunCheckMode(const CommandLine& command, const ModeEnvironment& environment, std::ostream& out,
                 std::ostream& err);

// --stdout: the listing of the named file, or of `input` for "-", on `out`.
// When no listing can be made the source is written out unchanged (an
// editor that replaces its text with the output loses nothing) and the
// status is 2.
int RunStdoutMode(const CommandLine& command, const ModeEnvironment& environment, int input_fd,
                  std::ostream& out, std::ostream& err);

// A headless run tells standard error of each nesting report and warning
// as "NAME:LINE: nesting error: ...", NAME the source as found on disk.
void ReportDiagnosticsTo(Program& program, const DosFiles& files, std::ostream& err);

}  // namespace qor
