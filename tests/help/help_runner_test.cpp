/*
 * Tests HelpRunner on its own, over a help folder that starts out empty, and then checks the
 * shipped screens against the size of the display. ShowHelpScreen reports a missing file under its
 * own name, while ShowHelpPage turns to the fallback qor00079 and empties the caller's key.
 * Results are read from the dialog records and the console of the harness.
 */
#include "help/help_runner.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/virtual_console.h"
#include "support/program_harness.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

// A help runner over a help directory of our own making.
class HelpRunnerTest : public ::testing::Test {
 protected:
  // The initialisers rely on the declaration order below: harness comes first because the others
  // use its directory and console.
  HelpRunnerTest()
      : files(harness.Directory(), harness.Directory() / "help"),
        presenter(console()),
        dialogs(presenter, state),
        waits(console()),
        help(files, console(), dialogs, waits) {
    // An ofstream does not create directories, so without this AddScreen would write nothing and
    // report no error.
    std::filesystem::create_directory(harness.Directory() / "help");
  }
  VirtualConsole& console() { return harness.Console(); }
  void AddScreen(const std::string& file_name, const std::string& text) {
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete before the runner looks for it.
    std::ofstream(harness.Directory() / "help" / file_name, std::ios::binary) << text;
  }
  std::vector<DialogRecord> Records(DialogRecord::Kind kind) { return harness.Dialogs(kind); }

  testing::ProgramHarness harness;
  DosFiles files;
  ToolkitDialogs presenter;
  RunState state;
  Dialogs dialogs;
  Waits waits;
  HelpRunner help;
};

TEST_F(HelpRunnerTest, AMissingScreenIsReportedByItsFullName) {
  help.ShowHelpScreen("qor00018");
  std::vector<DialogRecord> boxes = Records(DialogRecord::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, " Help File Not Found ");
  // Seventeen characters are the length of the full name; the rest of the text is left open.
  EXPECT_EQ(boxes[0].text.substr(0, 17), "\\QOR\\QOR00018.COM");
  EXPECT_TRUE(Records(DialogRecord::Kind::HelpScreen).empty());
}

TEST_F(HelpRunnerTest, APresentScreenIsPaintedUntilAKeyAndTheScreenComesBack) {
  AddScreen("QOR00018.COM", " Title row\r\n\r\n Some help text\r\n");
  console().PutText(10, 1, "before", 0x07);
  // Queued beforehand, since the call returns after the key has closed the screen. Row 10 then
  // shows that the old contents were put back.
  console().PushPromptKey(Key::Of(KeyKind::Enter));
  help.ShowHelpScreen("qor00018");
  ASSERT_EQ(Records(DialogRecord::Kind::HelpScreen).size(), 1u);
  EXPECT_EQ(console().RowText(10).substr(0, 6), "before");
  EXPECT_FALSE(console().KeysPending()) << "the key closed the screen";
}

// The runner looks for the name in capitals, so a file in small letters counts as missing.
TEST_F(HelpRunnerTest, ANameMustMatchExactlyToBePresent) {
  AddScreen("qor00018.com", "lower-case name");
  EXPECT_FALSE(help.IsPresent("qor00018"));
  AddScreen("QOR00020.COM", "x");
  EXPECT_TRUE(help.IsPresent("qor00020"));
}

TEST_F(HelpRunnerTest, AMissingPageShowsTheFallbackAndEmptiesTheKey) {
  AddScreen("QOR00079.COM", "fallback");
  std::string key = "qor00064";
  help.ShowHelpPage(key);
  // The key is passed by reference, and its being empty tells the caller that the page asked for
  // was not there.
  EXPECT_EQ(key, "");
  std::vector<DialogRecord> screens = Records(DialogRecord::Kind::HelpScreen);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].title, "qor00079");
}

TEST_F(HelpRunnerTest, AMissingPageAndFallbackNameTheFallback) {
  std::string key = "qor00064";
  help.ShowHelpPage(key);
  EXPECT_EQ(key, "");
  std::vector<DialogRecord> boxes = Records(DialogRecord::Kind::MessageBox);
  // One box, not two: the missing page itself goes unreported and the fallback is named.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.substr(0, 17), "\\QOR\\QOR00079.COM");
}

TEST_F(HelpRunnerTest, ThePresentPageKeepsItsKey) {
  AddScreen("QOR00064.COM", "page");
  std::string key = "qor00064";
  help.ShowHelpPage(key);
  EXPECT_EQ(key, "qor00064");
}

// A screen may fill at most 80 columns and 24 rows.
TEST(ShippedHelp, TheScreensTheProgramNeedsAreShipped) {
  for (const char* name : {"QOR00002.COM", "QOR00018.COM", "QOR00079.COM", "VBX00000.COM", "VBX00050.COM"}) {
    std::filesystem::path path = testing::ShippedHelpDirectory() / name;
    ASSERT_TRUE(std::filesystem::exists(path)) << name;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
      // getline removes the line feed but leaves the carriage return, which would count as an 81st
      // column on a full row. The test for empty comes first because back is undefined on an empty
      // string.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_LE(line.size(), 80u) << name;
      ++rows;
    }
    EXPECT_LE(rows, 24) << name;
  }
}

}  // namespace
}  // namespace qor
