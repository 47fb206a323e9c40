/*
 * Checks the framed header that opens a listing, at three levels. The text functions are compared
 * with lines built by hand. A Bench then has WriteListingHeader write to an open work file that is
 * read back, so that the request echo, the recorder callback and the page's line count can be
 * checked beside the text. Last, whole runs through ProgramHarness show what reaches the listing,
 * including a request recorded in the first line and found there again by a later run. The
 * request, indentation, options and language index must be set before the header is written, since
 * its texts are made from them.
 */
#include "docs/listing_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic_text.h"
#include "docs/listing_header_lines.h"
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

using testing::SplitLines;

// One apostrophe, 76 dashes and a tilde make 78 characters, which is the value kHeaderWidth must
// have for the size checks below to hold. The apostrophe makes the line a BASIC comment, so the
// frame can stand in a source file.
const std::string kBorder = "'" + std::string(76, '-') + "~";
const std::string kFramedBlank = "'" + Spaces(76) + "~";

// --- the lines ----------------------------------------------------------------

TEST(ListingHeaderLines, TheTenLinesAfterTheFirst) {
  // The title is divided after "Utility": the part up to there fills the second line, and the
  // rest, with its leading blank, follows eleven blanks on the third, where the footer joins it in
  // parentheses.
  HeaderFacts facts;
  facts.title_text = "QORBASIC - Tidy\xFD Utility Version 1.78  6-28-1993";
  facts.footer_text = "Made by the makers";  // quoted from its 9th character
  facts.file_spec = "C:\\SRC\\X.BAS";
  facts.date_text = "01-02-2027";
  facts.time_text = "13:14:15";
  facts.indent_columns = 3;
  facts.option_string = "/D";
  // The suffix brings its own leading blank, so it can be joined straight to the options.
  facts.language_suffix = " `1";
  // The last line adds up to the frame's width: 1 + 11 dashes + 42 for the caption + 10 for the
  // values and brace + 13 dashes + 1 = 78.
  const std::vector<std::string> expected = {
      kFramedBlank,
      FrameToHeaderWidth("' QORBASIC - Tidy\xFD Utility"),
      FrameToHeaderWidth("'" + Spaces(11) + " Version 1.78  6-28-1993  (the makers)"),
      kFramedBlank,
      FrameToHeaderWidth("'   Filename      : C:\\SRC\\X.BAS"),
      kFramedBlank,
      FrameToHeaderWidth("'   Fomatting Date: 01-02-2027    Time: 13:14:15"),
      FrameToHeaderWidth("'   (This Date is NOT the Date of the Listing, But the Formating)"),
      kFramedBlank,
      // Eleven dashes, the caption, the values, thirteen dashes and "~".
      "'" + std::string(11, '-') + "{ Last Indentation and Options Specified -" + " 3 /D `1 }" +
          std::string(13, '-') + "~",
  };
  EXPECT_EQ(HeaderBodyLines(facts), expected);
  for (const std::string& line : HeaderBodyLines(facts)) {
    EXPECT_EQ(line.size(), kHeaderWidth) << line;
    EXPECT_TRUE(line.starts_with('\'') && line.ends_with('~')) << line;
  }
}

TEST(ListingHeaderLines, LongTextsAreCutSoTheFrameStays) {
  HeaderFacts facts;
  facts.title_text = "QORBASIC - Tidy\xFD Utility Version 1.78  6-28-1993";
  facts.file_spec = std::string(50, 'D') + "\\" + "LONGNAME.BAS";  // 63 characters
  facts.option_string = "/ABCDEFHLMNPRSTUVXZ126789:*${}";
  facts.language_suffix = " `10";
  const std::vector<std::string> lines = HeaderBodyLines(facts);
  // The label takes 20 columns and the closing "~" one, so 57 of the 63 characters fit into 78.
  EXPECT_EQ(lines[4], "'   Filename      : " + Left(facts.file_spec, 57) + "~");
  // The options give way to the frame: cut at column 77.
  EXPECT_EQ(lines[9], "'" + std::string(11, '-') + "{ Last Indentation and Options Specified -" + " 1 " +
                          Left(facts.option_string, 20) + "~");
  for (const std::string& line : lines) EXPECT_EQ(line.size(), kHeaderWidth);
}

TEST(ListingHeaderLines, RecordedRequestLine) {
  struct Row {
    std::string request_echo, line;
  };
  // These 87 characters make a line of 91 with "' ", a blank and "~". It is left whole, wider than
  // the frame and without dashes, because this line is read back as a request and a cut would
  // change what is asked for.
  const std::string long_request = "QORBASIC C:\\" + std::string(60, 'A') + "\\X.BAS 2 /ID `1";
  // The dashes fill what the request leaves: 2 + 23 + 1 + 51 + 1 = 78 in the first row. Letters
  // are raised to upper case.
  const std::vector<Row> rows = {
      {"QORBASIC X.BAS 2 /ID `1", "' QORBASIC X.BAS 2 /ID `1 " + std::string(51, '-') + "~"},
      // What a recorded line reads back as ends in a blank: one blank stays.
      {"QORBASIC X.BAS 2 /I `1 ", "' QORBASIC X.BAS 2 /I `1 " + std::string(52, '-') + "~"},
      {"qorbasic x.bas 1 /i `3", "' QORBASIC X.BAS 1 /I `3 " + std::string(52, '-') + "~"},
      {long_request, "' " + long_request + " ~"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request_echo);
    EXPECT_EQ(RecordedRequestLine(row.request_echo), row.line);
  }
  EXPECT_EQ(RecordedRequestLine("QORBASIC X.BAS 2 /ID `1").size(), kHeaderWidth);
}

// --- the header written ------------------------------------------------------------

// A Program whose work file is open, so the header can be written directly
// and read back.
struct Bench {
  // The work file has to be open before the header is written to it. The request is set without a
  // language suffix, so a " `1" found in it later was added by the header from LanguageIndex.
  Bench() {
    files.OpenOutput(ListingWriter::kWorkChannel, "OUT.TXT");
    Inside(program).request.RequestEcho = "QORBASIC X.BAS 3 /D";
    Inside(program).pass.FileSpec = "X.BAS";
    Inside(program).settings.IndentColumns = 3;
    Inside(program).settings.OptionString = "/D";
    Inside(program).state.LanguageIndex = 1;
  }
  // The channel is closed before the file is read, then opened for append, since opening it for
  // output would empty it. A second header therefore lands after the first, and a later call
  // returns both.
  std::vector<std::string> Written() {
    files.Close(ListingWriter::kWorkChannel);
    std::vector<std::string> lines = SplitLines(harness.ReadFile("OUT.TXT"));
    files.OpenAppend(ListingWriter::kWorkChannel, "OUT.TXT");
    return lines;
  }

  // The order of these members matters: files and presenter are built from harness, and program
  // from all three.
  ProgramHarness harness;
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};
};

TEST(ListingHeader, ElevenFramedLinesThatRecordTheRequest) {
  Bench bench;
  bench.harness.Console().SetDateTimeTexts("03-04-2028", "05:06:07");
  // A count other than 0, so that the 11 checked below proves a new start; adding to the old count
  // would give 51.
  Inside(bench.program).flags.LinesOnPage = 40;
  std::vector<std::string> recorded;
  Inside(bench.program).header.SetRequestRecorder([&](const std::string& request) { recorded.push_back(request); });
  Inside(bench.program).header.WriteListingHeader();

  const std::vector<std::string> lines = bench.Written();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], kBorder);
  // InStr counts from 1 and finds the "U"; 6 more is the "y", so Left keeps the whole word.
  // Indices are one higher than in HeaderBodyLines, as the border comes first.
  EXPECT_EQ(lines[2], FrameToHeaderWidth("' " + Left(Inside(bench.program).texts.TitleText,
                                                      InStr(Inside(bench.program).texts.TitleText, "Utility") + 6)));
  EXPECT_EQ(lines[3], FrameToHeaderWidth("'" + Spaces(11) + " " + Inside(bench.program).texts.VersionText + "  (" +
                                          Inside(bench.program).texts.ScreenFooterText.substr(8) + ")"));
  EXPECT_EQ(lines[5], FrameToHeaderWidth("'   Filename      : X.BAS"));
  EXPECT_EQ(lines[7], FrameToHeaderWidth("'   Fomatting Date: 03-04-2028    Time: 05:06:07"));
  EXPECT_EQ(lines[10], OptionsLine(3, "/D", " `1"));
  for (const std::string& line : lines) EXPECT_EQ(line.size(), kHeaderWidth) << line;

  // The suffix goes into RequestEcho itself, and the recorder receives the completed text.
  EXPECT_EQ(Inside(bench.program).request.RequestEcho, "QORBASIC X.BAS 3 /D `1");
  EXPECT_EQ(recorded, std::vector<std::string>{"QORBASIC X.BAS 3 /D `1"});
  EXPECT_TRUE(Inside(bench.program).state.HeaderDone);
  EXPECT_EQ(Inside(bench.program).flags.LinesOnPage, 11);  // counted from 0 on page 1

  // Written again (an inline restart), the request keeps its one suffix.
  Inside(bench.program).header.WriteListingHeader();
  EXPECT_EQ(Inside(bench.program).request.RequestEcho, "QORBASIC X.BAS 3 /D `1");
  EXPECT_EQ(recorded.size(), 2u);
}

TEST(ListingHeader, LanguageZeroIsRecordedToo) {
  Bench bench;
  // Zero is a language index like 1, not a sign for "none", so it must not suppress the suffix.
  Inside(bench.program).state.LanguageIndex = 0;
  Inside(bench.program).header.WriteListingHeader();
  EXPECT_EQ(Inside(bench.program).request.RequestEcho, "QORBASIC X.BAS 3 /D `0");
  EXPECT_EQ(bench.Written().back(), OptionsLine(3, "/D", " `0"));
}

TEST(ListingHeader, TheOpenBraceOptionLeavesOneLine) {
  struct Row {
    int inline_option;
    std::string first_line;
  };
  // Both rows use the same request, so InlineOption, not the letters "/ID", chooses between border
  // and request line. The suffix is added before that line is built: 23 characters with " `1",
  // hence 51 dashes.
  for (const Row& row : {Row{0, kBorder}, Row{1, "' QORBASIC X.BAS 3 /ID `1 " + std::string(51, '-') + "~"}}) {
    Bench bench;
    Inside(bench.program).settings.OpenBraceOption = true;
    Inside(bench.program).settings.InlineOption = row.inline_option;
    Inside(bench.program).request.RequestEcho = "QORBASIC X.BAS 3 /ID";
    Inside(bench.program).header.WriteListingHeader();
    EXPECT_EQ(bench.Written(), std::vector<std::string>{row.first_line});
  }
}

TEST(ListingHeader, TheFirstLineOfAnInlineListing) {
  // Six dashes, where RecordedRequestLine would put 52 for the same request, let the test tell a
  // line that was kept from one built anew.
  const std::string found_line = "' QORBASIC X.BAS 2 /D `1 ------~";
  struct Row {
    const char* name;
    std::string request_echo, inline_command_line, first_line;
  };
  const std::vector<Row> rows = {
      {"the request holds /I: built from it", "QORBASIC X.BAS 2 /I `1 ", found_line,
       RecordedRequestLine("QORBASIC X.BAS 2 /I `1")},
      {"read from a recorded line of this request: kept as it stands", "QORBASIC X.BAS 2 /D `1 ", found_line,
       found_line},
      {"a line left from another request: built anew", "QORBASIC Y.BAS 2 /D `1", found_line,
       RecordedRequestLine("QORBASIC Y.BAS 2 /D `1")},
      {"no line read: built", "QORBASIC X.BAS 2 /D `1", "", RecordedRequestLine("QORBASIC X.BAS 2 /D `1")},
      // A line the next pass keeps would stand twice in the listing.
      {"a recorded line that is no documentation line: built", "QORBASIC X.BAS 2 /D `1",
       "REM QORBASIC X.BAS 2 /D `1 -- by hand", RecordedRequestLine("QORBASIC X.BAS 2 /D `1")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own Bench, because the header changes the request and adds to the work
    // file.
    Bench bench;
    Inside(bench.program).settings.InlineOption = true;
    Inside(bench.program).request.RequestEcho = row.request_echo;
    Inside(bench.program).request.InlineCommandLine = row.inline_command_line;
    Inside(bench.program).header.WriteListingHeader();
    const std::vector<std::string> lines = bench.Written();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], row.first_line);
  }
}

// --- in the listing ----------------------------------------------------------

TEST(ListingHeaderInTheListing, OnlyTheFirstFileOfABatchGetsTheHeader) {
  ProgramHarness run;
  run.WriteFile("A.BAS", "PRINT 1\r\n");
  run.WriteFile("B.BAS", "PRINT 2\r\n");
  run.WriteFile("LIST.BAT", "QORBASIC A.BAS 2 /Z\r\nQORBASIC B.BAS 2 /Z\r\n");
  run.Run("LIST.BAT");
  const std::vector<std::string> a = SplitLines(run.FormattedListing("A.BAS"));
  // Eleven header lines and the one statement.
  ASSERT_EQ(a.size(), 12u);
  EXPECT_EQ(a[0], kBorder);
  EXPECT_EQ(a[10], OptionsLine(2, "/Z", " `0"));
  EXPECT_EQ(SplitLines(run.FormattedListing("B.BAS")), std::vector<std::string>{"  PRINT 2"});
}

TEST(ListingHeaderInTheListing, AnInlineListingRecordsItsRequestAndReadsItBack) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\n");
  run.Run("X.BAS 2 /ID");
  const std::string first = run.FormattedListing("X.BAS");
  const std::vector<std::string> lines = SplitLines(first);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "' QORBASIC X.BAS 2 /ID `0 " + std::string(51, '-') + "~");
  EXPECT_EQ(lines[10], OptionsLine(2, "/ID", " `0"));

  // The recorded request comes back as it went, whether asked for with /I
  // or found in the first line by a batch entry without options.
  run.Run("X.BAS 2 /ID");
  EXPECT_EQ(run.FormattedListing("X.BAS"), first);
  // This entry names no options, so "/ID" can come only from the request recorded in the file's
  // first line.
  run.WriteFile("LIST.BAT", "QORBASIC X.BAS 2\r\n");
  run.Run("LIST.BAT");
  EXPECT_EQ(run.FormattedListing("X.BAS"), first);
}

}  // namespace
}  // namespace qor
