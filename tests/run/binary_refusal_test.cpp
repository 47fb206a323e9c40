// Bad input through the whole program: files that are binary, or look it,
// and listings with control characters and tabs in awkward places. A binary
// file is formatted only when the user confirms it twice, and nothing of a
// source is ever lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;
using namespace std::string_literals;

const std::string kCarefulTitle = " BE VERY CAREFUL HERE !!! ";

// The formatted listing, wherever the pass left it: the source's name once
// the commit has put it in place, the work file before that.
std::string FormattedListing(const ProgramHarness& run) {
  return run.Exists("X.BAK") ? run.ReadFile("X.BAS") : run.ReadFile("X.@$@");
}

// The source as it was before the run.
std::string OriginalSource(const ProgramHarness& run) {
  return run.Exists("X.BAK") ? run.ReadFile("X.BAK") : run.ReadFile("X.BAS");
}

std::vector<std::string> Lines(const std::string& listing) {
  std::vector<std::string> lines;
  std::istringstream in(listing);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsDocumentationLine(const std::string& text) { return text.starts_with('\'') && text.ends_with('~'); }

// The statements of a listing without their indentation, and without the
// remarks the program adds (the listing header among them).
std::vector<std::string> Statements(const std::string& listing) {
  std::vector<std::string> statements;
  for (const std::string& line : Lines(listing)) {
    std::string text = Trim(line);
    if (!text.empty() && !IsDocumentationLine(text)) statements.push_back(text);
  }
  return statements;
}

std::vector<std::string> Titles(const ProgramHarness& run) {
  std::vector<std::string> titles;
  for (const DialogRecord& record : run.Dialogs()) titles.push_back(record.title);
  return titles;
}

// The titles of the boxes of the binary tests, in order.
std::vector<std::string> BinaryTitles(const ProgramHarness& run) {
  std::vector<std::string> titles;
  for (const std::string& title : Titles(run)) {
    if (title == "Warning" || title == kCarefulTitle || title == "Suggestion" || title == "Aborting") {
      titles.push_back(title);
    }
  }
  return titles;
}

// Bytes that a fixed generator makes: the same on every platform.
std::string RandomBytes(std::size_t count) {
  std::mt19937 generator(1993);
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(generator() & 0xFF);
  return bytes;
}

int RunRequest(ProgramHarness& run, const std::string& request, const std::vector<Key>& prompt_keys = {}) {
  run.Console().PushKey(Key::Of(KeyKind::Enter));  // the title screen's countdown
  for (const Key& key : prompt_keys) run.Console().PushPromptKey(key);
  return run.Run(request);
}

struct BinaryFile {
  const char* name;
  std::string bytes;
};

class BinaryFileRefused : public ::testing::TestWithParam<BinaryFile> {};

// With the boxes left at their default buttons, the request is dropped
// before anything is written.
TEST_P(BinaryFileRefused, ByDefault) {
  const BinaryFile& file = GetParam();
  ProgramHarness run;
  run.WriteFile("X.BAS", file.bytes);
  const int status = RunRequest(run, "X.BAS 2 /Z");

  EXPECT_NE(status, 0);
  std::vector<std::string> titles = BinaryTitles(run);
  // The warning may be skipped when the share passes 5 per cent only on the
  // line that crosses the count limit; the dialog never is.
  titles.erase(std::remove(titles.begin(), titles.end(), "Warning"), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{kCarefulTitle, kCarefulTitle, "Suggestion"}));
  EXPECT_EQ(run.ReadFile("X.BAS"), file.bytes);
  EXPECT_FALSE(run.Exists("X.@$@"));
  EXPECT_FALSE(run.Exists("X.BAK"));
}

INSTANTIATE_TEST_SUITE_P(
    Pass, BinaryFileRefused,
    ::testing::Values(BinaryFile{"Executable", "MZ\x90\x00\x03\x00\x00\x00\x04\x00\r\nPRINT 1\r\n"s},
                      BinaryFile{"ExecutableWithCleanStart", "MZ PRINT 1\r\nPRINT 2\r\n"s},
                      BinaryFile{"RandomBytes", RandomBytes(4096)},
                      BinaryFile{"NulBytes", "PRINT 1\x00\x00\x00\r\nPRINT 2\r\n"s},
                      BinaryFile{"ObjectRecord", "\x80\x0b\x00\x09X.BAS\x00\x00\x00"s}),
    [](const ::testing::TestParamInfo<BinaryFile>& info) { return std::string(info.param.name); });

TEST(BinaryFileDialog, FormatsOnlyAfterNoToAbortAndYesToFormat) {
  struct Row {
    unsigned char abort_key;
    unsigned char format_key;
    bool formatted;
  };
  const std::vector<Row> rows = {
      {'Y', 'Y', false},
      {'Y', 'N', false},
      {'N', 'N', false},
      {'N', 'Y', true},
  };
  const std::string source = "PRINT 1\x00\x00\x00\r\nPRINT \"\x01\"\r\n"s;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(1, static_cast<char>(row.abort_key)) + static_cast<char>(row.format_key));
    ProgramHarness run;
    run.WriteFile("X.BAS", source);
    RunRequest(run, "X.BAS 2 /Z",
               {Key::Of(KeyKind::Enter), Key::AltOf(row.abort_key), Key::AltOf(row.format_key),
                Key::Of(KeyKind::Enter)});
    const std::vector<DialogRecord> boxes = run.Dialogs();
    ASSERT_GE(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].title, "Warning");
    EXPECT_EQ(boxes[1].answer, row.abort_key == 'Y' ? "Yes" : "No");
    EXPECT_EQ(boxes[2].answer, row.format_key == 'Y' ? "Yes" : "No");
    EXPECT_EQ(boxes[3].title, "Suggestion");

    EXPECT_EQ(OriginalSource(run), source);
    if (row.formatted) {
      // Every byte of the statements reaches the listing.
      EXPECT_EQ(Statements(FormattedListing(run)),
                (std::vector<std::string>{"PRINT 1\x00\x00\x00"s, "PRINT \"\x01\""}));
    } else {
      EXPECT_FALSE(run.Exists("X.@$@"));
      EXPECT_FALSE(run.Exists("X.BAK"));
    }
  }
}

// Confirmed twice, an executable is still refused when the pass meets its
// first line.
TEST(BinaryFileDialog, TheFirstStatementTestStopsAnExecutable) {
  ProgramHarness run;
  const std::string source = "MZ\x90\x00\r\nPRINT 1\r\n"s;
  run.WriteFile("X.BAS", source);
  const int status = RunRequest(run, "X.BAS 2 /Z",
                                {Key::Of(KeyKind::Enter), Key::AltOf('N'), Key::AltOf('Y'), Key::Of(KeyKind::Enter)});
  EXPECT_NE(status, 0);
  EXPECT_EQ(BinaryTitles(run),
            (std::vector<std::string>{"Warning", kCarefulTitle, kCarefulTitle, "Suggestion", "Aborting"}));
  const std::vector<DialogRecord> boxes = run.Dialogs();
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const DialogRecord& box) {
    return box.title == "Aborting" && box.text == "Binary File Detected";
  }));
  EXPECT_EQ(run.ReadFile("X.BAS"), source);
  EXPECT_FALSE(run.Exists("X.BAK"));
  EXPECT_EQ(Statements(run.ReadFile("X.@$@")), std::vector<std::string>{});
}

struct CleanFile {
  const char* name;
  std::string bytes;
  std::vector<std::string> statements;
};

class NotTakenForBinary : public ::testing::TestWithParam<CleanFile> {};

TEST_P(NotTakenForBinary, IsFormattedWithoutAQuestion) {
  const CleanFile& file = GetParam();
  ProgramHarness run;
  run.WriteFile("X.BAS", file.bytes);
  EXPECT_EQ(RunRequest(run, "X.BAS 2 /Z"), 0);
  EXPECT_EQ(BinaryTitles(run), std::vector<std::string>{});
  EXPECT_EQ(OriginalSource(run), file.bytes);
  EXPECT_EQ(Statements(FormattedListing(run)), file.statements);
}

INSTANTIATE_TEST_SUITE_P(
    Pass, NotTakenForBinary,
    ::testing::Values(
        CleanFile{"ControlsInLiteralsAndComments",
                  "PRINT \"\x01\x02\x1b[0m\x00\"\r\nX = 1 ' \x07\x08\x00\r\n'\x7f\x80\xff\r\n"s,
                  {"PRINT \"\x01\x02\x1b[0m\x00\""s, "X = 1 ' \x07\x08\x00"s, "'\x7f\x80\xff"}},
        // Binary data beyond the first thousand counted characters.
        CleanFile{"BinaryBeyondTheLimit",
                  "X = \"" + std::string(10, 'a') + "\"\r\n" + std::string(1000, 'Y') + "\r\nPRINT \x01\x02\r\n",
                  {"X = \"aaaaaaaaaa\"", std::string(1000, 'Y'), "PRINT \x01\x02"}},
        // A listing this program wrote is not scanned past its header.
        CleanFile{"OwnListingHeader", "' QORBASIC X.BAS 2 /Z ---~\r\nPRINT \x01\x02\x03\r\n",
                  {"PRINT \x01\x02\x03"}},
        CleanFile{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<CleanFile>& info) { return std::string(info.param.name); });

TEST(LetterCase, LowersStatementsAndShowsItsHelpAtTheEnd) {
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT \"ABC\"\r\nX = 1 ' Note\r\n' Keep THIS\r\nREM A Remark\r\n");
  // Yes to the exit question: the program ends through its usual finish.
  RunRequest(run, "X.BAS 2 /ZL", {Key::AltOf('Y')});
  EXPECT_EQ(Statements(FormattedListing(run)),
            (std::vector<std::string>{"print \"ABC\"", "x = 1 ' note", "' Keep THIS", "rem a remark"}));
  std::vector<std::string> help;
  for (const DialogRecord& record : run.Dialogs(DialogRecord::Kind::HelpScreen)) help.push_back(record.title);
  EXPECT_NE(std::find(help.begin(), help.end(), "vbx00050"), help.end()) << ::testing::PrintToString(help);
}

TEST(LetterCase, AnUnclosedLiteralIsNotedOnceAheadOfItsStatement) {
  const std::string note = "'<><>Possible literal conversation error. Cannot find end of a literal found.~";
  auto notes_before_statement = [&](const std::string& listing) {
    const std::vector<std::string> lines = Lines(listing);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), note), 1);
    // Flush left, right before the statement: the note bypasses the drop
    // filter and the layout.
    auto at = std::find(lines.begin(), lines.end(), note);
    return at != lines.end() && at + 1 != lines.end() && Trim(*(at + 1)) == "print \"OPEN: X";
  };
  ProgramHarness run;
  run.WriteFile("X.BAS", "PRINT 1\r\nPRINT \"OPEN: X\r\nPRINT 2\r\n");
  RunRequest(run, "X.BAS 2 /ZL");
  const std::string listing = FormattedListing(run);
  EXPECT_EQ(Statements(listing), (std::vector<std::string>{"print 1", "print \"OPEN: X", "print 2"}));
  EXPECT_TRUE(notes_before_statement(listing));

  // Formatted again, the old note is dropped and one new one written.
  ProgramHarness again;
  again.WriteFile("X.BAS", listing);
  RunRequest(again, "X.BAS 2 /ZL");
  EXPECT_EQ(Statements(FormattedListing(again)), Statements(listing));
  EXPECT_TRUE(notes_before_statement(FormattedListing(again)));
}

TEST(TabPrompt, AsksAboutEveryTabInsideAStatement) {
  struct Row {
    const char* name;
    std::string keys;
    std::vector<std::string> statements;
  };
  // A tab at the end of a statement, one in a literal and one in the code;
  // the tabs that only indent, and the one at the end that the layout trims,
  // go without a question.
  const std::vector<Row> rows = {
      {"YesNo", "yn", {"PRINT 1", "PRINT \"A B\"", "X =\t3"}},
      {"NoYes", "ny", {"PRINT 1", "PRINT \"A\tB\"", "X = 3"}},
      // Without an answer the tabs stay: nothing waits for ever.
      {"NoKeys", "", {"PRINT 1", "PRINT \"A\tB\"", "X =\t3"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramHarness run;
    run.WriteFile("X.BAS", "PRINT 1\t\r\n\t\tPRINT \"A\tB\"\r\n\t X =\t3\r\n");
    std::vector<Key> keys;
    for (char key : row.keys) keys.push_back(Key::Char(static_cast<unsigned char>(key)));
    RunRequest(run, "X.BAS 2 /Z", keys);
    std::vector<std::string> statements;
    for (const std::string& line : Statements(FormattedListing(run))) statements.push_back(TrimBlanksAndTabs(line));
    EXPECT_EQ(statements, row.statements);
    EXPECT_FALSE(run.Console().KeysPending());
  }
}

// Drop regions through the pass. The engine decides the indentation; the
// region takes blanks off what it decided, and ends at a procedure header.
TEST(DropRegion, TakesBlanksOffTheLinesOfTheRegion) {
  auto indentation = [](const std::string& line) { return line.find_first_not_of(' '); };
  auto line_of = [](const std::vector<std::string>& lines, const std::string& statement) {
    for (const std::string& line : lines)
      if (Trim(line) == statement) return line;
    ADD_FAILURE() << statement << " not found";
    return std::string();
  };
  const std::string region = "SUB A\r\nIF X THEN\r\nPRINT 1\r\n'\\ drop\r\nPRINT 2\r\n'\\ end\r\nPRINT 3\r\nEND IF\r\nEND SUB\r\n";
  ProgramHarness run;
  run.WriteFile("X.BAS", region);
  RunRequest(run, "X.BAS 2 /Z");
  const std::vector<std::string> lines = Lines(FormattedListing(run));
  const std::size_t before = indentation(line_of(lines, "PRINT 1"));
  const std::size_t expected_inside = before >= 2 ? 1 : 0;
  EXPECT_EQ(indentation(line_of(lines, "'\\ drop")), expected_inside);
  EXPECT_EQ(indentation(line_of(lines, "PRINT 2")), expected_inside);
  EXPECT_EQ(indentation(line_of(lines, "PRINT 3")), before);

  // A region left open ends at the next procedure header: the rest is laid
  // out as if there had been no region.
  const std::string open = "IF X THEN\r\nPRINT 1\r\n'\\ drop\r\nPRINT 2\r\nEND IF\r\nSUB B\r\nIF Y THEN\r\nPRINT 3\r\nEND IF\r\nEND SUB\r\n";
  std::string plain = open;
  plain.replace(plain.find("'\\ drop"), 7, "' plain");
  ProgramHarness with_region;
  with_region.WriteFile("X.BAS", open);
  RunRequest(with_region, "X.BAS 2 /Z");
  ProgramHarness without_region;
  without_region.WriteFile("X.BAS", plain);
  RunRequest(without_region, "X.BAS 2 /Z");
  const std::vector<std::string> a = Lines(FormattedListing(with_region));
  const std::vector<std::string> b = Lines(FormattedListing(without_region));
  auto from_header = [](const std::vector<std::string>& lines) {
    auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return Trim(line) == "SUB B"; });
    return std::vector<std::string>(header, lines.end());
  };
  EXPECT_FALSE(from_header(a).empty());
  EXPECT_EQ(from_header(a), from_header(b));
}

}  // namespace
}  // namespace qor
