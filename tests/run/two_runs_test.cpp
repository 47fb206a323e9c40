// Two runs on one listing at once: the second, started while the first is
// at its commit, finds the work file held and leaves everything alone; a
// run that read a source another run replaced meanwhile does not commit.
#include <gtest/gtest.h>

#include <string>

#include "common/control_flow.h"
#include "platform/dos_files.h"
#include "run/program.h"
#include "support/failing_file_operations.h"
#include "support/program_harness.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

using testing::FailingFileOperations;
using testing::ProgramHarness;

const std::string kOld = "IF A THEN\r\nPRINT 1\r\nEND IF\r\n";

// A second program on the same directory, with its own console.
struct SecondRun {
  explicit SecondRun(const ProgramHarness& first) : files(first.Directory(), testing::ShippedHelpDirectory()) {}
  int Run(FileOperations* operations = nullptr) {
    DosFiles own_files(files.WorkingDirectory(), files.HelpDirectory(), operations);
    ToolkitDialogs dialogs(console);
    Program program(console, own_files, dialogs, "X.BAS 2 /D");
    console.PushPromptKey(Key::AltOf('Y'));
    return program.Run();
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const DialogRecord& record : console.Transcript()) {
      if (record.kind == DialogRecord::Kind::MessageBox) texts.push_back(record.text);
    }
    return texts;
  }
  DosFiles files;
  VirtualConsole console;
};

TEST(TwoRuns, TheSecondRunFindsTheWorkFileHeldAndTouchesNothing) {
  ProgramHarness first;
  first.WriteFile("X.BAS", kOld);
  SecondRun second(first);
  int second_status = -1;
  std::string work_file_seen;
  FailingFileOperations pausing(-1, 0);
  // The first run is at its commit: the listing is complete in its work
  // file, nothing renamed yet.
  pausing.BeforeFirst("link", [&] {
    work_file_seen = first.ReadFile("X.@$@");
    second_status = second.Run();
  });
  first.SetFileOperations(&pausing);
  first.Console().PushPromptKey(Key::AltOf('Y'));
  EXPECT_EQ(first.Run("X.BAS 2 /D"), kExitOk);

  EXPECT_EQ(second_status, kExitRequestFailed);
  ASSERT_FALSE(second.Boxes().empty());
  EXPECT_EQ(second.Boxes()[0],
            "X.@$@ is being written by another run of QORBASIC.\n\nThe File (X.BAS) Remains Unchanged");
  EXPECT_EQ(first.ReadFile("X.BAK"), kOld);
  EXPECT_EQ(first.ReadFile("X.BAS"), work_file_seen) << "the first run's listing, untouched by the second";
  EXPECT_FALSE(first.Exists("X.@$@"));
}

TEST(TwoRuns, ARunWhoseSourceWasCommittedMeanwhileDoesNotCommit) {
  ProgramHarness first;
  first.WriteFile("X.BAS", kOld);
  SecondRun second(first);
  int second_status = -1;
  FailingFileOperations pausing(-1, 0);
  // The first run has opened the source (it looks at its line ends next);
  // a second run formats and commits it in the meantime.
  pausing.BeforeFirst("pread", [&] { second_status = second.Run(); });
  first.SetFileOperations(&pausing);
  first.Console().PushPromptKey(Key::AltOf('Y'));
  EXPECT_EQ(first.Run("X.BAS 2 /D"), kExitRequestFailed);
  EXPECT_EQ(second_status, kExitOk);
  EXPECT_EQ(first.ReadFile("X.BAK"), kOld) << "the only whole copy of the original stays";
  EXPECT_TRUE(first.Exists("X.@$@"));
  std::vector<std::string> boxes = first.BoxTexts();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], "X.BAS was replaced by another file while it was formatted.\n\nFormatted file X.@$@ saved.\n"
                      "The File (X.BAS) Remains Unchanged");
}

}  // namespace
}  // namespace qor
