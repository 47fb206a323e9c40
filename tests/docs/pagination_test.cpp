/*
 * Checks how a listing is divided into pages: first the exact text of each page line, then where
 * breaks fall when whole programs are formatted. The listing tests build a source, pass it with an
 * option string to Format, and pick the headers and form-feed lines out of the body that comes
 * back. Several then call FormatAgain on the same harness and expect an identical body, so the
 * page lines of one pass must be dropped and rewritten in the same places by the next. Requested
 * breaks are the exception, as they act once.
 */
#include "docs/pagination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic_text.h"
#include "common/run_state.h"
#include "docs/page_lines.h"
#include "docs/docs_fixture.h"
#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;

const std::string kFormFeed = "\x0C";

using testing::Body;
using testing::Format;
using testing::FormatAgain;
using testing::Source;
using testing::SplitLines;

// The search is case-sensitive, so the "'(Last Page)~" trailer is not taken for a header. The
// closing "~" keeps out program text that merely contains the word PAGE.
std::vector<std::string> HeaderLines(const std::vector<std::string>& body) {
  std::vector<std::string> headers;
  for (const std::string& line : body)
    if (line.find(" PAGE ") != std::string::npos && line.ends_with("~")) headers.push_back(line);
  return headers;
}

// Counts lines, not characters: a line with two form feeds would add one. The closing banner line
// has no form feed and is not counted.
int CountFormFeeds(const std::vector<std::string>& body) {
  int count = 0;
  for (const std::string& line : body) count += Contains(line, kFormFeed) ? 1 : 0;
  return count;
}

// Each statement is numbered so that a test can tell which one stands beside a break.
// Assignments(3, 5) gives X5 = 5, X6 = 6 and X7 = 7; a count of zero gives an empty source.
std::vector<std::string> Assignments(int count, int first = 1) {
  std::vector<std::string> lines;
  for (int i = first; i < first + count; ++i) lines.push_back("X" + std::to_string(i) + " = " + std::to_string(i));
  return lines;
}

// Built on the first call and shared by the tests from then on; the returned reference stays valid
// because the object is static.
const FixedTexts& Texts() {
  static const FixedTexts texts = BuildFixedTexts();
  return texts;
}

// --- the lines of a break -----------------------------------------------------

TEST(PageLines, BreakLinesOfEachKindInBothForms) {
  const FixedTexts& t = Texts();
  const std::string& banner = t.BannerText;
  struct Row {
    PageKind kind;
    std::string long_form;
    std::string short_form;
    std::string on_screen;
  };
  // The long form of New has no closing "~" but its short form has one, which makes the short
  // forms of New and Auto identical. On screen the form feed and "~" go, and only Perm and Cont
  // keep their two-character prefix.
  const std::vector<Row> rows = {
      {PageKind::New, "'*" + banner + kFormFeed, "'*" + kFormFeed + "~", banner},
      {PageKind::Perm, "'#" + banner + kFormFeed, "'#" + kFormFeed, "'#" + banner},
      {PageKind::Auto, "'*" + banner + kFormFeed + "~", "'*" + kFormFeed + "~", banner},
      {PageKind::Cont, "'+" + banner + kFormFeed + "~", "'+" + kFormFeed + "~", "'+" + banner},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.long_form);
    EXPECT_EQ(BreakLine(row.kind, false, t), row.long_form);
    EXPECT_EQ(BreakLine(row.kind, true, t), row.short_form);
    EXPECT_EQ(BreakLineOnScreen(row.kind, t), row.on_screen);
  }
  // The text that writes a requested break is the one the reading loop
  // recognises.
  EXPECT_EQ(BreakLine(PageKind::New, false, t), t.PageBreakLine);
  EXPECT_EQ(BreakLine(PageKind::Auto, false, t), t.PageBreakMarker);
  EXPECT_EQ(LastPageLine(t), "'(Last Page)~");
  EXPECT_EQ(LastBannerLine(t), "'*" + banner + "~");
}

TEST(PageLines, HeaderLines) {
  struct Row {
    PageHeader header;
    std::string line;
  };
  // Section 0 prints the bare page number, while section 2 of page 4 prints 4.2. The flag turns a
  // New header from Requested into Control. The last row has section 3 and an empty name, and
  // neither the section nor the braces appear.
  const std::vector<Row> rows = {
      {{PageKind::Auto, false, "3", 0, "SUB", "Draw"}, "'(Automatic) PAGE 3 {SUB Draw}~"},
      {{PageKind::Cont, false, "4", 2, "FUNCTION", "F"}, "'(Continued) PAGE 4.2 {FUNCTION F}~"},
      {{PageKind::New, false, "2", 0, "main", "X.BAS"}, "'(Requested) PAGE 2 {main X.BAS}~"},
      {{PageKind::New, true, "1", 0, "main", "F.FRM"}, "'(Control) PAGE 1 {main F.FRM}~"},
      {{PageKind::Perm, false, "5", 3, "SUB", ""}, "'(Permanent) PAGE 5~"},
  };
  for (const Row& row : rows) EXPECT_EQ(PageHeaderLine(row.header, Texts()), row.line);
}

// --- breaks in a listing -------------------------------------------------------

TEST(PageBreaks, WithoutPaginationNoPageLineIsWritten) {
  for (const char* options : {"/Z", "/D", "/DZ6"}) {
    SCOPED_TRACE(options);
    ProgramHarness run;
    std::vector<std::string> source = Assignments(120);
    // The later position is filled first. Inserting at 30 first would shift the statements, and
    // index 60 would then fall between X59 and X60 instead of after X60.
    source.insert(source.begin() + 60, "'#");
    source.insert(source.begin() + 30, "'-" + kFormFeed);
    source.insert(source.end(), {"SUB A", "END SUB"});
    const std::vector<std::string> body = Format(run, source, options);
    EXPECT_EQ(CountFormFeeds(body), 0);
    EXPECT_TRUE(HeaderLines(body).empty());
    for (const std::string& line : body) EXPECT_FALSE(line.starts_with("'(Last Page)"));
    // The request lines are consumed.
    for (const std::string& line : body) EXPECT_FALSE(Trim(line).starts_with("'#") || Trim(line).starts_with("'-"));
  }
}

TEST(PageBreaks, AnOverflowingPageContinuesWithASectionNumber) {
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, Assignments(140), "/D6");
  const std::vector<std::string> headers = HeaderLines(body);
  // Stops here on a wrong count, since the two lines below index the vector.
  ASSERT_EQ(headers.size(), 2u) << ::testing::PrintToString(body);
  EXPECT_EQ(headers[0], "'(Continued) PAGE 1.1 {main X.BAS}~");
  EXPECT_EQ(headers[1], "'(Continued) PAGE 1.2 {main X.BAS}~");
  // The first page holds 53 lines, one more than the overflow limit of a
  // 55-line page: the 11 lines of the listing header and 42 statements.
  std::size_t first_break = 0;
  while (!Contains(body[first_break], kFormFeed)) ++first_break;
  // Body indexes start after the listing header: 0 to 41 are the statements, 42 is the blank line,
  // 43 the break, 44 the page header and 45 the blank line after it.
  EXPECT_EQ(first_break, 43u);  // 42 statements and the blank line before the break
  EXPECT_EQ(Trim(body[first_break - 2]), "X42 = 42");
  EXPECT_EQ(body[first_break - 1], "");
  EXPECT_EQ(body[first_break + 2], "");
  EXPECT_EQ(body.back(), "'*" + Texts().BannerText + "~");
  EXPECT_EQ(FormatAgain(run, "/D6"), body);
}

TEST(PageBreaks, AFullPageBreaksBeforeABlockOpener) {
  // With the header the page holds 49 lines when the DO comes: more than
  // the 47 statements of a page, fewer than its overflow limit.
  std::vector<std::string> source = Assignments(38);
  // 11 header lines and 38 statements give the 49. The break comes early, before the DO, so the
  // block starts on a page with a new number rather than a section number.
  source.insert(source.end(), {"DO", "X = X + 1", "LOOP"});
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, source, "/D6");
  const std::vector<std::string> headers = HeaderLines(body);
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0], "'(Automatic) PAGE 2 {main X.BAS}~");
  std::size_t header = 0;
  while (body[header] != headers[0]) ++header;
  // Two lines below the header, past the blank line. The formatter has added the block mark '{1}
  // to the DO.
  EXPECT_EQ(Trim(body[header + 2]), "DO '{1}");
  EXPECT_EQ(FormatAgain(run, "/D6"), body);
}

TEST(PageBreaks, AContinuedStatementIsNeverSplit) {
  // The page overflows at the second piece of the statement.
  std::vector<std::string> source = Assignments(40);
  source.insert(source.end(), {"PRINT 1, _", "2, _", "3, _", "4", "Y = 1"});
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, source, "/D6");
  std::size_t feed = 0;
  while (feed < body.size() && !Contains(body[feed], kFormFeed)) ++feed;
  // Without a form feed the index would equal the body size, and the accesses below would not look
  // at a break.
  ASSERT_LT(feed, body.size());
  // The break follows the last piece of the statement.
  EXPECT_EQ(Trim(body[feed - 2]), "4");
  // A blank line after a piece ending in an underscore would cut the statement in two; the loop
  // checks each neighbouring pair before the break line.
  for (std::size_t i = 0; i + 1 < feed; ++i) EXPECT_FALSE(body[i].ends_with("_") && body[i + 1].empty());
}

TEST(PageBreaks, RequestedBreaksActOnceAndNeverTwiceInARow) {
  std::vector<std::string> source = Assignments(10);
  // Both requests go in at index 5, so they stand next to each other between X5 and X6 with no
  // statement to separate them.
  source.insert(source.begin() + 5, "'-" + kFormFeed);
  source.insert(source.begin() + 5, "'-" + kFormFeed);
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, source, "/D6");
  EXPECT_EQ(HeaderLines(body), (std::vector<std::string>{"'(Requested) PAGE 2 {main X.BAS}~"}));
  EXPECT_EQ(CountFormFeeds(body), 1);
  // The break line written is recognised and dropped by the next pass.
  const std::vector<std::string> again = FormatAgain(run, "/D6");
  // Unlike a permanent break, a requested one leaves nothing behind to ask for it again, so the
  // second pass has no page break and the third must equal the second.
  EXPECT_EQ(CountFormFeeds(again), 0);
  EXPECT_EQ(FormatAgain(run, "/D6"), again);
}

TEST(PageBreaks, PermanentBreaksAreFoundAgainAndRewritten) {
  std::vector<std::string> source = Assignments(10);
  // The request is indented and carries a remark, to show that neither prevents recognition. The
  // line written in its place has the banner instead of the remark.
  source.insert(source.begin() + 5, "  '# keep a page here");
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, source, "/D6");
  EXPECT_EQ(HeaderLines(body), (std::vector<std::string>{"'(Permanent) PAGE 2 {main X.BAS}~"}));
  bool break_line = false;
  // Compares the whole line, so an indent, a leftover remark or a closing "~" would fail the test.
  for (const std::string& line : body) break_line = break_line || line == "'#" + Texts().BannerText + kFormFeed;
  EXPECT_TRUE(break_line);
  EXPECT_EQ(FormatAgain(run, "/D6"), body);
}

TEST(PageBreaks, TheShortFormWritesSingleLinesAndNoTrailer) {
  std::vector<std::string> source = Assignments(150);
  source.insert(source.begin() + 5, "'#");
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, source, "/D6}");
  EXPECT_TRUE(HeaderLines(body).empty());
  std::vector<std::string> breaks;
  for (const std::string& line : body)
    if (Contains(line, kFormFeed)) breaks.push_back(line);
  // The permanent break comes after 5 statements; the remaining 145 overflow twice, giving two
  // continuation breaks. Order matters in this comparison.
  EXPECT_EQ(breaks, (std::vector<std::string>{"'#" + kFormFeed, "'+" + kFormFeed + "~", "'+" + kFormFeed + "~"}));
  for (const std::string& line : body) EXPECT_FALSE(Contains(line, "Last Page"));
  EXPECT_EQ(FormatAgain(run, "/D6}"), body);
}

TEST(PageBreaks, MinimizeLeavesOutTheBlankLinesAroundABreak) {
  ProgramHarness run;
  // M drops the blank lines but does not move the break: it still follows X42, as in the listing
  // with blank lines.
  const std::vector<std::string> body = Format(run, Assignments(60), "/D6M");
  std::size_t feed = 0;
  while (!Contains(body[feed], kFormFeed)) ++feed;
  EXPECT_EQ(Trim(body[feed - 1]), "X42 = 42");
  EXPECT_EQ(body[feed + 1], "'(Continued) PAGE 1.1 {main X.BAS}~");
  EXPECT_EQ(Trim(body[feed + 2]), "X43 = 43");
  // The trailer is second from the end, with the closing banner line after it.
  EXPECT_EQ(body[body.size() - 2], "'(Last Page)~");
}

TEST(PageBreaks, TheFirstProcedureOfTheRunStartsANewPage) {
  ProgramHarness run;
  // The break falls between X = 1 and the SUB although the page is nearly empty, so it is the
  // procedure and not the line count that causes it.
  const std::vector<std::string> body = Format(run, {"X = 1", "SUB Draw", "PRINT 1", "END SUB"}, "/D6");
  const std::vector<std::string> headers = HeaderLines(body);
  ASSERT_EQ(headers.size(), 1u);
  // The page begins before the header is read: it is still the main module's.
  EXPECT_EQ(headers[0], "'(Automatic) PAGE 2 {main X.BAS}~");
  EXPECT_EQ(FormatAgain(run, "/D6"), body);
}

TEST(PageBreaks, TheLastPageTrailerEndsAPaginatedListing) {
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, {"X = 1", "Y = 2"}, "/7");
  // Guards the end() - 3 below, which would be invalid on a shorter body.
  ASSERT_GE(body.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(body.end() - 3, body.end()),
            (std::vector<std::string>{"", "'(Last Page)~", "'*" + Texts().BannerText + "~"}));
  EXPECT_EQ(FormatAgain(run, "/7"), body);
}

}  // namespace
}  // namespace qor
