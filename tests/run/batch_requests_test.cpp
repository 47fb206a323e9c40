/*
 * Runs the whole program over batch files and command lines in a harness, then judges it by the
 * files left behind, the dialogs shown and the exit code. Each test writes its sources and its
 * list first, since Run goes through to the end before it returns. A batch entry has the form of a
 * command line, and an entry that fails need not stop those after it, though it does change the
 * exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/control_flow.h"
#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;

// Kept as one constant so that a .BAK file can be compared with the exact bytes that went in.
const std::string kSource = "PRINT 1\r\n";

bool Formatted(const ProgramHarness& run, const std::string& base) {
  // The tests write only the .BAS file, so a .BAK beside it shows that the program has processed
  // it; a .@$@ file must not remain.
  return run.Exists(base + ".BAK") && run.Exists(base + ".BAS") && !run.Exists(base + ".@$@");
}

bool AnyBoxSays(const ProgramHarness& run, const std::string& text) {
  for (const std::string& box : run.BoxTexts())
    if (box.find(text) != std::string::npos) return true;
  return false;
}

TEST(BatchRun, FormatsEveryEntryAndEndsWithoutTheExitQuestion) {
  ProgramHarness run;
  for (const char* name : {"A.BAS", "B.BAS", "C.BAS"}) run.WriteFile(name, kSource);
  // The third entry is in lower case and gives no extension, yet it must reach C.BAS.
  run.WriteFile("LIST.BAT", "QORBASIC A.BAS 2 /D\r\nQORBASIC B.BAS 3 /DL\r\nqorbasic c 1 /z\r\n");
  EXPECT_EQ(run.Run("LIST.BAT"), kExitOk);
  EXPECT_TRUE(Formatted(run, "A"));
  EXPECT_TRUE(Formatted(run, "B"));
  EXPECT_TRUE(Formatted(run, "C")) << "entries are upper-cased as they are read";
  EXPECT_EQ(run.ReadFile("A.BAK"), kSource);
  EXPECT_TRUE(run.BoxTexts().empty()) << ::testing::PrintToString(run.BoxTexts());
  EXPECT_EQ(run.ReadFile("LIST.BAT"), "QORBASIC A.BAS 2 /D\r\nQORBASIC B.BAS 3 /DL\r\nqorbasic c 1 /z\r\n");
}

TEST(BatchRun, LinesThatAreNoEntriesAreShownAndSkipped) {
  ProgramHarness run;
  run.WriteFile("A.BAS", kSource);
  run.WriteFile("B.BAS", kSource);
  run.WriteFile("LIST.BAT", "rem list\r\nQORBASIC A.BAS 2 /D\r\n\r\nQORBASIC B.BAS 2 /D\r\n");
  EXPECT_EQ(run.Run("LIST.BAT"), kExitRequestFailed) << "a line was ignored";
  EXPECT_TRUE(Formatted(run, "A"));
  EXPECT_TRUE(Formatted(run, "B"));
  std::vector<DialogRecord> boxes = run.Dialogs();
  // Two lines are no entries, "rem list" and the empty one, and each brings two boxes: the entry
  // as read, then the notice that it is ignored. So boxes 0 and 1 belong to the first line, 2 and
  // 3 to the second.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].title, "Batch File Entry Read ");
  EXPECT_EQ(boxes[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(boxes[0].text,
            "The batch file entries must have the same syntax\n"
            "as the DOS Command Line entries.  The format is:\n"
            "\n"
            "  QORBASIC filespecification indentation /options\n"
            "The entry read has the following content:\n"
            "\n"
            "          REM LIST\n\n\n\n");
  EXPECT_EQ(boxes[1].text, "Prior request ignored.");
  EXPECT_EQ(boxes[1].title, "");
  EXPECT_NE(boxes[2].text.find("content:\n\n          \n"), std::string::npos) << "the empty line";
}

TEST(BatchRun, ALastLineThatIsNoEntryEndsTheRunAfterItsWarning) {
  ProgramHarness run;
  run.WriteFile("A.BAS", kSource);
  // END has no line end after it, so the last line must be handled even when the file stops right
  // there.
  run.WriteFile("LIST.BAT", "QORBASIC A.BAS 2 /D\r\nEND");
  run.Run("LIST.BAT");
  EXPECT_TRUE(Formatted(run, "A"));
  EXPECT_EQ(run.BoxTexts().size(), 2u);
  EXPECT_TRUE(AnyBoxSays(run, "          END"));
}

TEST(BatchRun, AnEmptyBatchFileEndsAtOnce) {
  ProgramHarness run;
  run.WriteFile("EMPTY.BAT", "");
  EXPECT_EQ(run.Run("EMPTY.BAT"), kExitOk);
  EXPECT_TRUE(run.BoxTexts().empty());
  EXPECT_NE(run.Console().ScreenText().find("to Clear Screen"), std::string::npos) << "the closing screen";
}

TEST(BatchRun, AMissingBatchFileShowsHelpThenTheForm) {
  ProgramHarness run;
  EXPECT_EQ(run.Run("NOSUCH.BAT"), kExitRequestFailed);
  std::vector<DialogRecord> help = run.Dialogs(DialogRecord::Kind::HelpScreen);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].title, "qor00002");
  EXPECT_TRUE(AnyBoxSays(run, "No QORBASIC.OPT in this directory.")) << "the main form came up";
}

TEST(BatchRun, AnEntryNamingAnotherBatchFileCannotOpenIt) {
  ProgramHarness run;
  run.WriteFile("A.BAS", kSource);
  run.WriteFile("B.BAS", kSource);
  run.WriteFile("OTHER.BAT", "QORBASIC B.BAS 2 /D\r\n");
  run.WriteFile("LIST.BAT", "QORBASIC A.BAS 2 /D\r\nQORBASIC OTHER.BAT\r\nQORBASIC B.BAS 2 /D\r\n");
  run.Run("LIST.BAT");
  EXPECT_TRUE(Formatted(run, "A"));
  // B.BAS is named both in OTHER.BAT and in the last entry of LIST.BAT, so a missing B.BAK rules
  // out both at once.
  EXPECT_FALSE(run.Exists("B.BAK")) << "neither batch file goes on";
  EXPECT_EQ(run.Dialogs(DialogRecord::Kind::HelpScreen).size(), 1u);
  EXPECT_TRUE(AnyBoxSays(run, "No QORBASIC.OPT in this directory.")) << "the main form came up";
}

TEST(BatchRun, ARefusedEntryIsDroppedAndTheNextOneRuns) {
  ProgramHarness run;
  run.WriteFile("X.EXE", "MZ");
  run.WriteFile("A.BAS", kSource);
  run.WriteFile("LIST.BAT", "QORBASIC X.EXE 2 /D\r\nQORBASIC A.BAS 2 /D\r\n");
  // The good entry after the refused one does not restore the exit code: one failure marks the
  // whole run.
  EXPECT_EQ(run.Run("LIST.BAT"), kExitRequestFailed);
  EXPECT_EQ(run.BoxTexts(), std::vector<std::string>{"No *.EXE Files Permitted"});
  EXPECT_EQ(run.ReadFile("X.EXE"), "MZ");
  EXPECT_TRUE(Formatted(run, "A"));
}

TEST(BatchRun, OptionsWithoutSlashAreWarnedAboutInABatchToo) {
  ProgramHarness run;
  run.WriteFile("A.BAS", kSource);
  run.WriteFile("LIST.BAT", "QORBASIC A.BAS 2 D\r\n");
  run.Run("LIST.BAT");
  ASSERT_EQ(run.Dialogs().size(), 1u);
  EXPECT_EQ(run.Dialogs()[0].title, "W A R N I N G");
  // The warning does not stop the request: the file is still formatted.
  EXPECT_TRUE(Formatted(run, "A"));
}

TEST(CommandLine, SlashWarningThenTheFileIsFormatted) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kSource);
  // Both answers are queued before Run, in the order of the questions. As prompt keys they stay in
  // place when the program merely polls the keyboard. A single file ends with the exit question,
  // which a batch leaves out.
  run.Console().PushPromptKey(Key::Of(KeyKind::Enter));  // the warning
  run.Console().PushPromptKey(Key::AltOf('Y'));          // exit
  EXPECT_EQ(run.Run("X 3 DL"), kExitOk);
  EXPECT_EQ(run.Dialogs().at(0).title, "W A R N I N G");
  EXPECT_TRUE(Formatted(run, "X"));
  EXPECT_EQ(run.ReadFile("X.BAK"), kSource);
}

}  // namespace
}  // namespace qor
