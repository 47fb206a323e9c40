// The expected size of a form control block, the box for a control type
// the tables do not know, and keeping a control block on one page under /D.
#include "engine/form_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "common/listing_writer.h"
#include "engine/statement_class.h"
#include "platform/dos_files.h"
#include "platform/scratch_directory.h"
#include "platform/virtual_console.h"
#include "support/program_harness.h"

namespace qor::testing {
namespace {

// Runs both steps of the lookup: ControlTypeCell cuts the type out of the statement, and
// ExpectedControlLines finds its size. As the cell has four characters, DirListBox is looked up as
// DIRL and Dir as DIR with a blank.
TEST(ControlSizes, EveryTypeOfTheTablesAndTheContainers) {
  struct Row {
    std::string statement;
    // Empty for a type the tables do not hold, which is not the same as a size of 0.
    std::optional<int> lines;
  };
  const std::vector<Row> rows = {
      {"Begin OptionButton Option1", 19},
      {"Begin PictureBox Picture1", 19},
      {"Begin ListBox List1", 16},
      {"Begin CheckBox Check1", 20},
      {"Begin ComboBox Combo1", 17},
      {"Begin TextBox Text1", 20},
      {"BEGIN CommandButton Command1", 18},
      {"Begin FileListBox File1", 21},
      {"Begin DriveListBox Drive1", 15},
      {"Begin Dir Dir1", 15},  // the cell with the blank
      {"Begin Label Label1", 19},
      {"Begin HScrollBar HScroll1", 20},
      {"Begin VScrollBar VScroll1", 20},
      {"Begin Timer Timer1", 6},
      {"Begin DirListBox Dir1", 15},
      {"BEGIN Line Line1", 8},    // the second table
      {"Begin Frame Frame1", 17},  // the containers
      {"Begin Menu mnuFile", 10},
      {"Begin Custom Gauge1", 51},
      {"BEGIN Form Form1", 19},
      // Letter case does not matter; what stands before BEGIN neither.
      {"begin timer tmrTick", 6},
      {"      Begin Label lblName ' caption", 19},
      {"100   BEGIN Form Form1", 19},
      // Not in the tables.
      {"Begin Grid Grid1", std::nullopt},
      {"Begin Shape Shape1", std::nullopt},
      {"Begin Dir", std::nullopt},  // "DIR" without the blank of its cell
      {"BEGIN", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.statement);
    EXPECT_EQ(ExpectedControlLines(ControlTypeCell(row.statement)), row.lines);
  }
}

// The cell is in capitals and may be shorter than four characters when the statement ends early.
// Without a blank after BEGIN it is empty.
TEST(ControlSizes, TheTypeIsTheFourCharactersAfterTheFirstBeginAndBlank) {
  EXPECT_EQ(ControlTypeCell("Begin Grid Grid1"), "GRID");
  EXPECT_EQ(ControlTypeCell("  begin ab"), "AB");
  EXPECT_EQ(ControlTypeCell("BEGIN"), "");
}

// One ordered log of what the form text did: lines written, boxes, help
// screens, screen redraws and page breaks.
using Log = std::vector<std::string>;

// Answers each message box with OK at once, so a test never waits for a user.
class LoggingPresenter : public DialogPresenter {
 public:
  explicit LoggingPresenter(Log& log) : log_(log) {}
  MessageAnswer ShowMessageBox(std::string_view text, MessageKind, std::string_view title, MessageAnswer) override {
    log_.push_back("box " + std::string(text) + " | " + std::string(title));
    return kAnswerOk;
  }
  std::string ShowInputBox(std::string_view, std::string_view, std::string_view) override { return {}; }

 private:
  Log& log_;
};

class LoggingHelp : public HelpService {
 public:
  explicit LoggingHelp(Log& log) : log_(log) {}
  void ShowHelpScreen(std::string_view key) override { log_.push_back("help " + std::string(key)); }
  void ShowHelpPage(std::string& key) override { log_.push_back("page " + key); }

 private:
  Log& log_;
};

// Records the page break without carrying it out, so LinesOnPage keeps the value the test gave it.
class LoggingSeams : public NoEngineSeams {
 public:
  explicit LoggingSeams(Log& log) : log_(log) {}
  void PageBreak(PageKind kind) override { log_.push_back("break " + std::string(PageKindName(kind))); }

 private:
  Log& log_;
};

// Shows the lines written through ListingWriter in the log, in order with the boxes and breaks,
// without reading the file back.
class LoggingEcho : public EchoSink {
 public:
  explicit LoggingEcho(Log& log) : log_(log) {}
  void EchoLine(std::string_view line) override { log_.push_back("line [" + std::string(line) + "]"); }

 private:
  Log& log_;
};

// Members are built in the order they are declared, so the log and the state must stay above the
// objects that hold references to them, and form must stay last.
class FormTextTest : public ::testing::Test {
 protected:
  FormTextTest() {
    settings.DocumentOption = true;
    // The page limit that the line counts in PageFit are worked out for.
    settings.StatementsPerPage = 47;
    files.OpenOutput(ListingWriter::kWorkChannel, "X.@$@");
    writer.SetEchoSink(&echo);
  }

  Log log;
  EngineState state;
  RunSettings settings;
  RequestFlags flags;
  PassState pass;
  RunState run;
  VirtualConsole console;
  ScratchDirectory directory;
  DosFiles files{directory.Path(), directory.Path()};
  ListingWriter writer{files, console, settings, flags};
  LoggingPresenter presenter{log};
  Dialogs dialogs{presenter, run};
  LoggingHelp help{log};
  LoggingSeams seams{log};
  LoggingEcho echo{log};
  // The last callback stands for redrawing the echo screen and only logs that it was called.
  FormText form{state, settings, flags, pass, writer,
                {dialogs, help, seams, [this] { log.push_back("echo screen"); }}};
};

TEST_F(FormTextTest, AKnownControlSetsItsSizeWithoutAWord) {
  // A value no control in this test has, so the 18 below can only come from the lookup.
  state.ControlLineCount = 99;
  form.LookupControlSize("Begin CommandButton Command1");
  EXPECT_EQ(state.ControlLineCount, 18);
  EXPECT_TRUE(log.empty());
}

TEST_F(FormTextTest, AnUnknownControlIsReportedThenCountsAsSizeZero) {
  // The size left by an earlier control; it must not remain in force for the unknown one.
  state.ControlLineCount = 18;
  form.LookupControlSize("Begin MSGrid Grid1");
  EXPECT_EQ(state.ControlLineCount, 0);
  // The box names the four character cell, not the whole type, and the screen is redrawn only
  // after the box and the help screen.
  EXPECT_EQ(log, (Log{"box Unprocessed Control MSGR | Contact Tenvik", "help vbx00000", "echo screen"}));
}

TEST_F(FormTextTest, AControlRightAfterAPageBreakAsksForItsPage) {
  // A form feed between '* and ~ is the line that marks a page break in the listing.
  pass.PreviousOutputLine = "'*\x0C~";
  form.LookupControlSize("Begin Timer Timer1");
  EXPECT_EQ(log, (Log{"break new"}));
}

// A block stays while the lines on the page, its blank line and its size come to at most 47. With
// size 18, 28 + 1 + 18 = 47 stays and 29 + 1 + 18 = 48 moves. A WHILE writes no blank line before
// it, so 29 + 18 = 47 still fits.
TEST_F(FormTextTest, PageFit) {
  struct Row {
    std::string name;
    StatementClassCode statement_class;
    int control_lines;
    int lines_on_page;
    Log expected;
    // The defaults are the usual case, so a row names these only where it differs.
    bool minimize = false;
    bool after_break = false;
    bool document = true;
  };
  const Log blank = {"line []"};
  // The first blank line is written before the fit is judged and ends the old page; the second one
  // opens the new page.
  const Log moved = {"line []", "break new", "line []"};
  const std::vector<Row> rows = {
      // The blank line before a BEGIN is on the page too.
      {"fits exactly", ClassBegin, 18, 28, blank},
      {"one line too many", ClassBegin, 18, 29, moved},
      {"minimized: no blank line before it", ClassBegin, 18, 30, {"break new", "line []"}, true},
      {"the page has just begun", ClassBegin, 18, 30, blank, false, true},
      {"a WHILE takes the size of the last BEGIN", ClassWhile, 18, 30, {"break new", "line []"}},
      {"a WHILE that fits", ClassWhile, 18, 29, {}},
      {"size 0 moves only past a full page", ClassBegin, 0, 47, moved},
      {"other statements are not looked at", ClassWend, 18, 47, {}},
      {"without /D nothing", ClassBegin, 18, 47, {}, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The fixture serves all rows, so entries of the row before would otherwise count against this
    // one.
    log.clear();
    // Set directly instead of by LookupControlSize, as if an earlier BEGIN had left it.
    state.ControlLineCount = row.control_lines;
    flags.LinesOnPage = row.lines_on_page;
    settings.MinimizeOption = row.minimize;
    settings.DocumentOption = row.document;
    pass.PreviousOutputLine = row.after_break ? "'*\x0C~" : "   Caption = \"OK\"";
    form.FitControlBlockOnPage(row.statement_class);
    EXPECT_EQ(log, row.expected);
  }
}

// The texts a listing holds, without blanks, empty lines, the program's own
// remarks and the block labels of /D: what must survive formatting.
std::vector<std::string> Texts(const std::string& listing) {
  std::vector<std::string> texts;
  std::istringstream in(listing);
  std::string line;
  while (std::getline(in, line)) {
    std::string text;
    // getline splits at the line feed only, so the carriage return is still in the line and is
    // dropped here with the blanks.
    for (char c : line)
      if (c != ' ' && c != '\t' && c != '\r') text += c;
    // Judged after the blanks are gone, so an indented remark is recognised too.
    if (text.empty() || (text.starts_with('\'') && text.ends_with('~'))) continue;
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> HelpScreensShown(const ProgramHarness& run) {
  std::vector<std::string> keys;
  for (const DialogRecord& record : run.Dialogs(DialogRecord::Kind::HelpScreen)) keys.push_back(record.title);
  return keys;
}

TEST(FormFile, AnUnknownControlIsReportedAndTheFormIsFormattedToItsEnd) {
  ProgramHarness run;
  // The unknown control sits inside a known form and is followed by a procedure, so stopping at it
  // would lose the lines after it.
  const std::string form = "Begin Form Prices\r\nBegin MSGrid grdPrices\r\nCols = 4\r\nEnd\r\nEnd\r\n"
                           "Sub Form_Load ()\r\nEnd Sub\r\n";
  run.WriteFile("PRICES.FRM", form);
  run.Run("PRICES.FRM 2 /D");
  std::vector<DialogRecord> boxes = run.Dialogs();
  // Ends the test here if no box was shown, since front() on an empty vector is undefined.
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front().text, "Unprocessed Control MSGR");
  EXPECT_EQ(boxes.front().title, "Contact Tenvik");
  EXPECT_EQ(HelpScreensShown(run), std::vector<std::string>{"vbx00000"});
  // Nothing is lost; only the block labels and blank lines of /D are added.
  std::vector<std::string> listed;
  for (const std::string& text : Texts(run.FormattedListing("PRICES.FRM"))) {
    // Texts has removed the blank before the label, so a line such as BeginFormPrices'<1> is cut
    // back to BeginFormPrices. The form itself holds no '< that could be cut by mistake.
    const std::size_t label = text.find("'<");
    listed.push_back(label == std::string::npos ? text : text.substr(0, label));
  }
  EXPECT_EQ(listed, Texts(form));
}

TEST(FormFile, ARealFormLosesNothingAndNamesEachControlItDoesNotKnow) {
  const std::filesystem::path corpus_form = std::filesystem::path(QOR_CORPUS_DIR) / "15-SOBRE.FRM";
  if (!std::filesystem::exists(corpus_form)) GTEST_SKIP() << "corpus not present";
  // Binary mode keeps the line ends as they are in the file.
  std::ifstream in(corpus_form, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  ProgramHarness run;
  run.WriteFile("SOBRE.FRM", bytes.str());
  run.Run("SOBRE.FRM 3 /Z");
  EXPECT_EQ(Texts(run.FormattedListing("SOBRE.FRM")), Texts(bytes.str()));
  std::vector<std::string> unknown;
  for (const std::string& text : run.BoxTexts())
    if (text.starts_with("Unprocessed Control ")) unknown.push_back(text.substr(20));
  // With an empty list the checks below would pass without testing anything.
  ASSERT_FALSE(unknown.empty());
  EXPECT_EQ(HelpScreensShown(run).size(), unknown.size()) << "each box is followed by its help screen";
  // Each reported cell is looked up again, so a control the tables do know cannot have been
  // reported.
  for (const std::string& type : unknown) EXPECT_FALSE(ExpectedControlLines(type).has_value()) << type;
}

}  // namespace
}  // namespace qor::testing
