/*
 * Checks how a reply to the directory command becomes a DIR command line, and how running that
 * command treats the screen. ChooseCommand is called on its own with a table of replies, then Run
 * is driven from its input box to the end of the listing. Answers are queued before each call,
 * because the boxes read them while the call runs.
 */
#include "ui/commands/dir_command.h"

#include <gtest/gtest.h>

#include "echo/waiting.h"
#include "ui/commands/command_fixture.h"

namespace qor {
namespace {

class DirCommandTest : public testing::CommandFixture {
 protected:
  Waits waits{console};
  DirCommand dir{dialogs, texts, interpreter, console, waits};
};

struct ReplyCase {
  std::string reply;
  const char* answer;  // to the question about a typed command ("" for none)
  // No value means that nothing is to be run. An empty reply confirmed with y still gives a
  // command, DIR and a blank.
  std::optional<std::string> command;
};

TEST_F(DirCommandTest, AReplyChoosesAnEntryOrIsAskedAbout) {
  const std::vector<ReplyCase> cases = {
      {"1", "", "DIR .\\*.* /W/P"},
      {"3", "", "DIR .\\*.FRM /P"},
      {"4", "", "DIR .\\*.TXT /P"},
      {"q", "", std::nullopt},
      {"Q", "", std::nullopt},
      {"x", "", std::nullopt},
      {"5", "", std::nullopt},
      {"*.BAS /W", "y", "DIR *.BAS /W"},
      {"*.BAS /W", "\r", std::nullopt},
      {"", "y", "DIR "},
      {"", "n", std::nullopt},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE("reply \"" + c.reply + "\"");
    presenter.boxes.clear();
    Answer(c.answer);
    EXPECT_EQ(dir.ChooseCommand(c.reply), c.command);
    // A row with an empty answer queues no key, so it must also raise no box.
    if (*c.answer == '\0') {
      EXPECT_TRUE(presenter.boxes.empty());
    } else {
      ASSERT_EQ(presenter.boxes.size(), 1u);
      EXPECT_EQ(presenter.boxes[0].title, "Confirm");
      EXPECT_EQ(presenter.boxes[0].text, "Is this correct?\r\n\r\nDIR " + c.reply);
      EXPECT_EQ(presenter.boxes[0].kind, kMessageYesNoDefaultNo);
    }
  }
}

TEST_F(DirCommandTest, TheListingUsesTheTallestScreenThenWaitsForAKey) {
  directory.Write("PROG.BAS", "x");
  directory.Write("OTHER.TXT", "x");
  std::vector<std::string> screens;
  std::vector<int> rows;
  // Called when a key is awaited and none is queued; false ends the input. The screen is copied
  // here because the console is back at 25 rows once Run returns.
  console.SetKeySource([&](VirtualConsole& c) {
    screens.push_back(c.ScreenText());
    rows.push_back(c.Rows());
    return false;
  });
  Reply("2");
  dir.Run(43);
  ASSERT_EQ(presenter.boxes.size(), 1u);
  EXPECT_EQ(presenter.boxes[0].title, "Enter Valid File Specification");
  EXPECT_EQ(presenter.boxes[0].kind, -1);
  ASSERT_EQ(screens.size(), 1u) << "one key awaited after the listing";
  EXPECT_EQ(rows[0], 43);
  EXPECT_NE(screens[0].find("PROG.BAS"), std::string::npos);
  EXPECT_EQ(screens[0].find("OTHER.TXT"), std::string::npos);
  EXPECT_EQ(console.Rows(), 25);
}

TEST_F(DirCommandTest, NothingChosenRunsNothing) {
  console.SetKeySource([&](VirtualConsole&) {
    ADD_FAILURE() << "no key is awaited";
    return false;
  });
  Reply("q");
  dir.Run(50);
  EXPECT_EQ(console.Rows(), 25);
}

}  // namespace
}  // namespace qor
