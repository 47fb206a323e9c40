#pragma once
// The command line as a Unix user writes it: GNU-style long options beside
// the DOS request. A request word never begins with "--", so the two never
// collide: every argument that begins with "--" is a long option (or the
// "--" that ends them), every other one is a word of the request, or, in
// the check modes, a path.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum class CommandMode {
  InPlace,  // the DOS request: the listing takes the place of its source
  Check,    // --check: report files whose listing would differ
  Diff,     // --diff: as --check, with a unified diff on standard output
  Stdout,   // --stdout or a file name of "-": the listing on standard output
};

struct CommandLine {
  CommandMode mode = CommandMode::InPlace;
  bool help = false;
  bool version = false;
  // --request='2 /D': indentation and options for every file.
  std::optional<std::string> request;
  // --style=NAME: the indentation style's index (0 Tenvik ... 4 As Found).
  std::optional<int> style;
  // --stdin-name=NAME: the name the listing of standard input is given (in
  // its header), as if it had been read from that file.
  std::string stdin_name = "STDIN.BAS";
  // The words that are not long options, in order.
  std::vector<std::string> words;
  // Not empty when the command line cannot be used (status 3).
  std::string error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The style index of a --style name (any letter case); nothing when unknown.
std::optional<int> StyleFromName(std::string_view name);

// What --help prints.
const char* UsageText();

}  // namespace qor
