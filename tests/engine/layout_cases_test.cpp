// Whole listings laid out by the engine. Each folder under layouts/ holds a
// source.bas and the expected listings, named by the request that makes
// them: the style letter of "PSHBF", the indentation, then "D" for the
// documentation option and "M" for the minimize option ("S3.bas", "P2D.bas").
// Set QOR_REGENERATE_LAYOUTS=1 to write the expected files afresh; a changed
// expected file is reviewed like code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine_harness.h"
#include "engine/statement_scanner.h"

namespace qor::testing {
namespace {

namespace fs = std::filesystem;
using Listing = std::vector<std::string>;

const fs::path kLayouts = fs::path(QOR_SOURCE_DIR) / "tests" / "engine" / "layouts";

// Cases whose first pass writes notes flush left (the terminal-colon note,
// the single-colon note): the second pass indents them as the comments they
// are, and from then on the listing formats to itself.
bool SettlesOnSecondPass(const std::string& name) { return name == "features" || name == "bad_input"; }

// Stands in for the moving of trailing comments under /D as far as block
// labels need it: an old label of the statement's own family is dropped,
// so that the labels are made anew.
class OldLabelDropper : public NoEngineSeams {
 public:
  void TakeTrailingComment(ClassifiedStatement& statement) override {
    std::string& text = statement.StatementText;
    const std::size_t start = FindCommentStart(text);
    if (start == std::string::npos || text[start] != '\'' || start + 1 >= text.size()) return;
    const std::string_view opens = "{(<[";
    const std::string_view closes = "})>]";
    const std::size_t kind = opens.find(text[start + 1]);
    if (kind == std::string_view::npos || text.find(closes[kind], start) == std::string::npos) return;
    text.erase(start);
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool ParseRequest(const std::string& stem, LayoutOptions& options) {
  static constexpr std::string_view kStyles = "PSHBF";
  if (stem.size() < 2 || kStyles.find(stem[0]) == std::string_view::npos || stem[1] < '0' || stem[1] > '4') {
    return false;
  }
  options.style = static_cast<int>(kStyles.find(stem[0]));
  options.columns = stem[1] - '0';
  for (char flag : stem.substr(2)) {
    if (flag == 'D') {
      options.document = true;
    } else if (flag == 'M') {
      options.minimize = true;
    } else {
      return false;
    }
  }
  return true;
}

Listing Format(const Listing& source, const LayoutOptions& options) {
  OldLabelDropper seams;
  EngineHarness harness(options, &seams);
  return harness.Format(source);
}

std::vector<fs::path> Sorted(const fs::path& directory) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(directory)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(LayoutCasesTest, EveryCaseComesOutAsExpectedAndFormatsToItself) {
  const bool regenerate = std::getenv("QOR_REGENERATE_LAYOUTS") != nullptr;
  int checked = 0;
  for (const fs::path& folder : Sorted(kLayouts)) {
    const std::string name = folder.filename().string();
    const Listing source = Lines(ReadText(folder / "source.bas"));
    for (const fs::path& file : Sorted(folder)) {
      if (file.filename() == "source.bas") continue;
      LayoutOptions options;
      ASSERT_TRUE(ParseRequest(file.stem().string(), options)) << file;
      SCOPED_TRACE(name + "/" + file.filename().string());
      const Listing once = Format(source, options);
      if (regenerate) {
        std::ofstream(file, std::ios::binary) << Joined(once);
      } else {
        EXPECT_EQ(Joined(once), ReadText(file));
      }
      const Listing twice = Format(once, options);
      if (SettlesOnSecondPass(name)) {
        EXPECT_EQ(Joined(Format(twice, options)), Joined(twice)) << "not stable from the second pass on";
      } else {
        EXPECT_EQ(Joined(twice), Joined(once)) << "not stable when formatted again";
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(LayoutCasesTest, VarnholtAndBriefLayOutAsTenvik) {
  const Listing source = Lines(ReadText(kLayouts / "program" / "source.bas"));
  for (int columns = 0; columns <= 4; ++columns) {
    SCOPED_TRACE(columns);
    LayoutOptions tenvik;
    tenvik.columns = columns;
    const Listing expected = Format(source, tenvik);
    for (int style : {2, 3}) {
      LayoutOptions options = tenvik;
      options.style = style;
      EXPECT_EQ(Joined(Format(source, options)), Joined(expected)) << "style " << style;
    }
  }
}

}  // namespace
}  // namespace qor::testing
