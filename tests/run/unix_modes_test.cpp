/*
 * Runs the check, diff and stdout modes in a scratch folder and compares exit status, both output
 * streams and, where no file may be touched, the folder's bytes before and after. Run parses the
 * arguments and calls the mode's entry point, while Formatted makes listings in memory that serve
 * as formatted input. Two tests take their reference listing from a whole program run in
 * ProgramHarness instead. The last two tests call ReadRecordedRequest and SameListing directly.
 */
#include "run/unix_modes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/scratch_directory.h"
#include "run/in_memory_format.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramHarness;
using testing::ScratchDirectory;

const std::string kUnformatted =
    "IF A THEN\r\nPRINT 1\r\nEND IF\r\nFOR I = 1 TO 3\r\nPRINT I\r\nNEXT I\r\n";
const std::string kUnclosed = "IF A THEN\r\nPRINT 1\r\nEND SELECT\r\nPRINT 2\r\n";
// The default clock of both Run and Formatted, so that their listings carry the same date and
// time. Tests that pass another clock do it to show that a different date alone is no change.
const std::pair<std::string, std::string> kClock{"12-22-2026", "12:00:00"};

// Every file under a folder with its bytes: what "byte-identical" compares.
std::map<std::string, std::string> Snapshot(const ScratchDirectory& scratch) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(scratch.Path())) {
    if (!entry.is_regular_file()) continue;
    // Keys are relative paths with forward slashes, so a file added, removed or altered anywhere
    // below the folder makes two snapshots unequal.
    const std::string relative = entry.path().lexically_relative(scratch.Path()).generic_string();
    files[relative] = scratch.Read(relative);
  }
  return files;
}

struct ModeRun {
  int status = 0;
  std::string out;
  std::string err;
};

class UnixModes : public ::testing::Test {
 protected:
  ModeRun Run(const std::vector<std::string>& arguments, unsigned threads = 0,
              std::pair<std::string, std::string> clock = kClock) {
    const CommandLine command = ParseCommandLine(arguments);
    // A rejected command line fails the test but does not end it: the ASSERT forms cannot be used
    // in a function that returns a value.
    EXPECT_EQ(command.error, "");
    ModeEnvironment environment{scratch.Path(), testing::ShippedHelpDirectory(), clock, threads};
    std::ostringstream out;
    std::ostringstream err;
    ModeRun run;
    run.status = command.mode == CommandMode::Stdout ? RunStdoutMode(command, environment, input_fd, out, err)
                                                     : RunCheckMode(command, environment, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  // The listing the program makes of `source` with this request (in
  // memory, at the fixed clock).
  std::string Formatted(const std::string& name, const std::string& source, const std::string& request,
                        std::pair<std::string, std::string> clock = kClock) {
    InMemoryJob job;
    job.directory = scratch.Path();
    // The name is printed in the listing's header, so callers pass the one under which the listing
    // is then stored.
    job.file_name = name;
    job.source_text = source;
    job.request = request;
    job.date_time = clock;
    job.help_directory = testing::ShippedHelpDirectory();
    InMemoryResult result = FormatInMemory(job);
    EXPECT_TRUE(result.formatted) << result.problem;
    return result.listing;
  }

  ScratchDirectory scratch;
  // Only the stdout mode receives this. It stays -1, which is no descriptor, until a test puts the
  // read end of a pipe here before calling Run.
  int input_fd = -1;
};

TEST_F(UnixModes, CheckReportsWhatWouldChangeAndWritesNothing) {
  scratch.Write("A.BAS", kUnformatted);
  scratch.Write("B.BAS", Formatted("B.BAS", kUnformatted, "2 /D", {"01-02-2020", "08:00:00"}));
  const auto before = Snapshot(scratch);
  // B.BAS carries its request in its header and differs from its listing
  // only in the date and time: it counts as formatted.
  const ModeRun run = Run({"--check", "A.BAS", "B.BAS"});
  // One file that would change is enough for status 1, although B.BAS needs nothing.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "would reformat A.BAS\n");
  EXPECT_EQ(Snapshot(scratch), before) << "no work file, backup or command file";

  const ModeRun clean = Run({"--check", "B.BAS"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "");
  // A request for every file overrides the recorded one.
  EXPECT_EQ(Run({"--check", "--request=3 /D", "B.BAS"}).status, 1);
  EXPECT_EQ(Snapshot(scratch), before);
}

TEST_F(UnixModes, AFormattedListingChecksCleanAndTheFolderStaysByteIdentical) {
  // A listing formatted in place by a run of the program.
  ProgramHarness harness;
  harness.WriteFile("X.BAS", kUnformatted);
  // The answer is queued first because Run returns only when the program has ended.
  harness.Console().PushPromptKey(Key::Char('Y'));
  harness.Run("X.BAS 2 /D");
  // The harness works in a temporary directory of its own, so the listing has to be copied to
  // where the check looks.
  scratch.Write("X.BAS", harness.ReadFile("X.BAS"));
  const auto before = Snapshot(scratch);
  const ModeRun run = Run({"--check", "."}, 0, {"11-11-2031", "23:59:59"});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Snapshot(scratch), before);
}

TEST_F(UnixModes, FoldersAreSearchedRecursivelyForListingsInAStableOrder) {
  // All six files hold the same unformatted text, so a name missing from the output was left out
  // by its extension. The extensions .BAS, .bi and .frm count in either case; .txt and .BAT do
  // not.
  for (const char* name : {"b/Z.BAS", "b/deep/y.bi", "a.frm", "b/c.Bas", "notes.txt", "b/LIST.BAT"}) {
    scratch.Write(name, kUnformatted);
  }
  // Paths are ordered by byte value: Z (90) comes before c (99), and c before the d (100) of deep.
  // The leading "./" of the argument is not part of the reported names.
  const std::string expected = "would reformat a.frm\nwould reformat b/Z.BAS\nwould reformat b/c.Bas\n"
                               "would reformat b/deep/y.bi\n";
  // One thread and four must print the same text, so the order cannot follow which file is
  // finished first.
  for (unsigned threads : {1u, 4u}) {
    const ModeRun run = Run({"--check", "./"}, threads);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, expected) << threads << " threads";
  }
  EXPECT_EQ(Run({"--check", "b/deep"}).out, "would reformat b/deep/y.bi\n");
}

TEST_F(UnixModes, ManyFilesAreReportedInOrderBatchAfterBatch) {
  std::string expected;
  for (int i = 0; i < 30; ++i) {
    // Starting at 100 keeps every number at three digits, F100 to F129, so that name order is also
    // number order; F10 would sort before F2.
    const std::string name = "F" + std::to_string(100 + i) + ".BAS";
    // Every third file is already formatted and must not be reported, which leaves 20 of the 30
    // names in the expected text.
    scratch.Write(name, i % 3 == 0 ? Formatted(name, kUnformatted, "1") : kUnformatted);
    if (i % 3 != 0) expected += "would reformat " + name + "\n";
  }
  for (unsigned threads : {1u, 3u}) EXPECT_EQ(Run({"--check", "."}, threads).out, expected) << threads;
}

TEST_F(UnixModes, StatusesForUnreadableRefusedAndMisnestedFiles) {
  // A nesting error does not prevent a listing: Formatted expects success here too.
  const std::string nest = Formatted("NEST.BAS", kUnclosed, "1");
  scratch.Write("NEST.BAS", nest);
  scratch.Write("PROG.BAS", "MZ\x90\x00\x03\x00\x00\x00\x04\x00\r\nmore\r\n");
  scratch.Write("OK.BAS", Formatted("OK.BAS", kUnformatted, "1"));
  // The source's line number of the statement the report is about.
  const std::size_t report_at = nest.find("END SELECT\r\n");
  // Newlines before the statement plus one give its line number, counted from 1. It is computed
  // because the header pushes the statement down; in the raw source below, two newlines precede it
  // and the report says 3.
  const long long line = std::count(nest.begin(), nest.begin() + static_cast<long>(report_at), '\n') + 1;

  ModeRun nested = Run({"--check", "NEST.BAS", "OK.BAS"});
  EXPECT_EQ(nested.status, 1) << "a nesting error fails the check even when formatted";
  EXPECT_EQ(nested.out, "");
  EXPECT_NE(nested.err.find("NEST.BAS:" + std::to_string(line) +
                            ": nesting error: Expected END IF, ELSEIF or ELSE, found END SELECT"),
            std::string::npos)
      << nested.err;
  scratch.Write("RAW.BAS", kUnclosed);
  EXPECT_NE(Run({"--check", "RAW.BAS"}).err.find("RAW.BAS:3: nesting error:"), std::string::npos);

  // GONE.BAS is never written. A file that cannot be processed gives status 2, not the 1 of a
  // nesting error, even with a good file in the same run.
  ModeRun refused = Run({"--check", "PROG.BAS", "GONE.BAS", "OK.BAS"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("qorbasic: PROG.BAS: not formatted"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("qorbasic: GONE.BAS: cannot be read"), std::string::npos) << refused.err;
  // Boxes take their default buttons and are written to standard error.
  EXPECT_NE(refused.err.find("PROG.BAS: ["), std::string::npos) << refused.err;
}

TEST_F(UnixModes, DiffPrintsAUnifiedDiffFromSourceToListing) {
  scratch.Write("A.BAS", "IF A THEN\nPRINT 1\nEND IF\n");
  const ModeRun run = Run({"--diff", "--request=2 /{", "A.BAS"});
  EXPECT_EQ(run.status, 1);
  // Standard output belongs to the diff in this mode, so the report line goes to standard error.
  EXPECT_EQ(run.err, "would reformat A.BAS\n");
  const std::string listing = Formatted("A.BAS", "IF A THEN\nPRINT 1\nEND IF\n", "2 /{");
  // The old range is the whole three-line source. The new count is left open, since it depends on
  // how many header lines the listing has.
  EXPECT_TRUE(run.out.starts_with("--- a/A.BAS\n+++ b/A.BAS\n@@ -1,3 +1,")) << run.out;
  EXPECT_NE(run.out.find("-PRINT 1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("+    PRINT 1\n"), std::string::npos) << run.out << listing;
  // A second run gives the same diff only if the first left A.BAS as it was.
  EXPECT_EQ(Run({"--diff", "--request=2 /{", "A.BAS"}).out, run.out);
}

TEST_F(UnixModes, StdoutGivesTheInPlaceListingAndTouchesNoFile) {
  ProgramHarness harness;
  harness.WriteFile("X.BAS", kUnformatted);
  harness.Console().PushPromptKey(Key::Char('Y'));
  harness.Run("X.BAS 2 /D");
  const std::string in_place = harness.ReadFile("X.BAS");

  scratch.Write("X.BAS", kUnformatted);
  const auto before = Snapshot(scratch);
  // The request may also come as separate arguments after the file name; together they equal the
  // command tail given to the harness above.
  const ModeRun run = Run({"--stdout", "X.BAS", "2", "/D"});
  EXPECT_EQ(run.status, 0) << run.err;
  // This compares every byte, not through SameListing, so the date line must agree too: kClock has
  // to match the clock of the harness's console.
  EXPECT_EQ(run.out, in_place);
  EXPECT_EQ(Snapshot(scratch), before);
  // The same request through --request.
  EXPECT_EQ(Run({"--stdout", "--request=2 /D", "X.BAS"}).out, in_place);
}

TEST_F(UnixModes, StdinToStdoutAndTheSourceBackWhenNoListingCanBeMade) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const std::string source = "FOR I = 1 TO 2\nPRINT I\nNEXT\n";
  // The text is small enough for the pipe to hold, so the write returns before anyone reads. The
  // write end must then be closed, or the reader would wait for an end of input that never comes.
  ASSERT_EQ(::write(pipe_ends[1], source.data(), source.size()), static_cast<ssize_t>(source.size()));
  ::close(pipe_ends[1]);
  input_fd = pipe_ends[0];
  // No --stdout is given: "-" selects that mode by itself, and --stdin-name supplies the name for
  // the header.
  const ModeRun run = Run({"--stdin-name=Y.BAS", "-", "3"});
  ::close(pipe_ends[0]);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Filename      : Y.BAS"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n      PRINT I\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\r'), std::string::npos) << "LF stays LF";

  scratch.Write("PROG.BAS", "MZ\x90\x00\x03\r\n");
  const ModeRun refused = Run({"--stdout", "PROG.BAS"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, scratch.Read("PROG.BAS")) << "an editor's text is given back unchanged";
}

TEST(RecordedRequest, ReadFromTheHeadersOptionsLine) {
  struct Case {
    std::string line;
    std::optional<std::string> request;
    int language = 0;
  };
  // The number after the backquote is split off as the language index and the blanks before it are
  // dropped: "1  `0" gives request "1" and language 0. The fourth case has the right words inside
  // a PRINT statement, not in a header line, and must give nothing.
  const std::vector<Case> cases = {
      {"'-----------{ Last Indentation and Options Specified - 3 /D `1 }-------------~\r\n", "3 /D", 1},
      {"'-----------{ Last Indentation and Options Specified - 1  `0 }---------------~\n", "1", 0},
      {"'-----------{ Last Indentation and Options Specified - 2 /D6I `7 }-----------~", "2 /D6I", 7},
      {"PRINT \"{ Last Indentation and Options Specified - 3 /D }\"\r\n", std::nullopt},
      {"' no header here\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<RecordedRequest> recorded = ReadRecordedRequest("'---~\r\n" + c.line);
    // A mismatch has to stop the test, because the lines below would read an empty optional if a
    // request were found where none is expected.
    ASSERT_EQ(recorded.has_value(), c.request.has_value()) << c.line;
    if (!recorded) continue;
    EXPECT_EQ(recorded->request, *c.request) << c.line;
    EXPECT_EQ(recorded->language_index, c.language) << c.line;
  }
}

TEST(SameListing, OnlyTheDateAndTimeLineMayDiffer) {
  const std::string date_a = "'   Fomatting Date: 01-02-2020    Time: 08:00:00        ~\r\n";
  const std::string date_b = "'   Fomatting Date: 12-22-2026    Time: 12:00:00        ~\r\n";
  EXPECT_TRUE(SameListing("X\r\n" + date_a + "Y\r\n", "X\r\n" + date_b + "Y\r\n"));
  // The allowance ends with the date line: a difference in the line after it still counts.
  EXPECT_FALSE(SameListing("X\r\n" + date_a + "Y\r\n", "X\r\n" + date_b + "Z\r\n"));
  EXPECT_FALSE(SameListing("X\n", "X\r\n")) << "line ends count: the in-place run would change them";
  // A missing last line end is a difference, and so is one extra empty line.
  EXPECT_FALSE(SameListing("X\r\nY", "X\r\nY\r\n"));
  EXPECT_FALSE(SameListing("X\r\n", "X\r\n\r\n"));
}

}  // namespace
}  // namespace qor
