/*
 * Runs formatting passes over small BASIC sources and checks which statements reach the listing,
 * how its lines end, which boxes are shown and which options the request ends up with. The first
 * tests hand a request line to ProgramHarness::Run. The later ones build a Program on the harness
 * directory and console, fill in its internal fields and call RunPass directly. Either way the
 * harness holds the listing and the shown boxes, so the checks come after the run. Where
 * statements matter, listings are compared through Statements, so indentation and the program's
 * own lines do not count.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "common/basic_text.h"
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

// The statements that reached the listing, without the indentation the
// engine gives them and without the program's own documentation lines.
std::vector<std::string> Statements(const std::string& listing) {
  std::vector<std::string> lines;
  std::istringstream in(listing);
  std::string line;
  while (std::getline(in, line)) {
    // getline splits at the line feed alone, so a CRLF listing leaves a carriage return here and a
    // listing with bare line feeds does not.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    // Both marks are needed: X = 1 ' about~ ends in a tilde but starts with code, so it still
    // counts as a statement.
    bool documentation = line.starts_with("'") && line.ends_with("~");
    if (!line.empty() && !documentation) lines.push_back(line);
  }
  return lines;
}

struct FilterCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold no blanks
  // or punctuation.
  const char* name;
  std::string line;     // one source line between two PRINT statements
  const char* options;  // option word of the request
  bool kept;            // reaches the listing (as its trimmed self)
};

class ReadingFilters : public ::testing::TestWithParam<FilterCase> {};

// The line under test stands between two PRINT statements, so a dropped line leaves exactly those
// two and a kept one makes three. A filter that also swallowed a neighbour would fail as well.
TEST_P(ReadingFilters, DropOrKeepTheLinesOfEarlierRuns) {
  const FilterCase& row = GetParam();
  ProgramHarness run;
  // The first statement is long enough that one control character in the
  // line under test does not make the file look binary.
  const std::string first = "PRINT " + std::string(60, '1');
  run.WriteFile("X.BAS", first + "\r\n" + row.line + "\r\nPRINT 2\r\n");
  run.Run(std::string("X.BAS 2 ") + row.options);
  std::vector<std::string> expected{first};
  // Statements trims what it reads, so the expected line is trimmed the same way; a row with
  // leading blanks could not match otherwise.
  if (row.kept) expected.push_back(Trim(row.line));
  expected.push_back("PRINT 2");
  EXPECT_EQ(Statements(run.FormattedListing("X.BAS")), expected);
}

const std::string kPageBreakLine = "'* QORBASIC Page Break \x0C";

// The two '*NOTE: rows hold the same line and differ only in the option word, so it is the star
// after /Z that decides whether the note is dropped.
INSTANTIATE_TEST_SUITE_P(
    Pass, ReadingFilters,
    ::testing::Values(
        FilterCase{"OrdinaryComment", "' keep me", "/Z", true},
        FilterCase{"DocumentationLine", "' header line~", "/Z", false},
        FilterCase{"IndentedDocumentationLine", "    ' note~", "/Z", false},
        FilterCase{"TabIndentedDocumentationLine", "\t' note~", "/Z", false},
        FilterCase{"CodeEndingInTilde", "X = 1 ' about~", "/Z", true},
        FilterCase{"PageHeader", "'Page 3 of X.BAS", "/Z", false},
        FilterCase{"TabIndentedPageHeader", "\t'Page 3", "/Z", false},
        FilterCase{"OwnMarker", "'+@ generated", "/Z", false},
        FilterCase{"CommentedFormFeed", "'\x0C", "/Z", false},
        FilterCase{"BarLine", "'| border", "/Z", false},
        FilterCase{"IndentedBarLine", "   '| border", "/Z", false},
        FilterCase{"NoteKeptWithoutStar", "'*NOTE: about this", "/Z", true},
        FilterCase{"NoteDroppedWithStar", "'*NOTE: about this", "/Z*", false},
        FilterCase{"PermanentPageBreak", "'#", "/Z", false},
        FilterCase{"OldPageBreakLine", kPageBreakLine, "/Z", false},
        FilterCase{"ShortPageBreakLine", "'-\x0C", "/Z", false},
        FilterCase{"NewPageRequest", "'-@", "/Z", false},
        FilterCase{"FormFeedAlone", " \x0C ", "/Z", false},
        // A form feed does not take the code of its line with it.
        FilterCase{"FormFeedInCode", "PRINT \x0C", "/Z", true},
        FilterCase{"FormFeedInALiteral", "PLAY \"a4\x0C\"", "/Z", true},
        FilterCase{"DropMarkerStays", "'\\ drop", "/Z", true}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(Pass, LongLinesControlBytesAndNoFinalNewlineAreKept) {
  ProgramHarness run;
  // 1 << 20 gives 1,048,576 letters inside the quotes, so a fixed line buffer of any ordinary size
  // would cut this line.
  std::string long_line = "PRINT \"" + std::string(1 << 20, 'x') + "\"";
  // Each hex escape is followed by a backslash, which ends it. A digit or a letter from a to f put
  // directly after one would become part of the escape.
  std::string control = "PRINT \"\x01\x1b\x7f\x80\xff\"";
  run.WriteFile("X.BAS", long_line + "\n" + control + "\nPRINT 3");
  run.Run("X.BAS 2 /Z");
  std::vector<std::string> expected{long_line, control, "PRINT 3"};
  EXPECT_EQ(Statements(run.FormattedListing("X.BAS")), expected);
  // After the run the source may be found as X.BAK or still as X.BAS, so the backup is read when
  // there is one.
  EXPECT_EQ(run.Exists("X.BAK") ? run.ReadFile("X.BAK") : run.ReadFile("X.BAS"),
            long_line + "\n" + control + "\nPRINT 3")
      << "the source is kept byte for byte";
}

TEST(Pass, ListingKeepsTheLineEndsOfItsSource) {
  ProgramHarness unix_style;
  unix_style.WriteFile("U.BAS", "PRINT 1\nPRINT 2\n");
  unix_style.Run("U.BAS 2 /Z");
  // One carriage return anywhere fails this, so lines the program adds itself must also end the
  // way the source's lines do.
  EXPECT_EQ(unix_style.FormattedListing("U.BAS").find('\r'), std::string::npos);

  ProgramHarness dos_style;
  // The source closes with two Ctrl-Z bytes, the DOS end-of-file mark, which must not be carried
  // over into the listing.
  dos_style.WriteFile("D.BAS", "PRINT 1\r\nPRINT 2\r\n\x1a\x1a");
  dos_style.Run("D.BAS 2 /Z");
  std::string listing = dos_style.FormattedListing("D.BAS");
  EXPECT_NE(listing.find("\r\n"), std::string::npos);
  EXPECT_EQ(listing.find('\x1a'), std::string::npos);
}

TEST(Pass, AMissingSourceOffersTheMainMenuAndLeavesNoFiles) {
  ProgramHarness run;
  int status = run.Run("NOSUCH.BAS 2 /Z");
  std::vector<DialogRecord> boxes = run.Dialogs();
  // Stops the test before boxes[0] and boxes[1] are read when fewer than two were shown. The order
  // matters: the error comes first, then the question.
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "File Access Error ");
  EXPECT_EQ(boxes[1].title, " DO YOU WANT TO CONTINUE ? ");
  EXPECT_NE(status, 0);
  // A source that cannot be opened must not leave a started listing behind under this name.
  EXPECT_FALSE(run.Exists("NOSUCH.@$@"));
}

// The name exists but cannot be read as a file, so the box differs from the one for a missing
// source, and here the exact status is checked.
TEST(Pass, ADirectoryAsTheSourceIsAnAccessError) {
  ProgramHarness run;
  std::filesystem::create_directory(run.Directory() / "DIR.BAS");
  int status = run.Run("DIR.BAS 2 /Z");
  ASSERT_FALSE(run.Dialogs().empty());
  EXPECT_EQ(run.Dialogs()[0].title, "I/O Error");
  EXPECT_EQ(status, 2);
}

// A Program set up as the request analysis would leave it, to run one pass.
class EmbeddedRequest : public ::testing::Test {
 protected:
  // Runs one pass and copies the results into the fixture's members, because the Program is local
  // and gone when this returns. An empty options string stands for a request without options.
  void RunPassWith(const std::string& source, const std::string& options, const std::string& echo) {
    harness.WriteFile("X.BAS", source);
    // Locals are destroyed in reverse order, so files and presenter must be declared before the
    // Program that is built on them.
    DosFiles files(harness.Directory(), testing::ShippedHelpDirectory());
    ToolkitDialogs presenter(harness.Console());
    Program program(harness.Console(), files, presenter, "");
    Inside(program).pass.FileSpec = "X.BAS";
    Inside(program).pass.FileSpecCopy = "X.BAS";
    Inside(program).pass.BaseFileSpec = "X";
    Inside(program).settings.OptionString = options;
    Inside(program).request.RequestEcho = echo;
    // A pass may end by returning or by throwing one of these two, and the values below are read
    // in each case. Any other exception fails the test.
    try {
      Inside(program).pass_driver.RunPass();
    } catch (const EndProgram&) {
    } catch (const NextRequestCycle&) {
    }
    option_string = Inside(program).settings.OptionString;
    // The header records the request with its language suffix.
    request_echo = Inside(program).request.RequestEcho;
    // Cuts the echo at the blank before the backquote: QORBASIC X.BAS 2 /DM `1 becomes QORBASIC
    // X.BAS 2 /DM. An echo without a suffix stays whole.
    if (std::size_t suffix = request_echo.find(" `"); suffix != std::string::npos) request_echo.resize(suffix);
    inline_option = Inside(program).settings.InlineOption;
    document_option = Inside(program).settings.DocumentOption;
  }
  ProgramHarness harness;
  std::string option_string;
  std::string request_echo;
  int inline_option = 0;
  bool document_option = false;
};

// The source's first line records indentation 3 and /DM. Only the options are taken over: the echo
// keeps the request's own 2 and gains /DM.
TEST_F(EmbeddedRequest, RecordedOptionsApplyToARequestWithoutOptions) {
  RunPassWith("' QORBASIC X.BAS 3 /DM `1 -------~\r\nPRINT 1\r\n", "", "QORBASIC X.BAS 2");
  EXPECT_EQ(option_string, "/DM");
  EXPECT_TRUE(document_option);
  EXPECT_EQ(inline_option, 1);
  EXPECT_EQ(request_echo, "QORBASIC X.BAS 2 /DM");
  EXPECT_EQ(Statements(harness.FormattedListing("X.BAS")), std::vector<std::string>{"PRINT 1"});
}

TEST_F(EmbeddedRequest, TheRequestsOwnOptionsWin) {
  RunPassWith("' QORBASIC X.BAS 3 /DM `1 -------~\r\nPRINT 1\r\n", "/Z", "QORBASIC X.BAS 2 /Z");
  EXPECT_EQ(option_string, "/Z");
  EXPECT_EQ(inline_option, 1) << "the output is restarted all the same";
  EXPECT_EQ(request_echo, "QORBASIC X.BAS 2 /Z");
}

// The 9 of the request becomes 1, not the 2 recorded in the source, while /D still comes from the
// record.
TEST_F(EmbeddedRequest, AnIndentationOutOfRangeIsRecordedAsOne) {
  RunPassWith("' QORBASIC X.BAS 2 /D `1 ----~\r\nPRINT 1\r\n", "", "QORBASIC X.BAS 9");
  EXPECT_EQ(request_echo, "QORBASIC X.BAS 1 /D");
}

// The line starts like a record and even holds a word with a slash, yet neither the options nor
// the echo may pick anything up from it.
TEST_F(EmbeddedRequest, AFirstLineWithoutARecordedRequestChangesNothing) {
  RunPassWith("' QORBASIC is great /really\r\nPRINT 1\r\n", "", "QORBASIC X.BAS 2");
  EXPECT_EQ(option_string, "");
  EXPECT_EQ(inline_option, 0);
  EXPECT_EQ(request_echo, "QORBASIC X.BAS 2");
}

// The continuation check of Visual Basic for Windows text looks at the
// statement of the cycle before; the pass ends with the cycle that took the
// last line, so a continued last line has no cycle after it to complain in.
struct ContinuationCase {
  const char* name;
  int language_index;
  std::string source;
  // How often the complaint must be shown, not how many boxes appear in all.
  int messages;
};

class ContinuationCheck : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(ContinuationCheck, ComplainsOnceAfterEachContinuedStatement) {
  const ContinuationCase& row = GetParam();
  ProgramHarness harness;
  harness.WriteFile("X.BAS", row.source);
  DosFiles files(harness.Directory(), testing::ShippedHelpDirectory());
  ToolkitDialogs presenter(harness.Console());
  Program program(harness.Console(), files, presenter, "");
  Inside(program).pass.FileSpec = "X.BAS";
  Inside(program).pass.FileSpecCopy = "X.BAS";
  Inside(program).pass.BaseFileSpec = "X";
  Inside(program).settings.OptionString = "/Z";
  // Has to be set before RunPass, since the rows rely on it to switch the check on or off.
  Inside(program).state.LanguageIndex = row.language_index;
  try {
    Inside(program).pass_driver.RunPass();
  } catch (const EndProgram&) {
  } catch (const NextRequestCycle&) {
  }
  int shown = 0;
  for (const DialogRecord& box : harness.Dialogs()) {
    if (box.text == "Illegal continuation characters found for VBWIN") ++shown;
  }
  EXPECT_EQ(shown, row.messages);
  // ViewOnly must be set exactly when the complaint was shown, so a row expecting 0 also checks
  // that it stays clear.
  EXPECT_EQ(Inside(program).state.ViewOnly != 0, row.messages > 0);
}

// In the first row the cycle for the line holding 2 finds X = 1 + _ before it and complains; the
// cycle for PRINT X finds no continuation. In VersionTwo the 2 is itself the last line, but its
// cycle still runs, so one message is due.
INSTANTIATE_TEST_SUITE_P(
    Pass, ContinuationCheck,
    ::testing::Values(
        ContinuationCase{"ContinuedStatement", 4, "X = 1 + _\r\n  2\r\nPRINT X\r\n", 1},
        ContinuationCase{"VersionTwo", 7, "X = 1 + _\r\n  2\r\n", 1},
        ContinuationCase{"ContinuedLastLine", 4, "PRINT 1\r\nX = 1 + _\r\n", 0},
        ContinuationCase{"OtherDialect", 2, "X = 1 + _\r\n  2\r\n", 0}),
    [](const ::testing::TestParamInfo<ContinuationCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qor
