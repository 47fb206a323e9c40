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
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramHarness;

// The same program before and after formatting: the commit checks that the
// listing holds the source's program.
const std::string kOld = "PRINT \"text\"\r\n";
const std::string kNew = "  PRINT \"text\" ' formatted\r\n";

// The end of a pass over X.BAS: the source holds the old text, the work
// file the new one, and the commit decides what becomes of them.
class Commit : public ::testing::Test {
 protected:
  Commit() {
    Name("X.BAS");
    harness.WriteFile("X.BAS", kOld);
    harness.WriteFile("X.@$@", kNew);
  }

  // The names the request analysis and the pass leave for `file_spec`.
  void Name(const std::string& file_spec) {
    PassState& pass = program.pass;
    pass.FileSpec = file_spec;
    pass.FileSpecCopy = file_spec;
    program.analysis.AnalyzeFileName(pass.FileSpec);
    pass.WorkFileName = pass.BaseFileSpec + ".@$@";
    pass.OpenName = pass.WorkFileName;
    pass.CldName = pass.BaseFileSpec + ".CLD";
  }

  // Runs the commit, as the pass leaves it: with the source as it is now
  // taken for the file the pass read. The exit status when it ended the
  // program.
  std::optional<int> Run() {
    files.IdentifyName(program.pass.FileSpec, program.pass.SourceIdentity);
    try {
      program.commit.CommitOutput();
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
    fs::permissions(harness.Directory() / name, fs::perms::owner_write | fs::perms::group_write |
                                                    fs::perms::others_write,
                    fs::perm_options::remove);
  }

  std::vector<DialogRecord> Boxes() const { return harness.Dialogs(); }

  ProgramHarness harness;
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};
};

TEST_F(Commit, FirstCommitMakesTheSourceTheBackup) {
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Read("X.BAK"), kOld);
  EXPECT_EQ(Read("X.BAS"), kNew);
  EXPECT_FALSE(Exists("X.@$@"));
  EXPECT_TRUE(Boxes().empty()) << "no message reports a successful commit";
}

// The listing must hold the source's program: one that lost a statement is
// not committed, and the message says where the two part.
TEST_F(Commit, AListingThatIsNotTheSourcesProgramStaysInTheWorkFile) {
  const std::string source = "A = 1\r\nB = 2\r\nC = 3\r\n";
  const std::string listing = "'header~\r\n  A = 1\r\n  C = 3\r\n";
  harness.WriteFile("X.BAS", source);
  harness.WriteFile("X.@$@", listing);
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Read("X.BAS"), source);
  EXPECT_EQ(Read("X.@$@"), listing);
  EXPECT_FALSE(Exists("X.BAK"));
  EXPECT_TRUE(program.state.RequestFailed) << "the run ends with status 1";
  EXPECT_EQ(program.summary.ClosingLine(false), "X.BAS left unchanged: the listing stays in X.@$@");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Nothing Committed");
  EXPECT_EQ(Boxes()[0].text,
            "The formatted listing does not hold the program of X.BAS:\nline 2 of the source: B = 2\n"
            "line 3 of the listing: C = 3\n\nFormatted file X.@$@ saved.\nThe File (X.BAS) Remains Unchanged");
}

TEST_F(Commit, AListingOfTheSameProgramLoweredIsCommittedUnderTheLowerCaseOption) {
  harness.WriteFile("X.@$@", "  print \"text\"\r\n");
  program.settings.LowercaseOption = true;
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Read("X.BAK"), kOld);
  program.settings.LowercaseOption = false;
  harness.WriteFile("Y.BAS", kOld);
  harness.WriteFile("Y.@$@", "  print \"text\"\r\n");
  Name("Y.BAS");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_FALSE(Exists("Y.BAK")) << "without the option letter case is part of the program";
}

TEST_F(Commit, TheOldBackupIsReplaced) {
  harness.WriteFile("X.BAK", "PRINT \"older\"\r\n");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Read("X.BAK"), kOld);
  EXPECT_EQ(Read("X.BAS"), kNew);
}

TEST_F(Commit, ARequestWithoutExtensionCommitsToBas) {
  Name("X");
  EXPECT_EQ(program.pass.FileSpec, "X.BAS");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Read("X.BAK"), kOld);
  EXPECT_EQ(Read("X.BAS"), kNew);
}

TEST_F(Commit, TheListingKeepsTheSourcesSpellingOnDisk) {
  fs::remove(harness.Directory() / "X.BAS");
  fs::remove(harness.Directory() / "X.@$@");
  harness.WriteFile("Prog.Bas", kOld);
  harness.WriteFile("PROG.@$@", kNew);
  Name("PROG.BAS");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(harness.FileNames(), (std::vector<std::string>{"PROG.BAK", "Prog.Bas"}));
  EXPECT_EQ(harness.ReadFile("Prog.Bas"), kNew);

  ProgramHarness lower;
  lower.WriteFile("x.bas", kOld);
  lower.WriteFile("x.@$@", kNew);
  DosFiles lower_files(lower.Directory(), testing::ShippedHelpDirectory());
  ToolkitDialogs lower_presenter(lower.Console());
  Program lower_program(lower.Console(), lower_files, lower_presenter, "");
  lower_program.pass.FileSpec = lower_program.pass.FileSpecCopy = "X.BAS";
  lower_program.analysis.AnalyzeFileName(lower_program.pass.FileSpec);
  lower_program.pass.WorkFileName = "X.@$@";
  lower_files.IdentifyName("X.BAS", lower_program.pass.SourceIdentity);
  lower_program.commit.CommitOutput();
  EXPECT_EQ(lower.FileNames(), (std::vector<std::string>{"x.bak", "x.bas"}));
  EXPECT_EQ(lower.ReadFile("x.bas"), kNew);
}

// Each failure of the commit: what the user is told, how the program ends,
// and where the old and the new text are afterwards.
TEST_F(Commit, AReadOnlyBackupKeepsTheListingInTheWorkFile) {
  harness.WriteFile("X.BAK", "older");
  MakeReadOnly("X.BAK");
  EXPECT_EQ(Run(), kExitStopped);
  std::vector<DialogRecord> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Error 75 (Path or File Access)  while deleting - X.BAK");
  EXPECT_EQ(boxes[0].title, "");
  EXPECT_EQ(boxes[1].text, "Formatted file X.@$@ saved.");
  EXPECT_EQ(boxes[1].title, "Hint: File attribute may be READ-ONLY");
  EXPECT_EQ(Read("X.BAS"), kOld);
  EXPECT_EQ(Read("X.@$@"), kNew);
  EXPECT_EQ(Read("X.BAK"), "older");
  EXPECT_TRUE(program.state.RequestFailed);
}

TEST_F(Commit, ADirectoryWhereTheBackupShouldGo) {
  fs::create_directory(harness.Directory() / "X.BAK");
  EXPECT_EQ(Run(), kExitStopped);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, "Error 75 (Path or File Access)  while deleting - X.BAK");
  EXPECT_EQ(Boxes()[1].text, "Formatted file X.@$@ saved.");
  EXPECT_EQ(Read("X.BAS"), kOld);
  EXPECT_EQ(Read("X.@$@"), kNew);
}

TEST_F(Commit, ASourceNamedLikeItsBackupIsNeverDeleted) {
  fs::remove(harness.Directory() / "X.BAS");
  harness.WriteFile("X.BAK", kOld);
  Name("X.BAK");
  EXPECT_EQ(Run(), kExitStopped);
  std::vector<DialogRecord> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Error  58 while renaming file - X.BAK to X.BAK");
  EXPECT_EQ(boxes[0].title, "Renaming Error");
  EXPECT_EQ(boxes[1].text, "Formatted file X.@$@ saved.\nThe File (X.BAK) Remains Unchanged");
  EXPECT_EQ(Read("X.BAK"), kOld);
  EXPECT_EQ(Read("X.@$@"), kNew);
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
    ProgramHarness run;
    run.WriteFile("X.BAS", kOld);
    run.WriteFile("X.@$@", kNew);
    DosFiles run_files(run.Directory(), testing::ShippedHelpDirectory());
    ToolkitDialogs run_presenter(run.Console());
    Program run_program(run.Console(), run_files, run_presenter, "");
    run_program.pass.FileSpec = run_program.pass.FileSpecCopy = "X.BAS";
    run_program.analysis.AnalyzeFileName(run_program.pass.FileSpec);
    run_program.pass.WorkFileName = "X.@$@";
    run_files.IdentifyName("X.BAS", run_program.pass.SourceIdentity);
    row.change(run);
    run_program.commit.CommitOutput();
    ASSERT_EQ(run.BoxTexts().size(), 1u) << row.what;
    EXPECT_EQ(run.BoxTexts()[0], row.why + "\n\nFormatted file X.@$@ saved.\nThe File (X.BAS) Remains Unchanged")
        << row.what;
    EXPECT_TRUE(run_program.state.RequestFailed) << row.what;
    std::string source;
    EXPECT_EQ(run_files.ReadAll("X.BAS", source) == 0 ? source : "<missing>", row.source_after) << row.what;
    EXPECT_EQ(run.ReadFile("X.@$@"), kNew) << row.what;
    EXPECT_FALSE(run.Exists("X.BAK")) << row.what;
  }
}

TEST_F(Commit, TheListingKeepsTheSourcesPermissionBits) {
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
  fs::permissions(harness.Directory(), fs::perms::owner_all);
  EXPECT_EQ(status, kExitStopped);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, "Error  75 (Path or File Access)  while renaming file - X.BAS to X.BAK");
  EXPECT_EQ(Read("X.BAS"), kOld);
  EXPECT_EQ(Read("X.@$@"), kNew);
}

TEST_F(Commit, ViewModeThrowsTheWorkFileAway) {
  program.state.ViewOnly = true;
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_FALSE(Exists("X.@$@"));
  EXPECT_FALSE(Exists("X.BAK"));
  EXPECT_EQ(Read("X.BAS"), kOld);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "The File (X.BAS) Remains Unchanged");
  EXPECT_EQ(Boxes()[0].title, "View Complete");
}

TEST_F(Commit, ViewModeSaysSoBeforeItsBox) {
  program.state.ViewOnly = true;
  // The box is drawn over the echo screen; what was printed before it is
  // on the screen at the time the key is waited for.
  bool seen = false;
  harness.Console().SetKeySource([&](VirtualConsole& console) {
    std::string screen = console.ScreenText();
    seen = seen || (screen.find("View Complete") != std::string::npos &&
                    screen.find("Press any key...") != std::string::npos);
    return false;
  });
  Run();
  EXPECT_TRUE(seen);
}

TEST_F(Commit, ViewModeWithTheIncludeListing) {
  program.state.ViewOnly = true;
  program.settings.IncludeListingOption = true;
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Read("X.CLD"), kNew);
  EXPECT_FALSE(Exists("X.@$@"));
  EXPECT_EQ(Read("X.BAS"), kOld);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, "Include List File (X.CLD) Generated.");
  EXPECT_EQ(Boxes()[0].title, "");
  EXPECT_EQ(Boxes()[1].text, "The File (X.BAS) Remains Unchanged");
  EXPECT_EQ(Boxes()[1].title, "View Complete");
}

TEST_F(Commit, TheIncludeListingLeavesTheSourceAlone) {
  program.settings.IncludeListingOption = true;
  harness.WriteFile("X.CLD", "old listing");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Read("X.CLD"), kNew);
  EXPECT_EQ(Read("X.BAS"), kOld);
  EXPECT_FALSE(Exists("X.BAK"));
  EXPECT_FALSE(Exists("X.@$@"));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, "The File (X.BAS) Remains Unchanged");
  EXPECT_EQ(Boxes()[1].title, "Include Listing Complete");
}

TEST_F(Commit, AReadOnlyIncludeListing) {
  program.settings.IncludeListingOption = true;
  harness.WriteFile("X.CLD", "old listing");
  MakeReadOnly("X.CLD");
  EXPECT_EQ(Run(), kExitStopped);
  std::vector<DialogRecord> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].text, "Error 75 (Path or File Access)  while deleting - X.CLD");
  EXPECT_EQ(boxes[2].text, "X.CLD");
  EXPECT_EQ(boxes[2].title, "Hint: File attribute may be READ-ONLY");
  EXPECT_EQ(Read("X.CLD"), "old listing");
  EXPECT_EQ(Read("X.@$@"), kNew);
  EXPECT_EQ(Read("X.BAS"), kOld);
}

TEST_F(Commit, ASourceNamedLikeItsIncludeListingIsNeverDeleted) {
  program.settings.IncludeListingOption = true;
  fs::remove(harness.Directory() / "X.BAS");
  harness.WriteFile("X.CLD", kOld);
  Name("X.CLD");
  EXPECT_EQ(Run(), kExitStopped);
  std::vector<DialogRecord> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].text, "Error  58 while renaming file - X.@$@ to X.CLD");
  EXPECT_EQ(boxes[2].text, "Formatted file X.@$@ saved.\nThe File (X.CLD) Remains Unchanged");
  EXPECT_EQ(Read("X.CLD"), kOld);
  EXPECT_EQ(Read("X.@$@"), kNew);
}

TEST_F(Commit, TheLinesReadAreShownWhenTheHomeDirectoryIsThere) {
  program.state.HomeDirPresent = true;
  program.flags.LinesRead = 12;
  Run();
  EXPECT_NE(harness.Console().ScreenText().find("Lines Read 12"), std::string::npos);
}

// --- the handlers on their own -------------------------------------------

TEST(DescribeError, ShortDescriptions) {
  struct Row {
    int number;
    std::string text;
  };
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
    program.pass.BaseFileSpec = "X";
    program.pass.BackupName = "X.BAK";
    program.pass.WorkFileName = "X.@$@";
    program.pass.CldName = "X.CLD";
    program.state.StepMarker = "6.0";
  }
  // How a handler ended: "returned", "next cycle", "finish", "stopped".
  template <class Handler>
  std::string Ending(Handler handler) {
    try {
      handler();
    } catch (const NextRequestCycle&) {
      return "next cycle";
    } catch (const EndProgram& end) {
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
  EXPECT_EQ(Ending([&] { program.handlers.BackupDeleteHandler(53); }), "returned");
  EXPECT_TRUE(harness.Dialogs().empty()) << "no old backup is no failure";
  EXPECT_EQ(Ending([&] { program.handlers.BackupDeleteHandler(61); }), "returned");
  EXPECT_EQ(Ending([&] { program.handlers.ListingDeleteHandler(53); }), "returned");
  EXPECT_EQ(Ending([&] { program.handlers.ListingDeleteHandler(71); }), "returned");
  EXPECT_EQ(harness.BoxTexts(), (std::vector<std::string>{"Error 61 (Disk Full)  while deleting - X.BAK",
                                                          "Error 71 (Disk Not Ready)  while deleting - X.CLD"}));
}

TEST_F(Handlers, TheStandardErrorHandler) {
  harness.Console().PushPromptKey(Key::Of(KeyKind::Enter));
  EXPECT_EQ(Ending([&] { program.handlers.StandardErrorHandler(5); }), "next cycle");
  DialogRecord box = harness.Dialogs().back();
  EXPECT_EQ(box.text, "QORBASIC Error ( 5)lok$ = 6.0)");
  EXPECT_EQ(box.title, " Standard Error Handler ");
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"OK", "Cancel"}));

  EXPECT_EQ(Ending([&] { program.handlers.StandardErrorHandler(272); }), "next cycle");
  EXPECT_EQ(harness.Dialogs().back().text, "272 - Invalid when forms showing.\n\n(lok$ = 6.0)");
  EXPECT_EQ(harness.Dialogs().back().title, " Command within Forms Error");

  EXPECT_EQ(Ending([&] { program.handlers.StandardErrorHandler(7); }), "stopped") << "out of memory";
  harness.Console().PushPromptKey(Key::Of(KeyKind::Escape));
  EXPECT_EQ(Ending([&] { program.handlers.StandardErrorHandler(5); }), "finish");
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
  EXPECT_EQ(run.Run("NODIR\\X.BAS 2 /D"), kExitStopped);
  ASSERT_EQ(run.Dialogs().size(), 1u);
  EXPECT_EQ(run.Dialogs()[0].text, " Error 76 (Path Not Found)  while opening file - NODIR\\X.BAS");
  EXPECT_EQ(run.Dialogs()[0].title, "I/O Error");
}

TEST(PassFailures, AWorkFileThatCannotBeCreated) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kOld);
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
  run.Console().PushPromptKey(Key::AltOf('Y'));
  EXPECT_EQ(run.Run("X.BAS 2 /D"), kExitOk);
  EXPECT_EQ(run.ReadFile("X.BAK"), first);
  EXPECT_FALSE(run.Exists("X.@$@"));
}

}  // namespace
}  // namespace qor
