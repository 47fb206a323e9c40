/*
 * Checks the two batch files that rerun a request: same.bat, whose line gains an O option, and
 * repeat.bat, which keeps the request's options unchanged. The line rewriting is tested alone as a
 * plain string function. The fixture then calls the writers directly on a program that is never
 * run, while the last tests go through a whole run from its request. Failures to write must end in
 * a dialog, not in a stopped program.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos_files.h"
#include "run/program.h"
#include "support/program_harness.h"
#include "support/program_internals.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

using testing::Inside;

namespace fs = std::filesystem;
using testing::ProgramHarness;

TEST(SameBat, TheOverrideGoesRightAfterTheFirstSlash) {
  struct Row {
    std::string recorded, line;
  };
  // With a slash, only an O is inserted behind it, so /D becomes /OD. With none, /O goes ahead of
  // the backtick field or at the end, and a blank already there is not doubled.
  for (const Row& row : {Row{"QORBASIC X.BAS 2 /D `1", "QORBASIC X.BAS 2 /OD `1"},
                         Row{"QORBASIC X.BAS 2 /I `0", "QORBASIC X.BAS 2 /OI `0"},
                         Row{"QORBASIC X.BAS 2 / `0", "QORBASIC X.BAS 2 /O `0"},
                         // Without options the override stands where they would.
                         Row{"QORBASIC X.BAS 2 `1", "QORBASIC X.BAS 2 /O `1"},
                         Row{"QORBASIC X.BAS 2", "QORBASIC X.BAS 2 /O"},
                         Row{"QORBASIC X.BAS ", "QORBASIC X.BAS /O"}}) {
    EXPECT_EQ(CommandFiles::SameBatLine(row.recorded), row.line) << row.recorded;
  }
}

// Members are built in this order and destroyed in reverse; the later ones take the harness's
// directory and console, so it must stay first.
class CommandFileWriting : public ::testing::Test {
 protected:
  ProgramHarness harness;
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};
};

TEST_F(CommandFileWriting, SameBatIsOneLineReplacedEachTime) {
  // These 27 bytes outnumber the 25 of the new line, so a write that failed to truncate would
  // leave a tail.
  harness.WriteFile("same.bat", "old contents\r\nsecond line\r\n");
  Inside(program).command_files.WriteSameBat("QORBASIC X.BAS 2 /D `1");
  EXPECT_EQ(harness.ReadFile("same.bat"), "QORBASIC X.BAS 2 /OD `1\r\n");
  EXPECT_TRUE(harness.Dialogs().empty());
}

TEST_F(CommandFileWriting, SameBatWrittenWhileThePassHoldsItsChannels) {
  ASSERT_EQ(files.OpenOutput(1, "A.TXT"), 0);
  ASSERT_EQ(files.OpenOutput(2, "B.TXT"), 0);
  Inside(program).command_files.WriteSameBat("QORBASIC X.BAS 2 /D `1");
  EXPECT_EQ(harness.ReadFile("same.bat"), "QORBASIC X.BAS 2 /OD `1\r\n");
  EXPECT_TRUE(files.IsOpen(1) && files.IsOpen(2)) << "the pass's files stay open";
}

TEST_F(CommandFileWriting, ACommandFileThatCannotBeWrittenIsReported) {
  // A directory holding the name makes creating the file fail.
  fs::create_directory(harness.Directory() / "same.bat");
  Inside(program).command_files.WriteSameBat("QORBASIC X.BAS 2 /D");
  harness.WriteFile("repeat.bat", "locked");
  fs::permissions(harness.Directory() / "repeat.bat", fs::perms::owner_read);
  Inside(program).command_files.WriteRepeatBat("X.BAS 2 /D");
  std::vector<DialogRecord> boxes = harness.Dialogs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Cannot Create SAME.BAT");
  EXPECT_EQ(boxes[0].title, "Opps!");
  EXPECT_EQ(boxes[1].text, "Cannot Create REPEAT.BAT");
  EXPECT_EQ(boxes[1].title, "Opps!");
  EXPECT_EQ(harness.ReadFile("repeat.bat"), "locked");
}

TEST(RepeatBat, ATailWithTheProgramAndAFailureDoesNotStopStartUp) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\n");
  fs::create_directory(run.Directory() / "repeat.bat");
  // Enter closes the failure box, which comes up first; without it the next key would meet the
  // wrong prompt.
  run.Console().PushPromptKey(Key::Of(KeyKind::Enter));
  run.Console().PushPromptKey(Key::AltOf('Y'));
  run.Run("X.BAS 2 /D");
  ASSERT_FALSE(run.Dialogs().empty());
  EXPECT_EQ(run.Dialogs()[0].text, "Cannot Create REPEAT.BAT");
  EXPECT_TRUE(run.Exists("X.BAK")) << "the request was carried out all the same";
}

TEST(RepeatBat, HoldsTheTailAsTyped) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\n");
  run.Console().PushPromptKey(Key::AltOf('Y'));
  run.Run("x.bas 2 /d");
  // The lower-case request arrives in capitals, behind the program's name.
  EXPECT_EQ(run.ReadFile("repeat.bat"), "QORBASIC X.BAS 2 /D\r\n");
}

}  // namespace
}  // namespace qor
