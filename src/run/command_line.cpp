/*
 * Turns the argument list into a CommandLine in one pass from left to right and settles the mode
 * only afterwards, so the order of --check, --diff and --stdout does not matter. Options that
 * carry a value go through TakeValue, which may move the loop on by one argument, and a style's
 * name is turned into its index by StyleFromName. Nothing is printed or thrown here for a bad
 * argument: the caller learns of it from the error text, and the first one met ends the scan.
 */
#include "run/command_line.h"

#include <array>
#include <cctype>

namespace qor {

namespace {

// A name's position is the style index handed to the rest of the program, so the order must not
// change. The names stay in lower case because StyleFromName compares them with lowered input.
constexpr std::array<std::string_view, 5> kStyleNames = {"tenvik", "classic", "varnholt", "brief", "asfound"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char above 127 may be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A name with its value: "--name=value" or "--name value" (the next
// argument). FALSE when `argument` is not this option.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& at, std::string_view name,
               std::optional<std::string>& value, std::string& error) {
  const std::string& argument = arguments[at];
  if (argument == name) {
    // TRUE with `value` left empty means the option was recognized but came last. The caller must
    // test `value` before using it, and the option is not reported as unknown as well.
    if (at + 1 >= arguments.size()) {
      error = "option " + std::string(name) + " needs a value";
      return true;
    }
    // Moving the caller's index keeps the value from being read again as a word. The next argument
    // is taken whatever it looks like: "--request --check" stores "--check" as the request.
    value = arguments[++at];
    return true;
  }
  // The size test comes first so that the character after the name exists, and the "=" keeps
  // longer names from matching. For "--style=brief" the name has 7 characters, so the value starts
  // at 8 and is "brief"; "--style=" gives an empty value, not an error here.
  if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
    value = argument.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

// The name is lowered once and must then match in full: "Brief" gives 3, while "bri" gives
// nothing.
std::optional<int> StyleFromName(std::string_view name) {
  const std::string lower = Lower(name);
  for (std::size_t i = 0; i < kStyleNames.size(); ++i) {
    if (lower == kStyleNames[i]) return static_cast<int>(i);
  }
  return std::nullopt;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool check = false;
  bool diff = false;
  bool to_stdout = false;
  bool options_ended = false;
  // The error is tested before each argument, so an earlier message is never overwritten by a
  // later one.
  for (std::size_t at = 0; at < arguments.size() && line.error.empty(); ++at) {
    const std::string& argument = arguments[at];
    if (options_ended || !argument.starts_with("--")) {
      // Of the arguments with a single dash only "-h" is an option, and only before "--". A lone
      // "-" falls through to the words and is looked at after the loop.
      if (!options_ended && (argument == "-h")) {
        line.help = true;
      } else {
        line.words.push_back(argument);
      }
      continue;
    }
    std::optional<std::string> value;
    if (argument == "--") {
      // The "--" itself is dropped; everything after it is a word, even if it begins with "--".
      options_ended = true;
    } else if (argument == "--help") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--check") {
      check = true;
    } else if (argument == "--diff") {
      diff = true;
    } else if (argument == "--stdout") {
      to_stdout = true;
    } else if (TakeValue(arguments, at, "--request", value, line.error)) {
      if (value) line.request = *value;
    } else if (TakeValue(arguments, at, "--stdin-name", value, line.error)) {
      if (value) line.stdin_name = *value;
    } else if (TakeValue(arguments, at, "--style", value, line.error)) {
      // Without a value the error is already set, so the loop ends at its next test and the empty
      // optional is not read.
      if (!value) continue;
      line.style = StyleFromName(*value);
      if (!line.style) {
        line.error = "unknown style '" + *value + "' (tenvik, classic, varnholt, brief or asfound)";
      }
    } else {
      line.error = "unknown option '" + argument + "'";
    }
  }
  if (!line.error.empty()) return line;
  // Only the first word counts, and it does so even after "--". Because this comes before the test
  // for combinations, "--check -" is refused just like "--check --stdout".
  if (!to_stdout && !line.words.empty() && line.words.front() == "-") to_stdout = true;
  if (to_stdout && (check || diff)) {
    // With both flags given, --diff wins over --check, since it is tested first.
    line.error = "--stdout cannot be combined with --check or --diff";
  } else if (diff) {
    line.mode = CommandMode::Diff;
  } else if (check) {
    line.mode = CommandMode::Check;
  } else if (to_stdout) {
    line.mode = CommandMode::Stdout;
  }
  // Only the in-place mode may go without words. A call for help or the version needs none in any
  // mode, and an error from the combination test above is kept.
  if (line.error.empty() && !line.help && !line.version && line.mode != CommandMode::InPlace &&
      line.words.empty()) {
    line.error = line.mode == CommandMode::Stdout ? "--stdout needs a file name, or - for standard input"
                                                  : "--check and --diff need the files or folders to check";
  }
  return line;
}

// One string literal joined from its pieces, so the pointer stays valid for the whole run and must
// not be freed. The style names here and in the unknown-style message are written by hand and have
// to follow kStyleNames.
const char* UsageText() {
  return "Usage: qorbasic [long options] [filespec [indentation] [/options]]\n"
         "       qorbasic --check|--diff [--request='N /OPTIONS'] [--style=S] PATH...\n"
         "       qorbasic --stdout [--style=S] FILE|- [indentation] [/options]\n"
         "\n"
         "Re-indents the block statements of a BASIC listing, checks their nesting\n"
         "and, on request, documents the listing. The source becomes a .BAK backup\n"
         "and the formatted listing takes its name.\n"
         "\n"
         "  filespec     the listing (.BAS is added when the name has no dot), or a\n"
         "               .BAT file of requests, one per line\n"
         "  indentation  0 to 4 columns per nesting level (default 1)\n"
         "  /options     letters of /ABCDEFHILMNOPRSTUVXZ126789:*${}, e.g. /D\n"
         "\n"
         "Long options:\n"
         "  --check          format in memory and write nothing; print \"would reformat\n"
         "                   NAME\" for each file whose listing differs from it\n"
         "  --diff           as --check, and print a unified diff (source to listing)\n"
         "  --stdout         write the listing to standard output and touch no file;\n"
         "                   a file name of - reads the source from standard input\n"
         "  --request='2 /D' the indentation and options for every file of --check,\n"
         "                   --diff and --stdout (else each file's own header's, else 1)\n"
         "  --stdin-name=NAME the file name the header gives standard input's listing\n"
         "                   (default STDIN.BAS)\n"
         "  --style=STYLE    indentation style: tenvik (default), classic, varnholt,\n"
         "                   brief or asfound\n"
         "  --help           this text\n"
         "  --version        the program's version\n"
         "With --check and --diff every other word is a file or a folder (a folder\n"
         "means its *.BAS, *.BI and *.FRM files, recursively, in any letter case).\n"
         "In these modes and with --stdout no key is read: message boxes take their\n"
         "default buttons and are written to standard error.\n"
         "\n"
         "Examples: qorbasic X.BAS 2 /D\n"
         "          qorbasic --check src\n"
         "          qorbasic --stdout - 2 < X.BAS > X.NEW\n"
         "\n"
         "Without a request (or with only a file name, or with /O) the full-screen\n"
         "main form comes up, on which the request is put together.\n"
         "Without a terminal the program runs headless: keys are read from standard\n"
         "input, every message box and every nesting report is written to standard\n"
         "error (NAME:LINE: nesting error: ...).\n"
         "Exit status: 0 all requests carried out (--check: every file formatted),\n"
         "1 a request failed (--check: a file would change or has a nesting report),\n"
         "2 ended by an error or a bad option (--check: a file could not be read or\n"
         "was refused), 3 the terminal or the arguments cannot be used, 128 + n\n"
         "ended by signal n (130 Ctrl-C, 143 kill).\n"
         "See qorbasic(1).\n";
}

}  // namespace qor
