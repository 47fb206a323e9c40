#include "support/help_examples.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/listing_case.h"
#include "support/program_harness.h"

namespace qor::testing {

std::filesystem::path HelpExamplesDirectory() {
  return std::filesystem::path(QOR_SOURCE_DIR) / "data" / "help-examples";
}

// The index holds one example a line: screen key, file name, style number
// and the request; '#' starts a comment line.
std::vector<HelpExample> LoadHelpExamples(const std::filesystem::path& directory) {
  std::ifstream in(directory / "examples.txt");
  if (!in) throw std::runtime_error("no examples.txt in " + directory.string());
  std::vector<HelpExample> examples;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    HelpExample example;
    words >> example.screen >> example.source >> example.style;
    std::getline(words >> std::ws, example.request);
    if (example.request.empty()) throw std::runtime_error("example without a request: " + line);
    examples.push_back(example);
  }
  return examples;
}

namespace {
std::vector<std::string> SplitListing(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
}  // namespace

std::vector<std::string> LayOutHelpExample(const std::filesystem::path& directory, const HelpExample& example) {
  ProgramHarness run;
  run.WriteFile(example.source, ReadBytes(directory / example.source));
  run.SetIndentStyle(example.style);
  run.Run(example.request);
  std::vector<std::string> lines = SplitListing(run.FormattedListing(example.source));
  // The first pass of a run opens the listing with its header; under the
  // "{" option that is one border line, which the example leaves out.
  const bool header_reduced = example.request.find('{') != std::string::npos;
  if (header_reduced && !lines.empty() && lines.front().starts_with("'-") && lines.front().ends_with("~"))
    lines.erase(lines.begin());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) line = line.empty() ? line : std::string(kExampleMargin) + line;
  return lines;
}

}  // namespace qor::testing
