// A signal that asks the program to end: during the pass the unfinished
// work file goes and the source stays; during the commit the commit is
// completed first. Either way the status is 128 + the signal.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "common/control_flow.h"
#include "support/failing_file_operations.h"
#include "support/program_harness.h"

namespace qor {
namespace {

using testing::FailingFileOperations;
using testing::ProgramHarness;

std::string Source() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "IF A THEN\r\nPRINT " + std::to_string(i) + "\r\nEND IF\r\n";
  return text;
}

TEST(TerminationSignal, DuringThePassTheWorkFileGoesAndTheSourceStays) {
  ProgramHarness run;
  run.WriteFile("X.BAS", Source());
  // The signal comes once the work file has been written to.
  const auto work_file = run.Directory() / "X.@$@";
  run.SetSignalSource([&] {
    std::error_code error;
    return std::filesystem::exists(work_file, error) ? SIGTERM : 0;
  });
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitSignalBase + SIGTERM);
  EXPECT_EQ(run.ReadFile("X.BAS"), Source());
  EXPECT_FALSE(run.Exists("X.@$@"));
  EXPECT_FALSE(run.Exists("X.BAK"));
}

TEST(TerminationSignal, DuringTheCommitTheCommitIsCompleted) {
  // The first calls of the commit that change names: deleting the old
  // backup, and making the new one.
  for (const char* step : {"unlink", "link"}) {
    ProgramHarness run;
    run.WriteFile("X.BAS", Source());
    run.WriteFile("X.BAK", "PRINT \"older\"\r\n");
    FailingFileOperations watching(-1, 0);
    bool signalled = false;
    watching.BeforeFirst(step, [&] { signalled = true; });
    run.SetFileOperations(&watching);
    run.SetSignalSource([&] { return signalled ? SIGHUP : 0; });
    EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitSignalBase + SIGHUP) << step;
    EXPECT_TRUE(signalled) << step;
    EXPECT_EQ(run.ReadFile("X.BAK"), Source()) << step;
    EXPECT_NE(run.ReadFile("X.BAS").find("  PRINT 199"), std::string::npos) << step;
    EXPECT_FALSE(run.Exists("X.@$@")) << step;
  }
}

}  // namespace
}  // namespace qor
