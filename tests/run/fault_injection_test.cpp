// Every host file call of a whole run and its commit is made to fail in
// turn, with each kind of error; whatever fails, the old text survives
// byte for byte, a success leaves the complete listing, a failure says which
// file it concerns, and a work file is left only when a message names it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/control_flow.h"
#include "support/failing_file_operations.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileOperations;
using testing::ProgramHarness;

const std::string kOldRepeat = "QORBASIC OLD.BAS 1\r\n";
const std::string kOldSame = "QORBASIC OLD.BAS 1 /O\r\n";
const std::string kOldBackup = "PRINT \"older\"\r\n";

// A source with blocks to indent; `size` bytes at least.
std::string Source(std::size_t size = 600) {
  std::string text;
  for (int i = 0; text.size() < size; ++i) {
    text += "FOR I = 1 TO " + std::to_string(i) + "\r\nPRINT \"line " + std::to_string(i) + "\"\r\nNEXT I\r\n";
  }
  return text;
}

struct Outcome {
  int status = 0;
  std::vector<std::string> boxes;
  std::vector<std::string> files;
};

// One run of X.BAS 2 /D: the exit question is answered Yes, every other box
// with Enter.
const std::string kLeftOver = "half a listing";

Outcome RunOnce(ProgramHarness& run, FileOperations* operations, const std::string& source = Source(),
                bool left_over = false) {
  if (left_over) run.WriteFile("X.@$@", kLeftOver);
  run.WriteFile("X.BAS", source);
  run.WriteFile("X.BAK", kOldBackup);
  run.WriteFile("repeat.bat", kOldRepeat);
  run.WriteFile("same.bat", kOldSame);
  int answers = 0;
  run.Console().SetKeySource([&answers](VirtualConsole& console) {
    if (++answers > 20) return false;
    const bool exit_question = console.ScreenText().find("Exit QORBASIC Program") != std::string::npos;
    console.PushPromptKey(exit_question ? Key::AltOf('Y') : Key::Of(KeyKind::Enter));
    return true;
  });
  run.SetFileOperations(operations);
  Outcome outcome;
  outcome.status = run.Run("X.BAS 2 /D");
  outcome.boxes = run.BoxTexts();
  outcome.files = run.FileNames();
  return outcome;
}

bool Mentions(const std::vector<std::string>& boxes, const std::string& name) {
  for (const std::string& box : boxes) {
    if (box.find(name) != std::string::npos) return true;
  }
  return false;
}

// A command file holds its old line or a whole new one, never a part.
bool WholeCommandFile(const std::string& bytes, const std::string& old) {
  return bytes == old || (bytes.starts_with("QORBASIC ") && bytes.ends_with("\r\n") &&
                          bytes.find('\n') == bytes.size() - 1);
}

// Once on a fresh directory, once with a work file left by a run that did
// not finish.
class FaultInjection : public ::testing::TestWithParam<bool> {};

TEST_P(FaultInjection, EveryFailingFileCallLeavesTheOldTextAndSaysWhere) {
  const bool left_over = GetParam();
  const std::string source = Source();
  ProgramHarness clean;
  FailingFileOperations counting(-1, 0);
  const Outcome baseline = RunOnce(clean, &counting, source, left_over);
  ASSERT_EQ(baseline.status, kExitOk) << ::testing::PrintToString(baseline.boxes);
  const std::string listing = clean.ReadFile("X.BAS");
  ASSERT_EQ(clean.ReadFile("X.BAK"), source);
  ASSERT_NE(listing, source);
  const long calls = counting.Calls();
  ASSERT_GT(calls, 20);
  RecordProperty("file_calls_per_run", static_cast<int>(calls));

  for (int error : {ENOSPC, EIO, EACCES, EROFS, EINTR}) {
    for (long at = 0; at < calls; ++at) {
      ProgramHarness run;
      FailingFileOperations failing(at, error);
      const Outcome outcome = RunOnce(run, &failing, source, left_over);
      const std::string where = std::string(strerror(error)) + " at call " + std::to_string(at) + " (" +
                                failing.Failed() + "): " + ::testing::PrintToString(outcome.boxes);
      const std::string bas = run.ReadFile("X.BAS");
      const std::string bak = run.ReadFile("X.BAK");
      ASSERT_TRUE(bas == source || bak == source) << where;
      if (error == EINTR) {
        // An interrupted call is made again: the run goes on as if nothing
        // had happened.
        ASSERT_EQ(outcome.status, kExitOk) << where;
      }
      if (outcome.status == kExitOk) {
        ASSERT_EQ(bas, listing) << where;
        ASSERT_EQ(bak, source) << where;
      } else {
        ASSERT_TRUE(Mentions(outcome.boxes, "X.BAS") || Mentions(outcome.boxes, "X.@$@") ||
                    Mentions(outcome.boxes, "X.BAK"))
            << where;
      }
      // A work file left by the earlier run may still be there untouched;
      // one of this run's is the whole listing, and a message names it.
      if (run.Exists("X.@$@") && !(left_over && run.ReadFile("X.@$@") == kLeftOver)) {
        ASSERT_TRUE(Mentions(outcome.boxes, "X.@$@")) << where;
        ASSERT_EQ(run.ReadFile("X.@$@"), listing) << "a work file kept is the whole listing; " << where;
      }
      for (const std::string& name : outcome.files) {
        ASSERT_TRUE(name == "X.BAS" || name == "X.BAK" || name == "X.@$@" || name == "repeat.bat" ||
                    name == "same.bat")
            << "stray " << name << "; " << where;
      }
      ASSERT_TRUE(WholeCommandFile(run.ReadFile("repeat.bat"), kOldRepeat)) << where;
      ASSERT_TRUE(WholeCommandFile(run.ReadFile("same.bat"), kOldSame)) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Directory, FaultInjection, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithAWorkFileLeftOver" : "Fresh";
                         });

// A read that fails in the middle of a large source is not its end.
TEST(FaultInjectionCases, AReadErrorDeepInALargeSourceFailsThePass) {
  const std::string source = Source(140 * 1024);  // read in three pieces
  for (int nth : {1, 2, 3}) {
    ProgramHarness run;
    FailingFileOperations failing(-1, EIO);
    failing.FailNamed("read", nth);
    const Outcome outcome = RunOnce(run, &failing, source);
    const std::string where = "read " + std::to_string(nth) + ": " + ::testing::PrintToString(outcome.boxes);
    EXPECT_EQ(outcome.status, kExitRequestFailed) << where;
    ASSERT_FALSE(outcome.boxes.empty()) << where;
    EXPECT_EQ(outcome.boxes[0],
              "Error 57 (Device I/O Error)  while reading file - X.BAS\n\nThe File (X.BAS) Remains Unchanged")
        << where;
    EXPECT_EQ(run.ReadFile("X.BAS"), source) << where;
    EXPECT_EQ(run.ReadFile("X.BAK"), kOldBackup) << where;
    EXPECT_FALSE(run.Exists("X.@$@")) << where;
  }
}

// Where the file system keeps no hard links (FAT, SMB shares), the commit
// falls back to two renames and still succeeds.
TEST(FaultInjectionCases, WithoutHardLinksTheCommitRenamesTwice) {
  for (int error : {EPERM, EXDEV, ENOTSUP, EMLINK}) {
    ProgramHarness run;
    FailingFileOperations failing(-1, error);
    failing.FailNamed("link", 1);
    const Outcome outcome = RunOnce(run, &failing);
    EXPECT_EQ(outcome.status, kExitOk) << strerror(error) << ::testing::PrintToString(outcome.boxes);
    EXPECT_EQ(failing.Failed(), "link");
    EXPECT_EQ(run.ReadFile("X.BAK"), Source()) << strerror(error);
    EXPECT_NE(run.ReadFile("X.BAS"), Source()) << strerror(error);
    EXPECT_FALSE(run.Exists("X.@$@")) << strerror(error);
  }
}

// The line end of the listing is never guessed when the source cannot be
// read to find it.
TEST(FaultInjectionCases, AFailedLookAtTheLineEndFailsThePass) {
  ProgramHarness run;
  FailingFileOperations failing(-1, EIO);
  failing.FailNamed("pread", 1);
  const Outcome outcome = RunOnce(run, &failing);
  EXPECT_EQ(outcome.status, kExitRequestFailed);
  ASSERT_FALSE(outcome.boxes.empty());
  EXPECT_NE(outcome.boxes[0].find("while reading file - X.BAS"), std::string::npos) << outcome.boxes[0];
  EXPECT_EQ(run.ReadFile("X.BAS"), Source());
  EXPECT_FALSE(run.Exists("X.@$@"));
}

}  // namespace
}  // namespace qor
