/*
 * Checks the analysis that matches block closers against the blocks still open and writes a report
 * into the listing where they do not fit. It keeps a stack of three-digit entries: OpenBlock adds
 * one, CheckBlock compares the top and CloseBlock also takes it off. After a report it rests until
 * RestartNesting, so the order of calls decides what is reported. The tests begin with the
 * report's texts, go on to an analysis driven directly, with a virtual console for bells, pauses
 * and keys, and end with whole listings, in which a mismatch is followed through its repair and
 * through a batch of files.
 */
#include "docs/nesting_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic_text.h"
#include "docs/nesting_report.h"
#include "engine/statement_class.h"
#include "platform/dos_files.h"
#include "run/program.h"
#include "docs/docs_fixture.h"
#include "support/program_harness.h"
#include "support/program_internals.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

using testing::Inside;

using testing::ProgramHarness;

// Held as a string and not as a char, so that "+" joins it to the literals around it; a literal
// plus a char would move a pointer instead.
const std::string B(1, kReportIndentChar);

using testing::SplitLines;

// True for the lines of a nesting report and for constraint warnings alike, as both begin with
// this mark. Use CountReports where only reports are meant.
bool IsWarningLine(const std::string& line) { return line.starts_with("'<>:"); }

// Counts a report by its first line. The second line has the same words but no tildes before them,
// and the eighth has the tildes but other words, so each report counts once.
int CountReports(const std::vector<std::string>& lines) {
  int reports = 0;
  for (const std::string& line : lines)
    if (line.starts_with("'<>:~~~~" + B + "Nesting Error Found")) ++reports;
  return reports;
}

// --- the report's texts -----------------------------------------------------

TEST(NestingReport, EightLinesForAMismatchOnPage3) {
  // Every line comes to 72 characters: "'<>:", the indent character, 66 columns of text and "~".
  // In the second line the text takes 29 columns, so 37 blanks follow; in the first, 8 + 1 + 30
  // characters leave room for 33 tildes.
  const auto lines = NestingReportLines("3", "NEXT", "ELSE", "010007");
  const std::vector<std::string> expected = {
      "'<>:~~~~" + B + "Nesting Error Found on PAGE 3 " + std::string(33, '~'),
      "'<>:" + B + "Nesting Error Found on PAGE 3" + Spaces(37) + "~",
      "'<>:" + B + "Expected NEXT statement." + Spaces(42) + "~",
      "'<>:" + B + "Found the following statement:" + Spaces(36) + "~",
      "'<>:" + B + "ELSE" + Spaces(62) + "~",
      "'<>:" + B + "Stack:010007" + Spaces(54) + "~",
      "'<>:" + B + Spaces(66) + "~",
      "'<>:~~~~" + B + "Further Nesting Analysis Terminated " + std::string(27, '~'),
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected);
}

TEST(NestingReport, EveryLineKeepsItsWidthAndMarksWhateverItQuotes) {
  struct Row {
    const char* name;
    std::string page, expected, statement, stack;
  };
  const std::string long_statement = "PRINT \"" + std::string(70, 'X') + "\"";
  const std::string deep_stack = Repeat('0', 1) + "10" + std::string(15 * 3, '7');
  // Each row strains another quoted part: nothing at all, a statement of 78 characters for 66
  // columns, a stack longer than its field, and a page number of five digits. The width has to
  // hold in all of them, so long parts are cut and short ones padded.
  const std::vector<Row> rows = {
      {"empty expected text and stack", "1", "", "END IF", ""},
      {"long statement", "12", "END SELECT, CASE or CASE ELSE", long_statement, "009"},
      {"deep stack", "4.", "LOOP", "WEND", deep_stack},
      {"largest page number", "32767", "WEND", "NEXT", "018"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const std::string& line : NestingReportLines(row.page, row.expected, row.statement, row.stack)) {
      EXPECT_EQ(line.size(), kReportLineLength) << line;
      EXPECT_TRUE(IsWarningLine(line));
      EXPECT_TRUE(line.ends_with('~'));
    }
  }
}

TEST(NestingReport, QuotesTheStatementAndTheStackOnlyInPart) {
  const std::string statement = "IF " + std::string(60, 'A') + " THEN";
  std::string stack;
  for (int entry = 0; entry < 15; ++entry) stack += entry % 2 == 0 ? "010" : "007";
  const auto lines = NestingReportLines("1", "", statement, stack);
  // The statement has 68 characters; 58 are quoted and 8 blanks fill the 66 columns.
  EXPECT_EQ(lines[4], "'<>:" + B + Left(statement, 58) + Spaces(8) + "~");
  // 13 entries and the last digit of the one below them.
  EXPECT_EQ(lines[5], "'<>:" + B + "Stack:" + Right(stack, 40) + Spaces(20) + "~");
  // With no expected text the words around it stay, which leaves two blanks between them.
  EXPECT_EQ(lines[2], "'<>:" + B + "Expected  statement." + Spaces(46) + "~");
}

TEST(NestingReport, EntriesAndTheTextOfTheExpectedStatement) {
  // An entry is the class number filled up with zeros to three digits. The fixed width is what
  // lets a plain string serve as a stack, with one entry for every three characters.
  EXPECT_EQ(BlockEntry(ClassFor), "007");
  EXPECT_EQ(BlockEntry(ClassBlockIf), "010");
  EXPECT_EQ(BlockEntry(ClassBegin), "040");
  struct Row {
    StatementClassCode closer;
    std::string required, expected;
  };
  // RequiredEntry turns a closer or a middle part such as ELSE into the entry of the block it
  // belongs to, and ExpectedStatementText turns an entry into the words of the report. Three
  // statements share "010", so the text for an open IF names all of them.
  const std::vector<Row> rows = {
      {ClassElse, "010", "END IF, ELSEIF or ELSE"},
      {ClassElseIf, "010", "END IF, ELSEIF or ELSE"},
      {ClassEndIf, "010", "END IF, ELSEIF or ELSE"},
      {ClassCase, "009", "END SELECT, CASE or CASE ELSE"},
      {ClassCaseElse, "009", "END SELECT, CASE or CASE ELSE"},
      {ClassEndSelect, "009", "END SELECT, CASE or CASE ELSE"},
      {ClassLoop, "008", "LOOP"},
      {ClassNext, "007", "NEXT"},
      {ClassWend, "018", "WEND"},
      {ClassEndBegin, "040", "(BEGIN)END"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ClassNumber(row.closer));
    EXPECT_EQ(RequiredEntry(row.closer), row.required);
    EXPECT_EQ(ExpectedStatementText(row.required), row.expected);
  }
  EXPECT_EQ(ExpectedStatementText(""), "");
  // "017" has no text of its own, so the result is empty, just as it is for an empty stack.
  EXPECT_EQ(ExpectedStatementText("017"), "");
}

// --- the analysis on its own ------------------------------------------------------

// A Program whose work file is open, so the analysis can be driven directly
// and what it wrote read back.
struct Bench {
  Bench() { files.OpenOutput(ListingWriter::kWorkChannel, "OUT.TXT"); }

  // Closes the channel to read the file and opens it again for append, so the analysis can go on
  // writing. Nothing is removed: each call returns everything written since the Bench was built,
  // and counts in later checks include earlier reports.
  std::vector<std::string> Written() {
    files.Close(ListingWriter::kWorkChannel);
    std::vector<std::string> lines = SplitLines(harness.ReadFile("OUT.TXT"));
    files.OpenAppend(ListingWriter::kWorkChannel, "OUT.TXT");
    return lines;
  }
  // Screen rows count from 1. Blank rows are left out, so back() is the lowest row that shows
  // text.
  std::vector<std::string> ScreenLines() {
    std::vector<std::string> lines;
    for (int row = 1; row <= harness.Console().Rows(); ++row) {
      std::string text = TrimRight(harness.Console().RowText(row));
      if (!text.empty()) lines.push_back(text);
    }
    return lines;
  }

  // Keep this order: files and presenter need harness when they are built, and program needs all
  // three.
  ProgramHarness harness;
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};
};

// GoogleTest builds a new fixture for each TEST_F, so no stack, report or screen text passes from
// one test to the next.
class NestingBench : public ::testing::Test {
 protected:
  NestingAnalysis& Nesting() { return Inside(bench_.program).nesting; }
  std::vector<std::string> Written() { return bench_.Written(); }
  std::vector<std::string> ScreenLines() { return bench_.ScreenLines(); }
  VirtualConsole& Screen() { return bench_.harness.Console(); }
  // The tests that do not call this run with the echo on, where a report or warning also pauses.
  void NoEcho() { Inside(bench_.program).settings.EchoAllText = false; }

  Bench bench_;
};

enum class Step { Open, Check, Close, Restart };
// One call on the analysis, kept as data so that a table row can hold a whole sequence. Open does
// not use the statement text, and Restart uses neither the class nor the text.
struct Call {
  Step step;
  StatementClassCode statement_class;
  std::string statement;
};

void Drive(NestingAnalysis& nesting, const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    switch (call.step) {
      case Step::Open: nesting.OpenBlock(call.statement_class); break;
      case Step::Check: nesting.CheckBlock(call.statement_class, call.statement); break;
      case Step::Close: nesting.CloseBlock(call.statement_class, call.statement); break;
      case Step::Restart: nesting.RestartNesting(); break;
    }
  }
}

TEST(NestingAnalysis, ChecksEveryCloserAgainstTheOpenBlock) {
  struct Row {
    const char* name;
    std::vector<Call> calls;
    std::string stack_after;
    std::vector<std::string> report_lines_3_to_6;  // empty: no report
  };
  // In the first row two opened IFs give "010010"; ELSEIF and ELSE leave that as it is, and END IF
  // shortens it to "010". The last END IF then empties it. "NEXT I, J" takes off one entry here,
  // whatever its text lists.
  const std::vector<Row> rows = {
      {"every kind of block, correctly nested",
       {{Step::Open, ClassBlockIf, ""},   {Step::Open, ClassBlockIf, ""},    {Step::Check, ClassElseIf, "ELSEIF B THEN"},
        {Step::Check, ClassElse, "ELSE"}, {Step::Close, ClassEndIf, "END IF"}, {Step::Open, ClassSelect, ""},
        {Step::Check, ClassCase, "CASE 1"}, {Step::Check, ClassCaseElse, "CASE ELSE"},
        {Step::Close, ClassEndSelect, "END SELECT"}, {Step::Open, ClassDo, ""}, {Step::Open, ClassFor, ""},
        {Step::Open, ClassWhile, ""}, {Step::Close, ClassWend, "WEND"}, {Step::Close, ClassNext, "NEXT I, J"},
        {Step::Close, ClassLoop, "LOOP"}, {Step::Open, ClassBegin, ""}, {Step::Close, ClassEndBegin, "END"},
        {Step::Close, ClassEndIf, "END IF"}},
       "",
       {}},
      {"ELSE under an open FOR keeps the FOR",
       {{Step::Open, ClassFor, ""}, {Step::Check, ClassElse, "ELSE"}},
       "007",
       {"Expected NEXT statement.", "Found the following statement:", "ELSE", "Stack:007"}},
      {"a surplus END IF removes nothing",
       {{Step::Close, ClassEndIf, "END IF"}},
       "",
       {"Expected  statement.", "Found the following statement:", "END IF", "Stack:"}},
      {"a wrong closer still takes the top off, and the report shows it there",
       {{Step::Open, ClassSelect, ""}, {Step::Open, ClassBlockIf, ""}, {Step::Close, ClassLoop, "LOOP WHILE X"}},
       "009",
       {"Expected END IF, ELSEIF or ELSE statement.", "Found the following statement:", "LOOP WHILE X",
        "Stack:009010"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Bench bench;  // each row on an analysis of its own
    NestingAnalysis& nesting = Inside(bench.program).nesting;
    Drive(nesting, row.calls);
    const std::vector<std::string> lines = bench.Written();
    EXPECT_EQ(nesting.BlockStack(), row.stack_after);
    // A row without report lines must leave the file empty and the analysis still active.
    if (row.report_lines_3_to_6.empty()) {
      EXPECT_TRUE(lines.empty());
      EXPECT_FALSE(nesting.NestingTerminated());
      continue;
    }
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_TRUE(nesting.NestingTerminated());
    for (std::size_t i = 0; i < 4; ++i) {
      // Skips the mark and the indent character, 5 in all, and takes the 66 text columns without
      // their padding. Index 2 + i runs over the report's third to sixth lines.
      EXPECT_EQ(TrimRight(lines[2 + i].substr(5, 66)), row.report_lines_3_to_6[i]);
    }
  }
}

TEST_F(NestingBench, RestsAfterAReportUntilTheNextProcedure) {
  Nesting().OpenBlock(ClassFor);
  Nesting().CloseBlock(ClassEndIf, "END IF");  // reported; takes the FOR off
  Nesting().OpenBlock(ClassDo);                // not pushed
  Nesting().CloseBlock(ClassWend, "WEND");     // neither reported nor removed
  Nesting().CheckBlock(ClassCase, "CASE 2");
  EXPECT_EQ(Nesting().BlockStack(), "");
  // Still the eight lines of the first report: the WEND and the CASE, which match nothing, added
  // none.
  EXPECT_EQ(Written().size(), 8u);

  // These two are not pushed either, as the analysis is still resting. After the restart the WHILE
  // is pushed and the NEXT takes it off with a second report; the empty stack shows that neither
  // IF was kept.
  Nesting().OpenBlock(ClassBlockIf);
  Nesting().OpenBlock(ClassBlockIf);
  Nesting().RestartNesting();
  EXPECT_FALSE(Nesting().NestingTerminated());
  Nesting().OpenBlock(ClassWhile);
  Nesting().CloseBlock(ClassNext, "NEXT");
  EXPECT_EQ(Nesting().BlockStack(), "");
  EXPECT_EQ(CountReports(Written()), 2);
}

TEST_F(NestingBench, NamesThePageItIsOn) {
  // The page is taken from the pass as text, so setting it here is enough; no page has to be
  // filled first.
  Inside(bench_.program).pass.PageNumberText = "7";
  Nesting().CheckBlock(ClassElse, "ELSE");
  const std::vector<std::string> lines = Written();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "'<>:" + B + "Nesting Error Found on PAGE 7" + Spaces(37) + "~");
}

TEST_F(NestingBench, EchoedAReportShowsWaitRingsAndPausesThreeSeconds) {
  VirtualConsole& console = Screen();
  const int bells = console.BellCount();
  // The pause is measured on the console's own clock, read before and after the call.
  const double before = console.Seconds();
  Nesting().CheckBlock(ClassCase, "CASE 1");
  EXPECT_EQ(console.BellCount(), bells + 1);
  EXPECT_GE(console.Seconds() - before, 3.0);
  const int row = console.CursorRow();
  // "Wait...." and 72 blanks fill the 80 columns, so nothing of an earlier text stays on the row.
  EXPECT_EQ(console.RowText(row), "Wait...." + Spaces(72));
  EXPECT_EQ(console.CursorColumn(), 1);  // the next echoed line replaces it
}

TEST_F(NestingBench, NotEchoedAReportShowsItsSecondLine) {
  NoEcho();
  Nesting().CheckBlock(ClassCase, "CASE 1");
  const std::vector<std::string> screen = ScreenLines();
  ASSERT_FALSE(screen.empty());
  EXPECT_EQ(screen.back(), "'<>:" + B + "Nesting Error Found on PAGE 1" + Spaces(37) + "~");
  // Without the echo the screen gets one line of the report, but the work file gets all eight.
  EXPECT_EQ(Written().size(), 8u);
}

TEST(NestingAnalysis, ProcedureLevelIsCheckedOnTheScreenOnly) {
  struct Row {
    int level;
    bool echoed;
    std::string shown;  // "" for nothing
  };
  // The number is shown as BASIC prints it: a positive one has a blank where the minus sign would
  // be, hence "[ 1 ]" but "[-1 ]".
  for (const Row& row : {Row{1, true, "Level not zero when expected [ 1 ]"},
                         Row{2, false, "Level not zero when expected [ 2 ]"},
                         Row{-1, false, "Level not zero when expected [-1 ]"}, Row{0, true, ""}}) {
    SCOPED_TRACE(row.level);
    Bench bench;
    VirtualConsole& console = bench.harness.Console();
    Inside(bench.program).settings.EchoAllText = row.echoed;
    // The key is queued before the check, so KeysPending tells afterwards whether it was taken.
    // With the echo on, the message takes a key and rings no bell; with it off, it rings once and
    // leaves the key. Level 0 does neither.
    console.PushPromptKey(Key::Char('x'));
    Inside(bench.program).nesting.CheckProcedureLevel(row.level);
    EXPECT_TRUE(bench.Written().empty());
    EXPECT_EQ(TrimRight(console.RowText(1)), row.shown);
    const bool key_taken = !console.KeysPending();
    EXPECT_EQ(key_taken, !row.shown.empty() && row.echoed);
    EXPECT_EQ(console.BellCount(), !row.shown.empty() && !row.echoed ? 1 : 0);
  }
}

TEST_F(NestingBench, ConstraintWarningsNameThePartToMove) {
  Nesting().ConstraintWarning(Constraint::ForNextOnOneLine);
  Nesting().ConstraintWarning(Constraint::ExitDoInCase);
  // Unlike a report, these lines are not padded: "~" follows the text directly. Each warning has
  // two lines and rings once, and it leaves the block stack alone.
  const std::vector<std::string> expected = {
      "'<>:Warning: Possible FOR/NEXT constraint error.~",
      "'<>:Place /NEXT on separate line to remove warning.~",
      "'<>:Warning: Possible CASE/EXIT DO constraint error.~",
      "'<>:Place /EXIT DO on separate line to remove warning.~",
  };
  EXPECT_EQ(Written(), expected);
  EXPECT_EQ(Screen().BellCount(), 2);
  EXPECT_TRUE(Nesting().BlockStack().empty());
}

TEST_F(NestingBench, EchoedAConstraintWarningCountsDownFourSeconds) {
  VirtualConsole& console = Screen();
  const double before = console.Seconds();
  Nesting().ConstraintWarning(Constraint::ForNextOnOneLine);
  EXPECT_GE(console.Seconds() - before, 4.0);
  EXPECT_EQ(console.CursorColumn(), 1);  // the screen line was ended
  bool countdown_shown = false;
  for (const std::string& line : ScreenLines()) countdown_shown = countdown_shown || line.starts_with("[");
  EXPECT_TRUE(countdown_shown);
}

TEST_F(NestingBench, NotEchoedAConstraintWarningIsWrittenOnceAndShown) {
  NoEcho();
  const double before = Screen().Seconds();
  Nesting().ConstraintWarning(Constraint::ExitDoInCase);
  EXPECT_EQ(Written().size(), 2u);
  EXPECT_EQ(ScreenLines(), std::vector<std::string>{"'<>:Warning: Possible CASE/EXIT DO constraint error.~"});
  // Less than a second, against at least four with the echo on: there is no countdown.
  EXPECT_LT(Screen().Seconds() - before, 1.0);
}

// --- in the listing ----------------------------------------------------------

// The listing without its header (everything up to the options line).
std::vector<std::string> Body(const std::string& listing) {
  // The options line is the last of the header, so the body begins right after it. A listing
  // without that line, such as a later file of a batch, is returned whole.
  std::vector<std::string> lines = SplitLines(listing);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Contains(lines[i], "{ Last Indentation and Options Specified -")) {
      return std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1, lines.end());
    }
  }
  return lines;
}

// The index of the first line after a report, -1 when there is none.
std::vector<std::string> LinesAfterReports(const std::vector<std::string>& lines) {
  // Collects the text of the line after each run of "'<>:" lines, without its indentation, so
  // constraint warnings count here too. A run at the very end has no line after it and adds
  // nothing. Writing the bound as i + 1 keeps the look ahead in range and also holds for an empty
  // listing.
  std::vector<std::string> after;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (IsWarningLine(lines[i]) && !IsWarningLine(lines[i + 1])) after.push_back(TrimLeft(lines[i + 1]));
  }
  return after;
}

const char* const kMissingEndIf =
    "FOR I = 1 TO 3\r\n"
    "  IF I = 2 THEN\r\n"
    "    PRINT I\r\n"
    "NEXT I\r\n"
    "DO\r\n"
    "  X = X + 1\r\n"
    "LOOP\r\n"
    "END IF\r\n"
    "STATIC SUB Still\r\n"
    "WEND\r\n"
    "END SUB\r\n"
    "SUB Again\r\n"
    "  WHILE X\r\n"
    "  WEND\r\n"
    "  ELSE\r\n"
    "END SUB\r\n";

TEST(NestingInTheListing, OneMissingEndIfGivesOneReportAboveTheStatementThatDoesNotMatch) {
  ProgramHarness run;
  run.WriteFile("X.BAS", kMissingEndIf);
  run.Run("X.BAS 2 /Z");
  const std::vector<std::string> lines = Body(run.FormattedListing("X.BAS"));
  // The report stands right above the NEXT; the DO block after it, the END IF
  // and the WEND under a STATIC SUB are not checked; a plain SUB checks again.
  EXPECT_EQ(CountReports(lines), 2);
  // NEXT meets the open IF, "010", and is reported. SUB Again ends the rest, its WHILE and WEND
  // match, and its ELSE finds no IF to belong to.
  EXPECT_EQ(LinesAfterReports(lines), (std::vector<std::string>{"NEXT I", "ELSE"}));
  for (const std::string& line : lines)
    if (IsWarningLine(line)) {
      EXPECT_EQ(line.size(), kReportLineLength);
    }
}

TEST(NestingInTheListing, ACorrectProgramGetsNoReport) {
  ProgramHarness run;
  // Also holds forms that must pass without a constraint warning: a FOR whose NEXT ends the same
  // line, and a DO with its LOOP. The one-line IF in the SUB needs no END IF. No line may begin
  // with "'<>:" here, whichever kind of message it would be.
  run.WriteFile("X.BAS",
                "IF A THEN\r\nIF B THEN\r\nX = 1\r\nELSEIF C THEN\r\nX = 2\r\nELSE\r\nX = 3\r\nEND IF\r\nEND IF\r\n"
                "SELECT CASE X\r\nCASE 1\r\nY = 1\r\nCASE ELSE\r\nY = 2\r\nEND SELECT\r\n"
                "DO\r\nFOR I = 1 TO 2: PRINT I: NEXT\r\nWHILE Y\r\nY = Y - 1\r\nWEND\r\nLOOP UNTIL X\r\n"
                "FOR I = 1 TO 3\r\nFOR J = 1 TO 3\r\nNEXT J, I\r\n"
                "SUB S\r\nDO WHILE X: X = X - 1: LOOP\r\nIF X THEN PRINT X\r\nEND SUB\r\n");
  run.Run("X.BAS 2 /D");
  for (const std::string& line : SplitLines(run.FormattedListing("X.BAS"))) EXPECT_FALSE(IsWarningLine(line)) << line;
}

TEST(NestingInTheListing, TheStackAndTheRestOutlastAFileOfABatch) {
  ProgramHarness run;
  // A leaves an IF open, B closes it; B's ELSE then has nothing to belong to.
  // C begins after a report of B, so its first mismatch is not reported
  // until its SUB.
  run.WriteFile("A.BAS", "IF X THEN\r\nPRINT X\r\n");
  // This END IF passes only because the entry "010" is still there from A; on an empty stack it
  // would be reported as surplus.
  run.WriteFile("B.BAS", "END IF\r\nELSE\r\n");
  run.WriteFile("C.BAS", "LOOP\r\nSUB S\r\nNEXT\r\nEND SUB\r\n");
  run.WriteFile("LIST.BAT", "QORBASIC A.BAS 2 /Z\r\nQORBASIC B.BAS 2 /Z\r\nQORBASIC C.BAS 2 /Z\r\n");
  run.Run("LIST.BAT");
  EXPECT_EQ(CountReports(SplitLines(run.FormattedListing("A.BAS"))), 0);
  const std::vector<std::string> b = SplitLines(run.FormattedListing("B.BAS"));
  EXPECT_EQ(LinesAfterReports(b), std::vector<std::string>{"ELSE"});
  EXPECT_EQ(LinesAfterReports(SplitLines(run.FormattedListing("C.BAS"))), std::vector<std::string>{"NEXT"});
}

TEST(NestingInTheListing, AReportIsMadeAgainOnlyWhileItsMismatchIsThere) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "FOR I = 1 TO 3\r\nIF I THEN\r\nPRINT I\r\nNEXT I\r\n");
  run.Run("X.BAS 2 /Z");
  const std::string first = run.FormattedListing("X.BAS");
  ASSERT_EQ(CountReports(SplitLines(first)), 1);
  // This run reads a file that already holds the report. Equal bytes mean the old one was dropped
  // and a single new one made.
  run.Run("X.BAS 2 /Z");
  EXPECT_EQ(run.FormattedListing("X.BAS"), first);

  // The missing END IF put in: the next pass drops the report for good.
  std::string fixed = first;
  // The search starts at the indentation of NEXT, so END IF goes in as a line of its own between
  // the report and the NEXT. The assertion has to come first, because insert throws when given
  // npos.
  const std::size_t next = fixed.find("    NEXT I");
  ASSERT_NE(next, std::string::npos);
  fixed.insert(next, "END IF\r\n");
  run.WriteFile("X.BAS", fixed);
  run.Run("X.BAS 2 /Z");
  EXPECT_EQ(CountReports(SplitLines(run.FormattedListing("X.BAS"))), 0);
}

TEST(NestingInTheListing, AForThatHoldsItsNextIsWarnedAboveAndStaysOpen) {
  ProgramHarness run;
  run.WriteFile("X.BAS",
                "FOR I = 1 TO 3: PRINT I: NEXT I: BEEP\r\n"
                "SELECT CASE X\r\nCASE 1: EXIT DO\r\nEND SELECT\r\n"
                "END IF\r\n");
  run.Run("X.BAS 2 /D");
  const std::vector<std::string> lines = Body(run.FormattedListing("X.BAS"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "'<>:Warning: Possible FOR/NEXT constraint error.~");
  EXPECT_EQ(lines[1], "'<>:Place /NEXT on separate line to remove warning.~");
  EXPECT_TRUE(TrimLeft(lines[2]).starts_with("FOR I = 1 TO 3"));
  // The CASE warning comes before the CASE and the blank line that sets it off.
  bool case_warned = false;
  // Four lines are looked at together, so the loop stops three before the end.
  for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
    if (lines[i] == "'<>:Warning: Possible CASE/EXIT DO constraint error.~") {
      case_warned = lines[i + 1] == "'<>:Place /EXIT DO on separate line to remove warning.~" &&
                    lines[i + 2].empty() && TrimLeft(lines[i + 3]).starts_with("CASE 1");
    }
  }
  EXPECT_TRUE(case_warned);
  // The FOR is still open at the END IF, which the report names.
  bool expected_next = false;
  for (const std::string& line : lines) expected_next = expected_next || Contains(line, "Expected NEXT statement.");
  EXPECT_TRUE(expected_next);
}

TEST(NestingInTheListing, WithoutTheDocumentationOptionOnlyTheForIsWarned) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "DO\r\nSELECT CASE X\r\nCASE 1: EXIT DO\r\nEND SELECT\r\nLOOP\r\nFOR I = 1 TO 2: NEXT I: BEEP\r\n");
  run.Run("X.BAS 2 /Z");
  int warnings = 0;
  // Counts the first line of each warning, as the second begins with "Place". The CASE with its
  // EXIT DO is there to show that /Z writes no warning for it, while the FOR is warned under /Z as
  // under /D.
  for (const std::string& line : SplitLines(run.FormattedListing("X.BAS")))
    if (line.starts_with("'<>:Warning: Possible")) {
      ++warnings;
      EXPECT_EQ(line, "'<>:Warning: Possible FOR/NEXT constraint error.~");
    }
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace qor
