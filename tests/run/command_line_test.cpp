/*
 * Checks how arguments are split into long options and the words of the older request form, and
 * that the usage text names the options. Each table row goes through ParseCommandLine, and the
 * result is compared field by field or, for a bad command line, by a part of its message. Options
 * are taken out and the remaining words keep their order; a lone "--" ends the options, so
 * "--odd.bas" after it is a word.
 */
#include "run/command_line.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct ParseCase {
  std::vector<std::string> arguments;
  CommandMode mode;
  std::vector<std::string> words;
  // Empty when no request option is given. The value follows an equals sign or is the next
  // argument: "--request=2 /D" gives "2 /D", and "--request" then "3" gives "3".
  std::optional<std::string> request;
  // The style's number, its name matched without regard to letter case: "Classic" gives 1 and
  // "asfound" gives 4.
  std::optional<int> style;
  std::string error;  // a part of the message; "" for none
};

TEST(CommandLine, LongOptionsBesideTheDosRequest) {
  const std::vector<ParseCase> cases = {
      {{"X.BAS", "2", "/D"}, CommandMode::InPlace, {"X.BAS", "2", "/D"}, {}, {}, ""},
      // A request word never begins with "--"; "/O" and "-" stay words.
      {{"X.BAS", "/O"}, CommandMode::InPlace, {"X.BAS", "/O"}, {}, {}, ""},
      {{"--check", "src", "X.BAS"}, CommandMode::Check, {"src", "X.BAS"}, {}, {}, ""},
      {{"--diff", "--check", "."}, CommandMode::Diff, {"."}, {}, {}, ""},
      {{"--stdout", "X.BAS", "3", "/D"}, CommandMode::Stdout, {"X.BAS", "3", "/D"}, {}, {}, ""},
      {{"-", "2"}, CommandMode::Stdout, {"-", "2"}, {}, {}, ""},
      {{"--check", "--request=2 /D", "a"}, CommandMode::Check, {"a"}, "2 /D", {}, ""},
      {{"--check", "--request", "3", "a"}, CommandMode::Check, {"a"}, "3", {}, ""},
      {{"--style=Classic", "X.BAS", "2", "/D"}, CommandMode::InPlace, {"X.BAS", "2", "/D"}, {}, 1, ""},
      {{"--style=asfound", "--check", "a"}, CommandMode::Check, {"a"}, {}, 4, ""},
      {{"--check", "--", "--odd.bas"}, CommandMode::Check, {"--odd.bas"}, {}, {}, ""},
      {{"--bogus", "X.BAS"}, CommandMode::InPlace, {}, {}, {}, "unknown option '--bogus'"},
      {{"--style=pretty", "X.BAS"}, CommandMode::InPlace, {}, {}, {}, "unknown style 'pretty'"},
      {{"--check"}, CommandMode::Check, {}, {}, {}, "need the files or folders"},
      {{"--stdout"}, CommandMode::Stdout, {}, {}, {}, "needs a file name"},
      {{"--stdout", "--check", "a"}, CommandMode::InPlace, {}, {}, {}, "cannot be combined"},
      {{"--check", "--request"}, CommandMode::InPlace, {}, {}, {}, "needs a value"},
  };
  for (const ParseCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    // For a row with an error only the message is compared, and only in part. Its mode and words
    // are not looked at, so those columns have no effect there.
    if (!c.error.empty()) {
      EXPECT_NE(line.error.find(c.error), std::string::npos) << shown << ": " << line.error;
      continue;
    }
    EXPECT_EQ(line.error, "") << shown;
    EXPECT_EQ(line.mode, c.mode) << shown;
    EXPECT_EQ(line.words, c.words) << shown;
    EXPECT_EQ(line.request, c.request) << shown;
    EXPECT_EQ(line.style, c.style) << shown;
  }
}

TEST(CommandLine, HelpListsEveryLongOptionAndStatus) {
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"-h"}).help);
  const std::string usage = UsageText();
  for (const char* option : {"--check", "--diff", "--stdout", "--request", "--style", "--help", "--version",
                             "tenvik", "classic", "varnholt", "brief", "asfound", "Exit status: 0", "1 a request",
                             "2 ended", "3 the terminal"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace qor
