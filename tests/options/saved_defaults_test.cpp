/*
 * Checks how the one-line defaults file is created, read, saved and erased, and what the user is
 * told when the disk refuses. Each test prepares files in a scratch directory, calls Load, Save or
 * Erase, and then compares the returned value, the bytes on disk and the message boxes kept by the
 * presenter. The presenter answers OK while its script is empty, so no dialog holds up a run.
 */
#include "options/saved_defaults.h"

#include <gtest/gtest.h>

#include "options/recording_presenter.h"
#include "platform/scratch_directory.h"

namespace qor {
namespace {

using testing::RecordingPresenter;
using testing::ShownMessage;

// Members are built in the order declared, and several are handed the ones above them: files needs
// directory, dialogs needs presenter and state, and defaults needs four of the others. Keep that
// order when adding one.
class SavedDefaultsTest : public ::testing::Test {
 protected:
  testing::ScratchDirectory directory;
  DosFiles files{directory.Path(), directory.Path() / "help"};
  FixedTexts texts = BuildFixedTexts();
  RunState state;
  RecordingPresenter presenter;
  Dialogs dialogs{presenter, state};
  SavedDefaults defaults{files, dialogs, state, texts};
};

const ShownMessage kCreating{"No QORBASIC.OPT in this directory.", kMessageOk,
                             "Creating Default Options File"};

TEST_F(SavedDefaultsTest, FirstUseCreatesTheFileWithOneEmptyLine) {
  EXPECT_EQ(defaults.Load(), "");
  EXPECT_EQ(presenter.shown, std::vector<ShownMessage>{kCreating});
  EXPECT_EQ(directory.Read("QORBASIC.OPT"), "\r\n");
  // The file now has a length: no message the next time.
  EXPECT_EQ(defaults.Load(), "");
  EXPECT_EQ(presenter.shown.size(), 1u);
}

// What is on disk before a load, what the load gives, whether it tells the
// user that it created the file, and what is on disk after it.
struct LoadCase {
  const char* name;
  const char* host_name;
  std::string bytes;
  std::string shown;
  bool creation_message;
  std::string bytes_after;
};

// A file of length zero is treated like a missing one and gets the message and an empty line,
// while a file holding just CR LF is a valid empty setting and stays silent.
TEST_F(SavedDefaultsTest, LoadReadsTheFirstLineInAnyLetterCase) {
  const std::vector<LoadCase> cases = {
      {"saved", "QORBASIC.OPT", "/IDAPCZ `1\r\n", "/IDAPCZ `1", false, "/IDAPCZ `1\r\n"},
      {"lower case", "qorbasic.opt", "/DL `2\r\n", "/DL `2", false, "/DL `2\r\n"},
      {"mixed case", "QorBasic.Opt", "/D `1\r\n", "/D `1", false, "/D `1\r\n"},
      {"erased", "QORBASIC.OPT", "\r\n", "", false, "\r\n"},
      {"empty", "QORBASIC.OPT", "", "", true, "\r\n"},
      {"only the first line", "QORBASIC.OPT", "/D `1\r\n/L `2\r\n", "/D `1", false, "/D `1\r\n/L `2\r\n"},
      {"no line end", "QORBASIC.OPT", "/T `3", "/T `3", false, "/T `3"},
      {"end-of-file mark only", "QORBASIC.OPT", "\x1a", "", false, "\x1a"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own directory, because a file left by the case before would spoil the
    // count of one below. The presenter is shared, so its record is cleared instead.
    testing::ScratchDirectory here;
    DosFiles local_files{here.Path(), here.Path() / "help"};
    SavedDefaults local{local_files, dialogs, state, texts};
    presenter.shown.clear();
    here.Write(c.host_name, c.bytes);
    EXPECT_EQ(local.Load(), c.shown);
    EXPECT_EQ(presenter.shown.size(), c.creation_message ? 1u : 0u);
    EXPECT_EQ(here.Read(c.host_name), c.bytes_after);
    // If Load missed "qorbasic.opt" and created "QORBASIC.OPT", a case-sensitive file system would
    // hold two entries here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(here.Path()), {}), 1)
        << "no second defaults file";
  }
}

TEST_F(SavedDefaultsTest, SaveAndEraseWriteExactlyOneLine) {
  // The old content is longer than the new and has a second line, so a save that did not cut the
  // file would leave a visible tail.
  directory.Write("qorbasic.opt", "/OLD `2\r\nleft over\r\n");
  EXPECT_EQ(defaults.Save("/DLAPCZ `1"), 0);
  EXPECT_EQ(directory.Read("qorbasic.opt"), "/DLAPCZ `1\r\n");
  EXPECT_EQ(defaults.Erase(), 0);
  EXPECT_EQ(directory.Read("qorbasic.opt"), "\r\n");
  EXPECT_TRUE(presenter.shown.empty());
  EXPECT_EQ(defaults.Load(), "") << "after an Erase the line is empty, not None Defined";
  EXPECT_TRUE(presenter.shown.empty()) << "and there is no creation message";
}

TEST_F(SavedDefaultsTest, AReadOnlyFileIsReportedAndKept) {
  directory.Write("QORBASIC.OPT", "/D `1\r\n");
  directory.MakeReadOnly("QORBASIC.OPT");
  EXPECT_NE(defaults.Save("/L `1"), 0);
  EXPECT_NE(defaults.Erase(), 0);
  ASSERT_EQ(presenter.shown.size(), 2u);
  EXPECT_EQ(presenter.shown[0].title, "Opps!");
  EXPECT_EQ(directory.Read("QORBASIC.OPT"), "/D `1\r\n");
  EXPECT_EQ(defaults.Load(), "/D `1") << "a read-only file can still be read";
}

TEST_F(SavedDefaultsTest, ADirectoryThatCannotHoldTheFileLeavesNoDefaults) {
  directory.MakeDirectory("QORBASIC.OPT");
  EXPECT_EQ(defaults.Load(), "");
  // Exactly one message, the error: the announcement of a new file must not appear when none could
  // be made.
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0].title, "Opps!");
}

}  // namespace
}  // namespace qor
