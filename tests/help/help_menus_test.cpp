/*
 * Checks the menu texts from BuildHelpMenu column by column, then drives the manual help and the
 * tutorial with queued replies. The replies are queued before ManualHelp or Run is called, because
 * those calls return only when the dialogue is over. Afterwards the tests read the recorded boxes,
 * the screens shown, the help lines and the focus.
 */
#include "help/help_menus.h"

#include <gtest/gtest.h>

#include "help/help_tutorial.h"
#include "ui/commands/command_fixture.h"

namespace qor {
namespace {

// Entry n starts at column 30 * (n - 1), so entry 4 is at 90 and the Quit text follows the seven
// entries at 210. Quit takes 27 columns and the closing words 28, which makes 265. The size is
// asserted first because substr throws when its start lies past the end.
TEST(HelpMenuText, ManualMenusNumberSevenEntriesOfThirtyColumns) {
  const HelpMenuText menu = BuildHelpMenu(1);
  EXPECT_EQ(menu.title, "Manual Help 1: General Information");
  ASSERT_EQ(menu.prompt.size(), 7u * 30 + 27 + 28);
  EXPECT_EQ(menu.prompt.substr(0, 30), "1) " + std::string(27, ' ')) << "an empty entry is a blank";
  EXPECT_EQ(menu.prompt.substr(90, 30), "4) Program Commands           ");
  EXPECT_EQ(menu.prompt.substr(210), "Q) Quit (or ENTER for MORE)   Enter choice and/or ENTER");
  EXPECT_EQ(BuildHelpMenu(3).prompt.substr(0, 30), "1) The \"Option Commands\" " + std::string(5, ' '));
  EXPECT_EQ(BuildHelpMenu(5).title, "Manual Help 5: Miscellanous Topics");
}

// The four numbered entries are 30 columns wide, but the three unnumbered ones are 31, four blanks
// and 27 columns. They start at 120, 151 and 182, and Quit follows at 213.
TEST(HelpMenuText, TheDirMenuHasNoManualHelpInItsTitle) {
  const HelpMenuText menu = BuildHelpMenu(kDirMenu);
  EXPECT_EQ(menu.title, "Enter Valid File Specification");
  // The text must not be longer than width: the subtraction is unsigned and would wrap to a huge
  // count.
  auto padded = [](std::string text, std::size_t width) { return text + std::string(width - text.size(), ' '); };
  EXPECT_EQ(menu.prompt, padded("1) DIR .\\*.* /W/P", 30) + padded("2) DIR .\\*.BAS /P", 30) +
                             padded("3) DIR .\\*.FRM /P", 30) + padded("4) DIR .\\*.TXT /P", 30) + "    " +
                             padded("Or Enter a Valid", 27) + "    " + padded("Path/File Specification", 27) +
                             "    " + std::string(27, ' ') + padded("Q) Quit", 27) + "   Enter choice");
}

class ManualHelpTest : public testing::CommandFixture {
 protected:
  // Picks out the input boxes, recorded with kind -1. Thirteen characters keep "Manual Help 1" and
  // drop the topic after it.
  std::vector<std::string> InputTitles() const {
    std::vector<std::string> titles;
    for (const testing::Box& box : presenter.boxes)
      if (box.kind == -1) titles.push_back(box.title.substr(0, 13));
    return titles;
  }
  void Cancel() { console.PushPromptKey(Key::Of(KeyKind::Escape)); }
  void Enter() { console.PushPromptKey(Key::Of(KeyKind::Enter)); }
};

// Eight replies answer eight prompts. Menu 3 comes up three times, because neither the empty entry
// nor a shown screen moves on to the next menu. The blank before the 1 and the small q are both
// accepted.
TEST_F(ManualHelpTest, RepliesChooseMoveOnWrapAndLeave) {
  Cancel();       // menu 1 -> 2
  Enter();        // the default reply: menu 2 -> 3
  Reply("6");     // an empty entry of menu 3 beeps
  Reply(" 1");    // "The Option Commands" shows its screen
  Cancel();       // -> 4
  Cancel();       // -> 5
  Cancel();       // -> 1 again
  Reply("q");
  tutorial.ManualHelp();
  EXPECT_EQ(InputTitles(), (std::vector<std::string>{"Manual Help 1", "Manual Help 2", "Manual Help 3",
                                                     "Manual Help 3", "Manual Help 3", "Manual Help 4",
                                                     "Manual Help 5", "Manual Help 1"}));
  EXPECT_EQ(console.BellCount(), 1);
  EXPECT_EQ(help.shown, std::vector<std::string>{"screen qor00013"});
  EXPECT_EQ(view.help_lines.front(), "Enter Choice(Q to Quit) and ENTER; or ENTER, Ok or Cancel to Continue");
  // The usual help line is back after the menus have replaced it.
  EXPECT_EQ(view.help_lines.back(), "Use Tab or Shift-Tab or Alt-highlighted Keys");
}

// With nothing queued the input counts as closed, which has to differ from Cancel: Cancel moves on
// and wraps from menu 5 to 1, so the menus would never end.
TEST_F(ManualHelpTest, AClosedInputEndsTheManualHelp) {
  tutorial.ManualHelp();
  EXPECT_EQ(presenter.boxes.size(), 1u);
  EXPECT_EQ(view.help_lines.back(), "Use Tab or Shift-Tab or Alt-highlighted Keys");
}

// Yes to the mouse question shows qor00133 and asks again, so it takes a No to get further. Yes to
// command-line help adds the four pages qor00004 to qor00007 with the form hidden.
TEST_F(ManualHelpTest, TheTutorialAsksAboutAMouseUntilNoThenGivesTheMenus) {
  Answer("y");  // a mouse: its screen, then the question again
  Answer("n");  // no mouse
  Answer("y");  // command-line help
  Reply("8");   // leave the menus
  tutorial.Run();
  // Asserted, since the checks below index the boxes up to 3.
  ASSERT_EQ(presenter.boxes.size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_EQ(presenter.boxes[i].title, " General Help, and the Manual Help Screens");
    EXPECT_EQ(presenter.boxes[i].kind, kMessageYesNoCancelDefaultNo);
  }
  EXPECT_TRUE(presenter.boxes[0].text.starts_with(
      " Do You Have A Mouse on Your System?  - Then Select Yes (Alt-Y).\r\n\r\n If you DO NOT"));
  EXPECT_TRUE(presenter.boxes[0].text.ends_with("main menu."));
  EXPECT_EQ(presenter.boxes[2].title, "Need Instructions?");
  EXPECT_EQ(presenter.boxes[2].text, "Do you need Command Line Help");
  EXPECT_EQ(presenter.boxes[2].kind, kMessageYesNoDefaultNo);
  EXPECT_EQ(presenter.boxes[3].title, "Manual Help 1: General Information");
  EXPECT_EQ(help.shown, (std::vector<std::string>{"screen qor00133", "page qor00004 (form hidden)",
                                                  "page qor00005 (form hidden)", "page qor00006 (form hidden)",
                                                  "page qor00007 (form hidden)", "screen qor00008",
                                                  "screen qor00052"}));
  EXPECT_EQ(view.focus, "cmdnull");
}

// Cancel differs from No: no further question, menu or screen follows, though the usual help line
// is still put back.
TEST_F(ManualHelpTest, CancelEndsTheTutorial) {
  Answer("c");
  tutorial.Run();
  EXPECT_EQ(presenter.boxes.size(), 1u);
  EXPECT_EQ(view.help_lines.back(), "Use Tab or Shift-Tab or Alt-highlighted Keys");
  EXPECT_TRUE(help.shown.empty());
}

TEST_F(ManualHelpTest, EnterOnTheMouseQuestionMeansNoMouse) {
  // One return for each of the two questions, taking the default both times. qor00008 and qor00052
  // are shown even so; the pages that depend on a Yes are not.
  Answer("\r\r");
  Reply("q");
  tutorial.Run();
  ASSERT_EQ(presenter.boxes.size(), 3u);
  EXPECT_EQ(presenter.boxes[0].answer, kAnswerNo);
  EXPECT_EQ(presenter.boxes[1].answer, kAnswerNo) << "no command-line help by default";
  EXPECT_EQ(help.shown, (std::vector<std::string>{"screen qor00008", "screen qor00052"}));
}

}  // namespace
}  // namespace qor
