/*
 * Runs the program against a harness directory and a virtual console to check how a run starts,
 * asks its exit question and ends. Keys are queued before the run, because the program takes them
 * while it works and an empty queue counts as the end of input. Afterwards the tests look at what
 * is left: the exit status, the message boxes in order, the command file repeat.bat and the text
 * on the screen. One test builds the program by hand to call the title screen directly.
 */
#include <gtest/gtest.h>

#include "common/control_flow.h"
#include "platform/dos_files.h"
#include "run/program.h"
#include "support/program_harness.h"
#include "support/program_internals.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

using testing::Inside;

using testing::ProgramHarness;

bool ScreenShows(VirtualConsole& console, const std::string& text) {
  return console.ScreenText().find(text) != std::string::npos;
}

TEST(StartUp, WithoutARequestWritesRepeatBatAndTheFormQuitsAtTheEndOfInput) {
  ProgramHarness run;
  int status = run.Run("");
  EXPECT_EQ(run.ReadFile("repeat.bat"), "QORBASIC \r\n");
  std::vector<DialogRecord> boxes = run.Dialogs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Creating Default Options File") << "the main form was loaded";
  EXPECT_EQ(status, 0) << "the form ends the program as Quit does: no request failed";
  EXPECT_TRUE(ScreenShows(run.Console(), "to Clear Screen")) << "the closing screen is the last";
}

TEST(StartUp, ACommandLineRequestRunsThenAsksTheExitQuestion) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\n");
  run.Console().PushPromptKey(Key::AltOf('Y'));
  int status = run.Run("x.bas 2 /z");
  // The request was typed in lower case and is stored in upper case. The command file is compared
  // whole, so its single blanks and its line end count too.
  EXPECT_EQ(run.ReadFile("repeat.bat"), "QORBASIC X.BAS 2 /Z\r\n");
  EXPECT_NE(run.FormattedListing("X.BAS").find("PRINT 1"), std::string::npos);
  std::vector<DialogRecord> boxes = run.Dialogs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Confirm");
  EXPECT_EQ(boxes[0].text, "Exit QORBASIC Program");
  EXPECT_EQ(boxes[0].answer, "Yes");
  EXPECT_EQ(status, 0);
}

TEST(StartUp, NoToTheExitQuestionReinitialisesWithoutTheTitleScreen) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\n");
  // This key answers only the exit question. The two boxes after it find no key waiting, and the
  // run still comes to its end with status 0.
  run.Console().PushPromptKey(Key::Char('n'));
  int status = run.Run("X.BAS 2 /Z");
  std::vector<std::string> texts = run.BoxTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Exit QORBASIC Program");
  EXPECT_EQ(texts[1], "WARNING: Re-initialization may not be complete.");
  EXPECT_EQ(texts[2], "No QORBASIC.OPT in this directory.") << "the main form came up";
  EXPECT_EQ(run.ReadFile("repeat.bat"), "QORBASIC \r\n") << "re-initialisation writes it again, empty";
  EXPECT_EQ(status, 0) << "the request was carried out";
}

TEST(StartUp, WithNoInputLeftTheExitQuestionIsAnsweredYes) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\n");
  // No one is left to bring the main form back: the run ends here, and the
  // command file keeps the request.
  int status = run.Run("X.BAS 2 /Z");
  std::vector<DialogRecord> boxes = run.Dialogs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Exit QORBASIC Program");
  EXPECT_EQ(boxes[0].answer, "Yes");
  EXPECT_EQ(run.ReadFile("repeat.bat"), "QORBASIC X.BAS 2 /Z\r\n");
  EXPECT_EQ(status, 0);
}

TEST(StartUp, TheTitleScreenCountsDownAndTheSpacebarHoldsIt) {
  ProgramHarness run;
  run.Console().PushKey(Key::Char(' '));
  run.Console().PushKey(Key::Of(KeyKind::Enter));
  run.Run("");
  // The countdown was held by the Spacebar and ended by Enter: no time passed.
  EXPECT_LT(run.Console().Seconds(), 12 * 3600.0 + 3.0);
}

TEST(StartUp, AForbiddenExtensionIsRefused) {
  ProgramHarness run;
  run.WriteFile("X.EXE", "MZ");
  int status = run.Run("X.EXE 2 /D");
  std::vector<DialogRecord> boxes = run.Dialogs();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text, "No *.EXE Files Permitted");
  EXPECT_EQ(boxes[0].title, "Invalid Extensions (COM,EXE,OBJ)");
  EXPECT_EQ(status, 1);
  // The refused file keeps its bytes, so the refusal comes before anything is written over it.
  EXPECT_EQ(run.ReadFile("X.EXE"), "MZ");
}

TEST(StartUp, ABadOptionCharacterEndsTheProgram) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\n");
  int status = run.Run("X.BAS 2 /DQ");
  ASSERT_FALSE(run.Dialogs().empty());
  EXPECT_EQ(run.Dialogs()[0].title, "Bad Option Character Found in Option String");
  EXPECT_EQ(status, 2);
  EXPECT_FALSE(run.Exists("X.@$@"));
}

TEST(Pass, EscDuringThePassAbortsAndDeletesTheWorkFile) {
  ProgramHarness run;
  std::string source;
  for (int i = 0; i < 50; ++i) source += "PRINT " + std::to_string(i) + "\r\n";
  run.WriteFile("X.BAS", source);
  run.Console().PushKey(Key::Of(KeyKind::Enter));   // title screen
  // The order of the keys matters: Enter is used up by the title screen, so that Escape is still
  // waiting when the pass looks for an interrupt. Pushed first, Escape would meet the title screen
  // instead.
  run.Console().PushKey(Key::Of(KeyKind::Escape));  // during the pass
  run.Console().PushPromptKey(Key::AltOf('Y'));     // Abort Processing ? Yes
  int status = run.Run("X.BAS 2 /Z");
  std::vector<DialogRecord> boxes = run.Dialogs();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text, "Abort Processing ?");
  EXPECT_EQ(boxes[0].title, "Operator Interrupt");
  EXPECT_FALSE(run.Exists("X.@$@"));
  EXPECT_EQ(run.ReadFile("X.BAS"), source);
  EXPECT_EQ(status, 1);
}

TEST(StartUp, TheTitleScreenCountdownsShowInTheYellowOfTheirPrompt) {
  ProgramHarness harness;
  DosFiles files(harness.Directory(), testing::ShippedHelpDirectory());
  ToolkitDialogs presenter(harness.Console());
  // The program is built but not run, so ShowTitleScreen can be called for one moment at a time,
  // without a request or a pass writing to the screen in between.
  Program program(harness.Console(), files, presenter, "");
  using Moment = Lifecycle::TitleMoment;
  for (Moment moment : {Moment::StartUp, Moment::FinalStop}) {
    // The number only labels the failure messages: 1 for the start-up screen, 3 for the final
    // stop.
    const int mode = moment == Moment::StartUp ? 1 : 3;
    Inside(program).lifecycle.ShowTitleScreen(moment);
    VirtualConsole& console = harness.Console();
    // The countdown has run out when the call returns, as no key cuts it short, so the five
    // characters from offset 72 show zero. Foreground 14 on background 0 is yellow on black.
    EXPECT_EQ(console.RowText(24).substr(72, 5), "[ 0 ]") << "mode " << mode;
    EXPECT_EQ(console.CellAt(24, 73).attribute, MakeAttribute(14, 0)) << "mode " << mode;
    EXPECT_EQ(console.CellAt(24, 75).attribute, MakeAttribute(14, 0)) << "mode " << mode;
  }
}

// The error handlers end the program from deep inside a request; what the
// user sees at the end is the lifecycle's all the same.
TEST(Ends, AMissingSourceAnsweredCancelStopsWithStatusTwoAndNoTitleScreen) {
  ProgramHarness run;
  // The boxes take these keys in the order they are pushed. With the two swapped, Escape would go
  // to the file message and Enter would accept the return to the main menu.
  run.Console().PushPromptKey(Key::Of(KeyKind::Enter));   // File not found
  run.Console().PushPromptKey(Key::Of(KeyKind::Escape));  // Return to Main Menu? Cancel
  const int status = run.Run("NOSUCH.BAS 2 /Z");
  const std::vector<std::string> texts = run.BoxTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], "Return to Main Menu");
  EXPECT_EQ(status, kExitStopped);
  EXPECT_FALSE(ScreenShows(run.Console(), "to Clear Screen")) << "a stop shows no closing title screen";
}

}  // namespace
}  // namespace qor
