#pragma once
// Set-up shared by the documentation tests: a source formatted as X.BAS by
// the whole program, and its listing read back line by line.
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "support/program_harness.h"

namespace qor::testing {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The listing below its header.
inline std::vector<std::string> Body(const std::string& listing) {
  std::vector<std::string> lines = SplitLines(listing);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Contains(lines[i], "Options Specified")) return {lines.begin() + static_cast<long>(i) + 1, lines.end()};
  }
  return lines;
}

// The lines as a DOS file: each ended by CR LF.
inline std::string Source(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Formats X.BAS with the request and returns the body of the listing.
inline std::vector<std::string> Format(ProgramHarness& run, const std::vector<std::string>& source,
                                       const std::string& options) {
  run.WriteFile("X.BAS", Source(source));
  run.Run("X.BAS 2 " + options);
  return Body(run.FormattedListing("X.BAS"));
}

// Formats the listing the last run left once more, with the same request.
inline std::vector<std::string> FormatAgain(ProgramHarness& run, const std::string& options) {
  run.Run("X.BAS 2 " + options);
  return Body(run.FormattedListing("X.BAS"));
}

}  // namespace qor::testing
