// The help screens shipped in data/QOR against the keys the program shows:
// every key names a screen, every screen is one page in the house style with
// text of its own, every screen is reached, and the screens that show a
// listing show the program's own layout of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "common/basic_text.h"
#include "help/help_runner.h"
#include "help/help_keys.h"
#include "support/help_examples.h"
#include "support/listing_case.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ShippedHelpDirectory;

// The file a key names, as the help runner builds it, without its folder.
std::string ScreenFileName(std::string_view key) {
  std::string full = HelpRunner::FullName(key);
  return full.substr(full.rfind('\\') + 1);
}

bool Shipped(std::string_view key) {
  fs::path path = ShippedHelpDirectory() / ScreenFileName(key);
  return fs::exists(path) && path.filename() == ScreenFileName(key);
}

std::vector<std::string> ScreenLines(const fs::path& path) {
  std::string bytes = testing::ReadBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The screens the formatting run shows; the form's own keys come from its
// help tables.
const std::vector<std::string> kRunKeys = {"qor00002", "qor00018", "vbx00000", "vbx00050"};

// The sequences of the help tables that run until their first missing page.
void CollectOpenEnded(const help::HelpSteps& steps, std::vector<std::vector<std::string>>& open) {
  for (const help::HelpStep& step : steps) {
    if (step.kind == help::StepKind::PagesUntilMissing &&
        std::find(open.begin(), open.end(), step.keys) == open.end())
      open.push_back(step.keys);
    CollectOpenEnded(step.then, open);
  }
}

std::vector<std::vector<std::string>> OpenEndedSequences() {
  std::vector<std::vector<std::string>> open;
  for (const help::NamedSequence& sequence : help::NamedSequences()) CollectOpenEnded(sequence.steps, open);
  for (const help::CaptionHelp& entry : help::CaptionHelpTable()) CollectOpenEnded(entry.steps, open);
  for (const help::ManualHelpMenu& menu : help::ManualHelpMenus())
    for (const help::ManualHelpEntry& entry : menu.entries) CollectOpenEnded(entry.steps, open);
  return open;
}

// Keys that must be shipped: every key of the tables but the pages of the
// open-ended sequences, and the keys of the run.
std::vector<std::string> FixedKeys() {
  std::set<std::string> open;
  for (const auto& sequence : OpenEndedSequences()) open.insert(sequence.begin(), sequence.end());
  std::vector<std::string> keys = kRunKeys;
  for (const std::string& key : help::AllHelpKeys())
    if (open.count(key) == 0) keys.push_back(key);
  return keys;
}

// Every key the program can show: the fixed keys, and the pages the
// open-ended sequences reach before their first gap.
std::set<std::string> ReachedKeys() {
  std::vector<std::string> fixed = FixedKeys();
  std::set<std::string> keys(fixed.begin(), fixed.end());
  for (const auto& sequence : OpenEndedSequences())
    for (const std::string& key : sequence) {
      if (!Shipped(key)) break;
      keys.insert(key);
    }
  keys.insert(std::string(HelpRunner::kFallbackKey));
  return keys;
}

std::vector<fs::path> ShippedScreens() {
  std::vector<fs::path> screens;
  for (const fs::directory_entry& entry : fs::directory_iterator(ShippedHelpDirectory()))
    if (entry.is_regular_file()) screens.push_back(entry.path());
  std::sort(screens.begin(), screens.end());
  return screens;
}

TEST(ShippedHelpScreens, EveryKeyOfTheFormAndItsSequencesNamesAShippedScreen) {
  std::vector<std::string> keys = FixedKeys();
  EXPECT_GT(keys.size(), 100u) << "the help tables name hardly any keys";
  for (const std::string& key : keys) EXPECT_TRUE(Shipped(key)) << key;
  EXPECT_TRUE(Shipped(HelpRunner::kFallbackKey));
}

TEST(ShippedHelpScreens, OpenEndedSequencesHavePagesAndStopAtTheFirstGap) {
  std::vector<std::vector<std::string>> sequences = OpenEndedSequences();
  EXPECT_EQ(sequences.size(), 2u) << "the other-options pages and the coding hints";
  for (const auto& keys : sequences) {
    auto gap = std::find_if(keys.begin(), keys.end(), [](const std::string& key) { return !Shipped(key); });
    EXPECT_GE(gap - keys.begin(), 3) << keys.front() << ": hardly any pages";
    // A page after the gap would never be shown.
    for (auto later = gap; later != keys.end(); ++later) EXPECT_FALSE(Shipped(*later)) << *later;
  }
}

TEST(ShippedHelpScreens, EveryScreenIsOnePageInTheHouseStyle) {
  for (const fs::path& path : ShippedScreens()) {
    const std::string name = path.filename().string();
    const std::string key = LowerCase(path.stem().string());
    ASSERT_TRUE(name.size() == 12 && name.ends_with(".COM")) << name;
    const std::string bytes = testing::ReadBytes(path);
    ASSERT_TRUE(bytes.ends_with("\r\n")) << name;
    std::vector<std::string> lines = ScreenLines(path);
    EXPECT_LE(lines.size(), 24u) << name;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 80u) << name << ": " << line;
      // The form feed of a page break shows as its character; nothing else
      // below a blank belongs on a page.
      for (char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) >= 32 || c == '\f') << name << ": " << line;
    }
    ASSERT_GE(lines.size(), 3u) << name;
    EXPECT_TRUE(lines[0].starts_with(" QORBASIC Help")) << name;
    EXPECT_EQ(lines[0].size(), 80u) << name;
    EXPECT_TRUE(lines[0].ends_with(" " + key + " ")) << name << ": the key stands at the right of the title";
    EXPECT_EQ(lines[1], "") << name;
  }
}

TEST(ShippedHelpScreens, NoTwoScreensShareTheirText) {
  std::map<std::string, std::string> seen;
  for (const fs::path& path : ShippedScreens()) {
    std::vector<std::string> lines = ScreenLines(path);
    std::string body;
    for (std::size_t i = 1; i < lines.size(); ++i) body += Trim(lines[i]) + "\n";
    EXPECT_GE(Trim(body).size(), 80u) << path.filename() << " has hardly any text";
    auto [where, fresh] = seen.emplace(body, path.filename().string());
    EXPECT_TRUE(fresh) << path.filename() << " repeats the text of " << where->second;
  }
}

TEST(ShippedHelpScreens, EveryShippedScreenIsShownSomewhere) {
  std::set<std::string> reached = ReachedKeys();
  for (const fs::path& path : ShippedScreens()) {
    const std::string key = LowerCase(path.stem().string());
    EXPECT_TRUE(reached.count(key) == 1) << path.filename() << " is never shown";
  }
}

// The lines of the example's layout stand in the screen one after another.
bool ShowsBlock(const std::vector<std::string>& screen, const std::vector<std::string>& block) {
  if (block.empty()) return false;
  return std::search(screen.begin(), screen.end(), block.begin(), block.end()) != screen.end();
}

class HelpExampleLayouts : public ::testing::TestWithParam<testing::HelpExample> {};

TEST_P(HelpExampleLayouts, TheScreenShowsTheProgramsLayout) {
  const testing::HelpExample& example = GetParam();
  ASSERT_TRUE(Shipped(example.screen)) << example.screen;
  std::vector<std::string> screen = ScreenLines(ShippedHelpDirectory() / ScreenFileName(example.screen));
  std::vector<std::string> layout = testing::LayOutHelpExample(testing::HelpExamplesDirectory(), example);
  std::string shown;
  for (const std::string& line : layout) shown += line + "\n";
  EXPECT_TRUE(ShowsBlock(screen, layout))
      << example.screen << " does not show the layout of " << example.source << " (run scripts/build-help-screens.py):\n"
      << shown;
}

INSTANTIATE_TEST_SUITE_P(Examples, HelpExampleLayouts,
                         ::testing::ValuesIn(testing::LoadHelpExamples(testing::HelpExamplesDirectory())),
                         [](const ::testing::TestParamInfo<testing::HelpExample>& info) {
                           std::string name = info.param.screen + "_" + info.param.source;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
}  // namespace qor
