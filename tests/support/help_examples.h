#pragma once
// The example programs of the help screens (data/help-examples): each is a
// small BASIC source with the style and request it is shown in. A screen
// that shows an example holds the program's own layout of it, each line
// after a margin of two blanks; under the "{" option the one line left of the
// listing header is left out.
#include <filesystem>
#include <string>
#include <vector>

namespace qor::testing {

struct HelpExample {
  std::string screen;   // the key of the screen that shows it, e.g. qor00110
  std::string source;   // the file name of the example, e.g. TENVIK1.BAS
  int style = 0;        // 0 P, 1 S, 2 H, 3 B, 4 F
  std::string request;  // the command tail, e.g. TENVIK1.BAS 3 /Z{
};

inline constexpr std::string_view kExampleMargin = "  ";

std::filesystem::path HelpExamplesDirectory();

// The examples named in the index file of the examples directory, in order.
std::vector<HelpExample> LoadHelpExamples(const std::filesystem::path& directory);

// Formats the example with the real program in its style and returns the
// listing's lines as a screen shows them: the margin in front, the header
// line of the first pass left out, blank lines at the end dropped.
std::vector<std::string> LayOutHelpExample(const std::filesystem::path& directory, const HelpExample& example);

}  // namespace qor::testing
