/*
 * Drives the commit that ends a formatting pass: it turns the source into the backup and puts the
 * listing in its place, or leaves the texts where they are and says why. A bench lays out real
 * files, sets names and switches inside the program, notes which file the source is, runs the
 * commit and then compares files, boxes and exit status. That identity must be taken after a case
 * has arranged its files, or the commit sees a changed source. Further tests call the error
 * handlers directly, and the last group provokes failures with real files through a whole run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "common/control_flow.h"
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

// The same program before and after formatting: the commit checks that the
// listing holds the source's program.
const std::string kOld = "PRINT \"text\"\r\n";
// Differs from the old text by two leading blanks and a trailing comment. The two hold the same
// program but not the same bytes, so a test can tell which text a file ended up with.
const std::string kNew = "  PRINT \"text\" ' formatted\r\n";

// The end of a pass over X.BAS: the source holds the old text, the work
// file the new one, and the commit decides what becomes of them.
struct CommitBench {
  // The members below are already built when this body runs, so Name can reach into the program.
  CommitBench() {
    Name("X.BAS");
    harness.WriteFile("X.BAS", kOld);
    harness.WriteFile("X.@$@", kNew);
  }

  // The names the request analysis and the pass leave for `file_spec`.
  void Name(const std::string& file_spec) {
    PassState& pass = Inside(program).pass;
    pass.FileSpec = file_spec;
    pass.FileSpecCopy = file_spec;
    // The analysis must run before the next lines, which build on the BaseFileSpec it leaves. For
    // "X.BAS" the base is "X", giving the work file X.@$@ and the include listing X.CLD.
    Inside(program).analysis.AnalyzeFileName(pass.FileSpec);
    pass.WorkFileName = pass.BaseFileSpec + ".@$@";
    pass.OpenName = pass.WorkFileName;
    pass.CldName = pass.BaseFileSpec + ".CLD";
  }

  // Runs the commit, as the pass leaves it: with the source as it is now
  // taken for the file the pass read. The exit status when it ended the
  // program.
  std::optional<int> Run() {
    // Taken here and not in the constructor, so that whatever a case did to the source beforehand
    // counts as the state the pass read. Tests about a source that changes during the pass must
    // call IdentifyName themselves and make the change after it.
    files.IdentifyName(Inside(program).pass.FileSpec, Inside(program).pass.SourceIdentity);
    try {
      // Only EndProgram is turned into a status. Any other exception leaves this function and
      // fails the test, so an empty result means that CommitOutput returned normally.
      Inside(program).commit.CommitOutput();
    } catch (const EndProgram& end) {
      return end.exit_status;
    }
    return std::nullopt;
  }

  // A file's bytes, found by its DOS name (without regard to case).
  std::string Read(const std::string& dos_name) const {
    std::string bytes;
    return files.ReadAll(dos_name, bytes) == 0 ? bytes : "<missing>";
  }
  bool Exists(const std::string& dos_name) const { return files.FindFirst(dos_name).has_value(); }

  void MakeReadOnly(const std::string& name) {
    // Takes away the three write bits and keeps the others, so 0644 becomes 0444. POSIX lets a
    // read-only file be deleted when its directory is writable; the "Path or File Access" error
    // that the cases expect follows the DOS rule instead.
    fs::permissions(harness.Directory() / name, fs::perms::owner_write | fs::perms::group_write |
                                                    fs::perms::others_write,
                    fs::perm_options::remove);
  }

  std::vector<DialogRecord> Boxes() const { return harness.Dialogs(); }

  // The order of these members counts: C++ builds them from top to bottom and destroys them in
  // reverse, and each of the later ones is built from the harness or from members above it.
  ProgramHarness harness;
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};
};

// Run is named again inside the class because ::testing::Test has a member of that name too.
// Without the using declaration a plain call to Run() in a test would be ambiguous. CommitCases
// needs it for the same reason.
class Commit : public ::testing::Test, protected CommitBench {
 protected:
  using CommitBench::Run;
};

// What one commit is expected to leave.
struct ExpectedBox {
  // A row written as {} leaves both fields empty: the box must still appear at that place in the
  // order, but its wording is left open.
  std::optional<std::string> text;   // not looked at when empty
  std::optional<std::string> title;  // not looked at when empty
};
// Chosen by comparing the string, not by reading a file: a row with this value asks Exists, and
// any other value is compared with the file's bytes.
inline const std::string kAbsent = "<absent>";
struct CommitCase {
  std::string name;
  // Files, names and switches before the commit.
  std::function<void(CommitBench&)> arrange;
  // Empty means that the commit returned to its caller. This is compared even when empty, unlike
  // request_failed below, where empty means not checked.
  std::optional<int> status;  // how the commit ended the program, if it did
  // Every message box, in order.
  std::vector<ExpectedBox> boxes;
  // Each file's bytes afterwards (by its DOS name), or kAbsent.
  std::vector<std::pair<std::string, std::string>> files;
  std::optional<bool> request_failed = std::nullopt;
  // Any further check of the row.
  std::function<void(CommitBench&)> also = nullptr;
};

class CommitCases : public ::testing::TestWithParam<CommitCase>, protected CommitBench {
 protected:
  using CommitBench::Run;
};

TEST_P(CommitCases, LeaveTheFilesAndMessagesExpected) {
  const CommitCase& c = GetParam();
  if (c.arrange) c.arrange(*this);
  EXPECT_EQ(Run(), c.status);
  const std::vector<DialogRecord> boxes = Boxes();
  // This stops the test on a different count, since the loop below uses one index for both lists.
  ASSERT_EQ(boxes.size(), c.boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE("box " + std::to_string(i));
    if (c.boxes[i].text) {
      EXPECT_EQ(boxes[i].text, *c.boxes[i].text);
    }
    if (c.boxes[i].title) {
      EXPECT_EQ(boxes[i].title, *c.boxes[i].title);
    }
  }
  for (const auto& [name, bytes] : c.files) {
    SCOPED_TRACE(name);
    if (bytes == kAbsent) {
      EXPECT_FALSE(Exists(name));
    } else {
      EXPECT_EQ(Read(name), bytes);
    }
  }
  if (c.request_failed) {
    EXPECT_EQ(Inside(program).state.RequestFailed, *c.request_failed);
  }
  if (c.also) c.also(*this);
}

const std::string kLowered = "  print \"text\"\r\n";
const std::string kShortSource = "A = 1\r\nB = 2\r\nC = 3\r\n";
const std::string kListingWithoutB = "'header~\r\n  A = 1\r\n  C = 3\r\n";

// The rows copy kOld, kNew and the texts above while the program starts. Objects in one source
// file are initialised in the order they are written, so those strings must stay above this table.
const std::vector<CommitCase> kCommitCases = {
    // A commit that succeeds: the source becomes the backup, the listing
    // takes its place, and no message reports it.
    {"FirstCommitMakesTheSourceTheBackup", nullptr, std::nullopt, {},
     {{"X.BAK", kOld}, {"X.BAS", kNew}, {"X.@$@", kAbsent}}},
    {"TheOldBackupIsReplaced", [](CommitBench& b) { b.harness.WriteFile("X.BAK", "PRINT \"older\"\r\n"); },
     std::nullopt, {}, {{"X.BAK", kOld}, {"X.BAS", kNew}}},
    {"ARequestWithoutExtensionCommitsToBas", [](CommitBench& b) { b.Name("X"); }, std::nullopt, {},
     {{"X.BAK", kOld}, {"X.BAS", kNew}},
     std::nullopt,
     [](CommitBench& b) { EXPECT_EQ(Inside(b.program).pass.FileSpec, "X.BAS"); }},
    // The listing must hold the source's program: one that lost a statement
    // is not committed, and the message says where the two part.
    {"AListingThatIsNotTheSourcesProgramStaysInTheWorkFile",
     [](CommitBench& b) {
       b.harness.WriteFile("X.BAS", kShortSource);
       b.harness.WriteFile("X.@$@", kListingWithoutB);
     },
     std::nullopt,
     {{"The formatted listing does not hold the program of X.BAS:\nline 2 of the source: B = 2\n"
       "line 3 of the listing: C = 3\n\nFormatted file X.@$@ saved.\nThe File (X.BAS) Remains Unchanged",
       "Nothing Committed"}},
     {{"X.BAS", kShortSource}, {"X.@$@", kListingWithoutB}, {"X.BAK", kAbsent}},
     true,
     [](CommitBench& b) {
       EXPECT_EQ(Inside(b.program).summary.ClosingLine(false), "X.BAS left unchanged: the listing stays in X.@$@");
     }},
    {"AListingOfTheSameProgramLoweredIsCommittedUnderTheLowerCaseOption",
     [](CommitBench& b) {
       // Only the keyword differs in letter case, as the text in quotes was in lower case from the
       // start. The next row commits the same listing without the option and is refused.
       b.harness.WriteFile("X.@$@", kLowered);
       Inside(b.program).settings.LowercaseOption = true;
     },
     std::nullopt, {}, {{"X.BAK", kOld}}},
    // Without the option letter case is part of the program.
    {"ALoweredListingIsNotTheProgramWithoutTheLowerCaseOption",
     [](CommitBench& b) { b.harness.WriteFile("X.@$@", kLowered); }, std::nullopt,
     {{std::nullopt, "Nothing Committed"}}, {{"X.BAK", kAbsent}}},
    // Each failure of the commit: what the user is told, how the program
    // ends, and where the old and the new text are afterwards.
    {"AReadOnlyBackupKeepsTheListingInTheWorkFile",
     [](CommitBench& b) {
       // The write must come before the change of permissions, since an ordinary user cannot open
       // a read-only file for writing.
       b.harness.WriteFile("X.BAK", "older");
       b.MakeReadOnly("X.BAK");
     },
     kExitStopped,
     {{"Error 75 (Path or File Access)  while deleting - X.BAK", ""},
      {"Formatted file X.@$@ saved.", "Hint: File attribute may be READ-ONLY"}},
     {{"X.BAS", kOld}, {"X.@$@", kNew}, {"X.BAK", "older"}},
     true},
    {"ADirectoryWhereTheBackupShouldGo",
     [](CommitBench& b) { fs::create_directory(b.harness.Directory() / "X.BAK"); }, kExitStopped,
     {{"Error 75 (Path or File Access)  while deleting - X.BAK", std::nullopt},
      {"Formatted file X.@$@ saved.", std::nullopt}},
     {{"X.BAS", kOld}, {"X.@$@", kNew}}},
    {"ASourceNamedLikeItsBackupIsNeverDeleted",
     [](CommitBench& b) {
       // The source is now X.BAK, which is also the name its backup would get. Deleting the old
       // backup first would destroy the source itself, so the commit has to stop with error 58,
       // leaving the old text in X.BAK and the new one in the work file.
       fs::remove(b.harness.Directory() / "X.BAS");
       b.harness.WriteFile("X.BAK", kOld);
       b.Name("X.BAK");
     },
     kExitStopped,
     {{"Error  58 while renaming file - X.BAK to X.BAK", "Renaming Error"},
      {"Formatted file X.@$@ saved.\nThe File (X.BAK) Remains Unchanged", std::nullopt}},
     {{"X.BAK", kOld}, {"X.@$@", kNew}}},
    // The view mode and the include listing never touch the source.
    {"ViewModeThrowsTheWorkFileAway", [](CommitBench& b) { Inside(b.program).state.ViewOnly = true; }, std::nullopt,
     {{"The File (X.BAS) Remains Unchanged", "View Complete"}},
     {{"X.@$@", kAbsent}, {"X.BAK", kAbsent}, {"X.BAS", kOld}}},
    {"ViewModeWithTheIncludeListing",
     [](CommitBench& b) {
       // With both switches set, the listing goes to X.CLD and the work file's name is gone
       // afterwards. View mode alone, in the row above, drops the listing altogether.
       Inside(b.program).state.ViewOnly = true;
       Inside(b.program).settings.IncludeListingOption = true;
     },
     std::nullopt,
     {{"Include List File (X.CLD) Generated.", ""}, {"The File (X.BAS) Remains Unchanged", "View Complete"}},
     {{"X.CLD", kNew}, {"X.@$@", kAbsent}, {"X.BAS", kOld}}},
    {"TheIncludeListingLeavesTheSourceAlone",
     [](CommitBench& b) {
       Inside(b.program).settings.IncludeListingOption = true;
       b.harness.WriteFile("X.CLD", "old listing");
     },
     std::nullopt,
     {{}, {"The File (X.BAS) Remains Unchanged", "Include Listing Complete"}},
     {{"X.CLD", kNew}, {"X.BAS", kOld}, {"X.BAK", kAbsent}, {"X.@$@", kAbsent}}},
    {"AReadOnlyIncludeListing",
     [](CommitBench& b) {
       Inside(b.program).settings.IncludeListingOption = true;
       b.harness.WriteFile("X.CLD", "old listing");
       b.MakeReadOnly("X.CLD");
     },
     kExitStopped,
     {{},
      {"Error 75 (Path or File Access)  while deleting - X.CLD", std::nullopt},
      {"X.CLD", "Hint: File attribute may be READ-ONLY"}},
     {{"X.CLD", "old listing"}, {"X.@$@", kNew}, {"X.BAS", kOld}}},
    {"ASourceNamedLikeItsIncludeListingIsNeverDeleted",
     [](CommitBench& b) {
       // The same clash as with the backup, this time for the include listing: source and target
       // are both X.CLD. Clearing the way for the rename would delete the source, so the listing
       // must stay in X.@$@.
       Inside(b.program).settings.IncludeListingOption = true;
       fs::remove(b.harness.Directory() / "X.BAS");
       b.harness.WriteFile("X.CLD", kOld);
       b.Name("X.CLD");
     },
     kExitStopped,
     {{},
      {"Error  58 while renaming file - X.@$@ to X.CLD", std::nullopt},
      {"Formatted file X.@$@ saved.\nThe File (X.CLD) Remains Unchanged", std::nullopt}},
     {{"X.CLD", kOld}, {"X.@$@", kNew}}},
};

// The row's name becomes part of the test's name. GoogleTest wants such names to be unique and
// made of letters, digits and underscores, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(Commits, CommitCases, ::testing::ValuesIn(kCommitCases),
                         [](const ::testing::TestParamInfo<CommitCase>& info) { return info.param.name; });

TEST_F(Commit, TheListingKeepsTheSourcesSpellingOnDisk) {
  fs::remove(harness.Directory() / "X.BAS");
  fs::remove(harness.Directory() / "X.@$@");
  harness.WriteFile("Prog.Bas", kOld);
  harness.WriteFile("PROG.@$@", kNew);
  Name("PROG.BAS");
  EXPECT_EQ(Run(), std::nullopt);
  // The request says PROG.BAS, yet the listing takes the spelling Prog.Bas found on the disk. The
  // names are compared as a whole list, so a leftover work file would fail here as well.
  EXPECT_EQ(harness.FileNames(), (std::vector<std::string>{"PROG.BAK", "Prog.Bas"}));
  EXPECT_EQ(harness.ReadFile("Prog.Bas"), kNew);

  ProgramHarness lower;
  lower.WriteFile("x.bas", kOld);
  lower.WriteFile("x.@$@", kNew);
  DosFiles lower_files(lower.Directory(), testing::ShippedHelpDirectory());
  ToolkitDialogs lower_presenter(lower.Console());
  Program lower_program(lower.Console(), lower_files, lower_presenter, "");
  // The second half sets up by hand what the bench does, since the bench starts with files in
  // upper case. The names given to the program are in upper case and the files in lower case, so
  // each lookup has to match across letter case; the backup comes out as x.bak.
  Inside(lower_program).pass.FileSpec = Inside(lower_program).pass.FileSpecCopy = "X.BAS";
  Inside(lower_program).analysis.AnalyzeFileName(Inside(lower_program).pass.FileSpec);
  Inside(lower_program).pass.WorkFileName = "X.@$@";
  lower_files.IdentifyName("X.BAS", Inside(lower_program).pass.SourceIdentity);
  Inside(lower_program).commit.CommitOutput();
  EXPECT_EQ(lower.FileNames(), (std::vector<std::string>{"x.bak", "x.bas"}));
  EXPECT_EQ(lower.ReadFile("x.bas"), kNew);
}

TEST_F(Commit, AFileOfTheSameNameInAnotherLetterCaseIsLeftAlone) {
  // The listing takes the place of the very file the pass read.
  harness.WriteFile("x.bas", "PRINT \"other\"\r\n");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(harness.ReadFile("X.BAS"), kNew);
  EXPECT_EQ(harness.ReadFile("X.BAK"), kOld);
  EXPECT_EQ(harness.ReadFile("x.bas"), "PRINT \"other\"\r\n");
  EXPECT_FALSE(harness.Exists("X.@$@"));
}

// The source must still be the file the pass read, unchanged; otherwise
// nothing is renamed and both texts stay.
TEST_F(Commit, ASourceChangedOrReplacedDuringThePassIsNotCommitted) {
  struct Row {
    const char* what;
    std::function<void(ProgramHarness&)> change;
    std::string why;
    std::string source_after;
  };
  const std::vector<Row> rows = {
      {"lines appended", [](ProgramHarness& h) { h.WriteFile("X.BAS", kOld + "PRINT \"more\"\r\n"); },
       "X.BAS was changed while it was formatted.", kOld + "PRINT \"more\"\r\n"},
      {"replaced by another file",
       [](ProgramHarness& h) {
         h.WriteFile("Y.BAS", "PRINT \"other\"\r\n");
         fs::rename(h.Directory() / "Y.BAS", h.Directory() / "X.BAS");
       },
       "X.BAS was replaced by another file while it was formatted.", "PRINT \"other\"\r\n"},
      {"deleted", [](ProgramHarness& h) { fs::remove(h.Directory() / "X.BAS"); },
       "Error 53 (File Not Found - X.BAS) while looking at file - X.BAS", "<missing>"},
  };
  for (const Row& row : rows) {
    CommitBench bench;
    ProgramHarness& run = bench.harness;
    DosFiles& run_files = bench.files;
    Program& run_program = bench.program;
    // The identity is noted first and the change made after it, the reverse of what Run does, so
    // the commit meets a source that is no longer the one the pass read. Each row has a bench of
    // its own, because a change would otherwise carry over.
    run_files.IdentifyName("X.BAS", Inside(run_program).pass.SourceIdentity);
    row.change(run);
    Inside(run_program).commit.CommitOutput();
    ASSERT_EQ(run.BoxTexts().size(), 1u) << row.what;
    EXPECT_EQ(run.BoxTexts()[0], row.why + "\n\nFormatted file X.@$@ saved.\nThe File (X.BAS) Remains Unchanged")
        << row.what;
    EXPECT_TRUE(Inside(run_program).state.RequestFailed) << row.what;
    std::string source;
    EXPECT_EQ(run_files.ReadAll("X.BAS", source) == 0 ? source : "<missing>", row.source_after) << row.what;
    EXPECT_EQ(run.ReadFile("X.@$@"), kNew) << row.what;
    EXPECT_FALSE(run.Exists("X.BAK")) << row.what;
  }
}

TEST_F(Commit, TheListingKeepsTheSourcesPermissionBits) {
  // The source gets 0740 and the work file 0600. After the commit X.BAS must hold the new text
  // with 0740, so the bits have to be carried over from the old file and do not simply come along
  // with the renamed work file.
  fs::permissions(harness.Directory() / "X.BAS", fs::perms::owner_read | fs::perms::owner_write |
                                                     fs::perms::owner_exec | fs::perms::group_read);
  fs::permissions(harness.Directory() / "X.@$@", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(fs::status(harness.Directory() / "X.BAS").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_read);
  EXPECT_EQ(Read("X.BAS"), kNew);
}

TEST_F(Commit, AReadOnlyDirectoryStopsTheFirstRename) {
  if (geteuid() == 0) GTEST_SKIP() << "the administrator may rename in a read-only directory";
  fs::permissions(harness.Directory(), fs::perms::owner_read | fs::perms::owner_exec);
  std::optional<int> status = Run();
  // Write permission is given back before the first check. An ASSERT that fails leaves the test at
  // once, and the directory would then stay read-only, so that its files could not be removed.
  fs::permissions(harness.Directory(), fs::perms::owner_all);
  EXPECT_EQ(status, kExitStopped);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, "Error  75 (Path or File Access)  while renaming file - X.BAS to X.BAK");
  EXPECT_EQ(Read("X.BAS"), kOld);
  EXPECT_EQ(Read("X.@$@"), kNew);
}

TEST_F(Commit, ViewModeSaysSoBeforeItsBox) {
  Inside(program).state.ViewOnly = true;
  // The box is drawn over the echo screen; what was printed before it is
  // on the screen at the time the key is waited for.
  bool seen = false;
  harness.Console().SetKeySource([&](VirtualConsole& console) {
    std::string screen = console.ScreenText();
    // Once true it stays true, since the screen may be drawn over before a later call. Returning
    // false supplies no key, which the console takes as the end of input.
    seen = seen || (screen.find("View Complete") != std::string::npos &&
                    screen.find("Press any key...") != std::string::npos);
    return false;
  });
  Run();
  EXPECT_TRUE(seen);
}

TEST_F(Commit, TheLinesReadAreShownWhenTheHomeDirectoryIsThere) {
  Inside(program).state.HomeDirPresent = true;
  // Both values are needed for this test: the count supplies the 12 in the expected line, and the
  // home directory switch lets the line be shown.
  Inside(program).flags.LinesRead = 12;
  Run();
  EXPECT_NE(harness.Console().ScreenText().find("Lines Read 12"), std::string::npos);
}

// --- the handlers on their own -------------------------------------------

TEST(DescribeError, ShortDescriptions) {
  struct Row {
    int number;
    std::string text;
  };
  // The blanks at the ends are part of the result, as callers join it into a sentence. "Error 75"
  // with " (Path or File Access) " and " while deleting - X.BAK" gives the two blanks seen in the
  // boxes, while the text for 53 has none at its end. Numbers 5 and 58 have no description and
  // give an empty string.
  for (const Row& row : {Row{6, " (Overflow)"}, Row{24, " (Device Timeout) "}, Row{27, " (Out of Paper) "},
                         Row{52, " (Bad File Name or Number) "}, Row{53, " (File Not Found - X.BAS)"},
                         Row{55, " (File Already Open - X.BAS)"}, Row{61, " (Disk Full) "},
                         Row{64, " (Bad File Name) "}, Row{71, " (Disk Not Ready) "},
                         Row{75, " (Path or File Access) "}, Row{76, " (Path Not Found) "},
                         Row{57, " (Device I/O Error) "}, Row{68, " (Device Unavailable) "},
                         Row{80, " (Interrupted by a Signal) "}, Row{5, ""},
                         Row{58, ""}}) {
    EXPECT_EQ(ErrorHandlers::DescribeError(row.number, "X.BAS"), row.text) << row.number;
  }
}

class Handlers : public ::testing::Test {
 protected:
  Handlers() {
    // No request is analysed here, so the names that go into the messages are set by hand. The
    // step marker turns up in the standard handler's boxes as "lok$ = 6.0".
    Inside(program).pass.BaseFileSpec = "X";
    Inside(program).pass.BackupName = "X.BAK";
    Inside(program).pass.WorkFileName = "X.@$@";
    Inside(program).pass.CldName = "X.CLD";
    Inside(program).state.StepMarker = "6.0";
  }
  // How a handler ended: "returned", "next cycle", "finish", "stopped".
  template <class Handler>
  std::string Ending(Handler handler) {
    try {
      handler();
    } catch (const NextRequestCycle&) {
      return "next cycle";
    } catch (const EndProgram& end) {
      // Every status other than kExitStopped counts as "finish". An exception of another type is
      // not caught and fails the test.
      return end.exit_status == kExitStopped ? "stopped" : "finish";
    }
    return "returned";
  }
  ProgramHarness harness;
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};
};

TEST_F(Handlers, DeleteErrorsOtherThanAccessLetTheCommitGoOn) {
  EXPECT_EQ(Ending([&] { Inside(program).handlers.BackupDeleteHandler(53); }), "returned");
  EXPECT_TRUE(harness.Dialogs().empty()) << "no old backup is no failure";
  // Error 61 is reported and the handler still returns, whereas 53 passes in silence. Error 75 is
  // the one that stops the program, as the read-only rows of the commit table show.
  EXPECT_EQ(Ending([&] { Inside(program).handlers.BackupDeleteHandler(61); }), "returned");
  EXPECT_EQ(Ending([&] { Inside(program).handlers.ListingDeleteHandler(53); }), "returned");
  EXPECT_EQ(Ending([&] { Inside(program).handlers.ListingDeleteHandler(71); }), "returned");
  EXPECT_EQ(harness.BoxTexts(), (std::vector<std::string>{"Error 61 (Disk Full)  while deleting - X.BAK",
                                                          "Error 71 (Disk Not Ready)  while deleting - X.CLD"}));
}

TEST_F(Handlers, TheStandardErrorHandler) {
  harness.Console().PushPromptKey(Key::Of(KeyKind::Enter));
  EXPECT_EQ(Ending([&] { Inside(program).handlers.StandardErrorHandler(5); }), "next cycle");
  DialogRecord box = harness.Dialogs().back();
  EXPECT_EQ(box.text, "QORBASIC Error ( 5)lok$ = 6.0)");
  EXPECT_EQ(box.title, " Standard Error Handler ");
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"OK", "Cancel"}));

  EXPECT_EQ(Ending([&] { Inside(program).handlers.StandardErrorHandler(272); }), "next cycle");
  EXPECT_EQ(harness.Dialogs().back().text, "272 - Invalid when forms showing.\n\n(lok$ = 6.0)");
  EXPECT_EQ(harness.Dialogs().back().title, " Command within Forms Error");

  EXPECT_EQ(Ending([&] { Inside(program).handlers.StandardErrorHandler(7); }), "stopped") << "out of memory";
  // Pushed only now, after the out-of-memory case, so that no earlier box can use it up. The same
  // error 5 that led to the next cycle with Enter ends the program with Escape.
  harness.Console().PushPromptKey(Key::Of(KeyKind::Escape));
  EXPECT_EQ(Ending([&] { Inside(program).handlers.StandardErrorHandler(5); }), "finish");
}

// --- failures of the pass, made real, through the whole program ------------

TEST(PassFailures, AMissingSourceOffersTheMainMenuOrEnds) {
  ProgramHarness ok;
  ok.Console().PushPromptKey(Key::Of(KeyKind::Enter));  // the description
  ok.Console().PushPromptKey(Key::Of(KeyKind::Enter));  // Return to Main Menu: OK
  ok.Run("NOSUCH.BAS 2 /D");
  std::vector<DialogRecord> boxes = ok.Dialogs();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, " (File Not Found - NOSUCH.BAS)");
  EXPECT_EQ(boxes[0].title, "File Access Error ");
  EXPECT_EQ(boxes[1].text, "Return to Main Menu");
  EXPECT_EQ(boxes[2].text, "No QORBASIC.OPT in this directory.") << "OK brings up the main form";
  EXPECT_EQ(ok.ReadFile("repeat.bat"), "QORBASIC \r\n") << "start-up ran again with an empty request";

  ProgramHarness cancel;
  cancel.Console().PushPromptKey(Key::Of(KeyKind::Enter));
  cancel.Console().PushPromptKey(Key::Of(KeyKind::Escape));
  EXPECT_EQ(cancel.Run("NOSUCH.BAS 2 /D"), kExitStopped);
  EXPECT_EQ(cancel.Dialogs().size(), 2u);
}

TEST(PassFailures, AMissingDirectoryIsAnIoError) {
  ProgramHarness run;
  // A missing directory gives error 76 and ends the run after one box. A missing file in a
  // directory that is there offers the main menu instead, as in the test before.
  EXPECT_EQ(run.Run("NODIR\\X.BAS 2 /D"), kExitStopped);
  ASSERT_EQ(run.Dialogs().size(), 1u);
  EXPECT_EQ(run.Dialogs()[0].text, " Error 76 (Path Not Found)  while opening file - NODIR\\X.BAS");
  EXPECT_EQ(run.Dialogs()[0].title, "I/O Error");
}

TEST(PassFailures, AWorkFileThatCannotBeCreated) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kOld);
  // A directory with the work file's name makes creating the file fail even for the administrator,
  // which taking away permissions would not do.
  fs::create_directory(run.Directory() / "X.@$@");
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitStopped);
  std::vector<std::string> texts = run.BoxTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "Error  75 (Path or File Access)  while opening file - X.@$@");
  EXPECT_EQ(run.Dialogs().back().title, "");
  EXPECT_EQ(run.ReadFile("X.BAS"), kOld);
  EXPECT_FALSE(run.Exists("X.BAK"));
}

TEST(PassFailures, AWorkFileLeftByARunThatDidNotFinishIsReplaced) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kOld);
  run.WriteFile("X.@$@", "half a listing");
  // With mode 0400 the old work file cannot be opened for writing by an ordinary user, so the run
  // has to put a new file in its place and not write into the old one.
  fs::permissions(run.Directory() / "X.@$@", fs::perms::owner_read);
  run.Console().PushPromptKey(Key::AltOf('Y'));
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitOk);
  std::vector<std::string> texts = run.BoxTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "Replaced X.@$@, left by a run that did not finish.");
  EXPECT_EQ(run.Dialogs()[0].title, "Notice");
  EXPECT_EQ(run.ReadFile("X.BAK"), kOld);
  EXPECT_NE(run.ReadFile("X.BAS").find("  PRINT \"text\""), std::string::npos);
  EXPECT_FALSE(run.Exists("X.@$@"));
}

TEST(PassFailures, AWorkFileThatIsALinkIsNeverWrittenThrough) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kOld);
  run.WriteFile("OTHER.TXT", "precious");
  // Opening the work file in the usual way would follow the link and empty OTHER.TXT. The run must
  // stop with error 75, leaving the link and its target as they were.
  fs::create_symlink("OTHER.TXT", run.Directory() / "X.@$@");
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitStopped);
  ASSERT_FALSE(run.BoxTexts().empty());
  EXPECT_EQ(run.BoxTexts().back(), "Error  75 (Path or File Access)  while opening file - X.@$@");
  EXPECT_EQ(run.ReadFile("OTHER.TXT"), "precious");
  EXPECT_EQ(run.ReadFile("X.BAS"), kOld);
  EXPECT_TRUE(fs::is_symlink(run.Directory() / "X.@$@"));
}

TEST(PassFailures, ASourceThatIsALinkStaysALink) {
  ProgramHarness run;
  fs::create_directory(run.Directory() / "real");
  run.WriteFile("real/Prog.bas", kOld);
  fs::create_symlink("real/Prog.bas", run.Directory() / "X.BAS");
  run.Console().PushPromptKey(Key::AltOf('Y'));
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitOk) << ::testing::PrintToString(run.BoxTexts());
  // Renaming by the link's own name would put a plain file where the link was. The commit has to
  // work on the file behind it, so the backup and the listing land in "real" and take the name
  // Prog, not X.
  EXPECT_TRUE(fs::is_symlink(run.Directory() / "X.BAS"));
  EXPECT_EQ(fs::read_symlink(run.Directory() / "X.BAS"), "real/Prog.bas");
  EXPECT_NE(run.ReadFile("real/Prog.bas").find("  PRINT \"text\""), std::string::npos);
  EXPECT_EQ(run.ReadFile("real/Prog.BAK"), kOld);
  EXPECT_FALSE(run.Exists("X.BAK"));
  EXPECT_FALSE(run.Exists("real/Prog.@$@"));
}

TEST(PassFailures, APipeOrADeviceIsRefusedWithoutWaiting) {
  for (const char* kind : {"fifo", "device"}) {
    ProgramHarness run;
    // Opening a pipe to read waits until someone opens it to write, and /dev/zero never comes to
    // an end. The kind of file must be found out before it is opened or read, or this test would
    // hang.
    if (std::string(kind) == "fifo") {
      ASSERT_EQ(::mkfifo((run.Directory() / "X.BAS").c_str(), 0644), 0);
    } else {
      fs::create_symlink("/dev/zero", run.Directory() / "X.BAS");
    }
    run.Console().PushPromptKey(Key::AltOf('Y'));
    EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitRequestFailed) << kind;
    ASSERT_FALSE(run.BoxTexts().empty()) << kind;
    EXPECT_EQ(run.BoxTexts()[0], "X.BAS is a pipe, a device or a socket, not a file.\nIt is not read; only files can be formatted.") << kind;
    EXPECT_FALSE(run.Exists("X.@$@")) << kind;
    EXPECT_FALSE(run.Exists("X.BAK")) << kind;
  }
}

TEST(PassFailures, ASourceNamedLikeItsWorkFileIsNotOverwritten) {
  ProgramHarness run;
  run.WriteFile("X.@$@", kOld);
  // The base name is X, so the work file would be X.@$@, the source itself. Creating it would
  // empty the source before it was read; error 55 has to come first.
  EXPECT_EQ(run.Run("X.@$@ 2 /D"), kExitStopped);
  ASSERT_FALSE(run.BoxTexts().empty());
  EXPECT_EQ(run.BoxTexts().back(), "Error  55 (File Already Open - X.@$@) while opening file - X.@$@");
  EXPECT_EQ(run.ReadFile("X.@$@"), kOld);
  EXPECT_FALSE(run.Exists("X.BAK"));
}

TEST(PassFailures, AReadOnlyBackupEndsTheRunWithTheListingSaved) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kOld);
  run.WriteFile("X.BAK", "older");
  fs::permissions(run.Directory() / "X.BAK", fs::perms::owner_read);
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitStopped);
  EXPECT_EQ(run.BoxTexts(), (std::vector<std::string>{"Error 75 (Path or File Access)  while deleting - X.BAK",
                                                      "Formatted file X.@$@ saved."}));
  EXPECT_EQ(run.ReadFile("X.BAS"), kOld);
  EXPECT_NE(run.ReadFile("X.@$@").find("PRINT \"text\""), std::string::npos);
}

TEST(PassFailures, FormattingTwiceKeepsTheFirstResultAsBackup) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kOld);
  run.Console().PushPromptKey(Key::AltOf('Y'));
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitOk);
  std::string first = run.ReadFile("X.BAS");
  // Each run asks its own exit question, so the key is pushed again. The first run leaves the old
  // text in X.BAK, and the second replaces it with the first listing: only one step back is kept.
  run.Console().PushPromptKey(Key::AltOf('Y'));
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitOk);
  EXPECT_EQ(run.ReadFile("X.BAK"), first);
  EXPECT_FALSE(run.Exists("X.@$@"));
}

}  // namespace
}  // namespace qor
