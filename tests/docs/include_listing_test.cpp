// The include listing: each "'$INCLUDE:" metacommand followed by its
// module as comment lines, stored as X.CLD while the source stays as it
// was; modules that cannot be listed; keys pressed while a module is listed.
#include "docs/include_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/basic_text.h"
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
using Lines = std::vector<std::string>;

using testing::Body;
using testing::Source;
using testing::SplitLines;

// The metacommand, the heading and the not-available line are expected at a width of 80; the
// module's own lines and the statements of the source are compared unpadded.
std::string Padded(const std::string& text) { return FitToWidth(text, 80); }
std::string Heading(const std::string& name) { return Padded("'| Included Module Code for " + name); }
std::string NotAvailable(const std::string& name) {
  return Padded("'| Included Module Code for " + name + " Not Available ");
}

TEST(IncludedFileName, TheTextBetweenTheCommentMarksAfterTheFirstCharacter) {
  struct Row {
    std::string metacommand;
    std::string name;
  };
  // The search skips the first character because it is itself a comment mark: "'$INCLUDE: 'QB.BI'"
  // would otherwise give "$INCLUDE: ". The name ends at the next mark, so a comment after it on
  // the same line stays out.
  const std::vector<Row> rows = {
      {"'$INCLUDE: 'QB.BI'", "QB.BI"},
      {"'$include: 'lib\\common.bi' ' shared declarations", "lib\\common.bi"},
      {"'$INCLUDE: 'OPEN.BI", "OPEN.BI"},            // no closing mark: to the end
      {"'$INCLUDE: QB.BI", "'$INCLUDE: QB.BI"},      // no mark at all: the whole text
      {"'$INCLUDE: ''", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(IncludedFileName(row.metacommand), row.name) << row.metacommand;
}

class IncludeRun : public ::testing::Test {
 protected:
  // The option has to be on before the first run. Each test gets its own harness, so nothing
  // carries over from one test to the next.
  IncludeRun() { run.SetIncludeListing(true); }

  // Formats X.BAS; returns the include listing's body.
  Lines Format(const Lines& source, const std::string& request = "X.BAS 2 /Z") {
    // Modules must be written before this is called, because the run happens here. X.BAS is
    // replaced on each call.
    run.WriteFile("X.BAS", Source(source));
    run.Run(request);
    return Body(run.ReadFile("X.CLD"));
  }

  ProgramHarness run;
};

TEST_F(IncludeRun, TheModuleFollowsItsMetacommandAndTheSourceStaysAsItWas) {
  run.WriteFile("M.BI", Source({"DECLARE SUB Draw ()", "CONST Size = 10"}));
  const Lines source = {"'$INCLUDE: 'M.BI'", "PRINT Size"};
  // The module's text comes through unchanged behind "'|", a blank line closes it, and only then
  // does the source go on, indented by two.
  const Lines body = Format(source);
  EXPECT_EQ(body, (Lines{Padded("'$INCLUDE: 'M.BI'"), Heading("M.BI"), "'|DECLARE SUB Draw ()",
                         "'|CONST Size = 10", "", "  PRINT Size"}));

  // Compared with the CR LF bytes that were written, so a changed line end would show as well.
  EXPECT_EQ(run.ReadFile("X.BAS"), Source(source));
  EXPECT_FALSE(run.Exists("X.@$@")) << "no work file is left";
  EXPECT_FALSE(run.Exists("X.BAK")) << "the source is not backed up: it is not replaced";
  const std::vector<std::string> boxes = run.BoxTexts();
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Include List File (X.CLD) Generated."), boxes.end());
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "The File (X.BAS) Remains Unchanged"), boxes.end());
}

TEST_F(IncludeRun, FormattingTheIncludeListingAgainListsTheModuleOnce) {
  run.WriteFile("M.BI", Source({"CONST Size = 10"}));
  const Lines first = Format({"'$INCLUDE: 'M.BI'", "PRINT Size"});
  // The listing goes in under a new name so that its result, Y.CLD, can't be mistaken for the
  // first run's X.CLD. M.BI is still in place and is read again; equal bodies mean the old "'|"
  // lines were dropped and not kept beside the new ones.
  run.WriteFile("Y.BAS", run.ReadFile("X.CLD"));
  run.Run("Y.BAS 2 /Z");
  EXPECT_EQ(Body(run.ReadFile("Y.CLD")), first);
}

TEST_F(IncludeRun, AModuleThatCannotBeListedIsNotAvailableAndThePassGoesOn) {
  struct Row {
    std::string why;
    std::string name;
    void (*make)(ProgramHarness&);
  };
  // Each row names one cause of refusal. LIB.OBJ holds plain text, so only its name can rule it
  // out, and "MZ" is the signature of a DOS executable. X.@$@ needs no set-up: it is the work file
  // that the pass itself has open.
  const std::vector<Row> rows = {
      {"missing", "NONE.BI", [](ProgramHarness&) {}},
      {"a directory", "DIR.BI", [](ProgramHarness& r) { std::filesystem::create_directory(r.Directory() / "DIR.BI"); }},
      {"an executable", "TOOL.BI", [](ProgramHarness& r) { r.WriteFile("TOOL.BI", "MZ\x90\x01\x03\r\nPRINT\r\n"); }},
      {"binary characters", "DATA.BI",
       [](ProgramHarness& r) { r.WriteFile("DATA.BI", "A\x01\x02\x03\x04\x05\x06\r\nB = 1\r\n"); }},
      {"an object file by its name", "LIB.OBJ", [](ProgramHarness& r) { r.WriteFile("LIB.OBJ", "X = 1\r\n"); }},
      {"the listing being written", "X.@$@", [](ProgramHarness&) {}},
      {"no name", "", [](ProgramHarness&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // A harness for each row keeps the files and listings of one row away from the next.
    ProgramHarness fresh;
    fresh.SetIncludeListing(true);
    row.make(fresh);
    const std::string metacommand = "'$INCLUDE: '" + row.name + "'";
    fresh.WriteFile("X.BAS", Source({metacommand, "PRINT 1"}));
    fresh.Run("X.BAS 2 /Z");
    // The heading is written even when the module can't be listed, and the not-available line
    // follows it. With an empty name that line reads "for  Not Available", with two blanks.
    EXPECT_EQ(Body(fresh.ReadFile("X.CLD")),
              (Lines{Padded(metacommand), Heading(row.name), NotAvailable(row.name), "", "  PRINT 1"}));
    EXPECT_EQ(fresh.ReadFile("X.BAS"), Source({metacommand, "PRINT 1"}));
    EXPECT_FALSE(fresh.Exists("X.@$@"));
  }
}

TEST_F(IncludeRun, ASourceThatIncludesItselfListsItsOwnTextOnce) {
  const Lines source = {"'$INCLUDE: 'X.BAS'", "PRINT 1"};
  // The metacommand inside the module is listed as text and not followed, which is what keeps a
  // source that names itself from going round for ever.
  EXPECT_EQ(Format(source), (Lines{Padded("'$INCLUDE: 'X.BAS'"), Heading("X.BAS"), "'|'$INCLUDE: 'X.BAS'",
                                   "'|PRINT 1", "", "  PRINT 1"}));
}

TEST_F(IncludeRun, APaginatedModuleIsListedWithoutItsBreakLinesAndPageHeaders) {
  // Two forms of break line, a page header and a break at the very end; none may leave a line
  // behind, not even an empty one.
  run.WriteFile("M.BI", Source({"A = 1", "'*\x0C~", "'(Requested) PAGE 2 {main M.BI}~", "B = 2", "'#\x0C",
                             "C = 3", "'*\x0C~"}));
  const Lines body = Format({"'$INCLUDE: 'M.BI'"});
  EXPECT_EQ(body, (Lines{Padded("'$INCLUDE: 'M.BI'"), Heading("M.BI"), "'|A = 1", "'|B = 2", "'|C = 3", ""}));
}

TEST_F(IncludeRun, PagesBreakInsideALongModuleAsOftenAsItNeeds) {
  Lines module;
  for (int i = 1; i <= 150; ++i) module.push_back("X" + std::to_string(i) + " = " + std::to_string(i));
  run.WriteFile("M.BI", Source(module));
  const Lines body = Format({"'$INCLUDE: 'M.BI'", "PRINT 1"}, "X.BAS 2 /6");
  int breaks = 0;
  int module_lines_on_page = 0;
  int most_on_a_page = 0;
  for (const std::string& line : body) {
    // A form feed marks the break whatever else the line holds, and the count of module lines
    // starts anew with the page.
    if (Contains(line, "\x0C")) {
      ++breaks;
      module_lines_on_page = 0;
    } else if (line.starts_with("'|X")) {
      most_on_a_page = std::max(most_on_a_page, ++module_lines_on_page);
    }
  }
  // At no more than 53 module lines a page, 150 lines need three pages and so at least two breaks.
  EXPECT_GE(breaks, 2) << "a 150-line module on pages of 55 lines";
  // A page takes lines until it passes its overflow limit, 52 for pages of
  // 55 lines.
  EXPECT_LE(most_on_a_page, 53);
  // No module line is lost or written twice where a page breaks.
  EXPECT_EQ(std::count_if(body.begin(), body.end(), [](const std::string& l) { return l.starts_with("'|X"); }), 150);
}

TEST(IncludeListingOfARealProgram, IsItsListingWithTheModulesAddedAndTheSourceKept) {
  const std::filesystem::path corpus = std::filesystem::path(QOR_CORPUS_DIR) / "02-PAINT5.BAS";
  if (!std::filesystem::exists(corpus)) GTEST_SKIP() << "corpus not present";
  std::ifstream in(corpus, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Two harnesses, because the plain run leaves its listing in PAINT5.BAS itself, while the other
  // must still find the source there.
  ProgramHarness include_run;
  include_run.SetIncludeListing(true);
  include_run.WriteFile("PAINT5.BAS", bytes.str());
  include_run.Run("PAINT5.BAS 2 /Z");
  ProgramHarness plain_run;
  plain_run.WriteFile("PAINT5.BAS", bytes.str());
  plain_run.Run("PAINT5.BAS 2 /Z");

  EXPECT_EQ(include_run.ReadFile("PAINT5.BAS"), bytes.str());
  // The lines of a listing without their blanks, the program's remarks and
  // the lines of included modules aside.
  auto texts = [](const std::string& listing) {
    // Blanks go first: metacommands are padded in one listing and not in the other, and a padded
    // remark would not end in '~'. Empty lines are dropped because each module adds one.
    Lines found;
    for (const std::string& line : SplitLines(listing)) {
      std::string text;
      for (char c : line)
        if (c != ' ') text += c;
      if (text.empty() || text.starts_with("'|") || (text.starts_with('\'') && text.ends_with('~'))) continue;
      found.push_back(text);
    }
    return found;
  };
  const std::string listing = include_run.ReadFile("PAINT5.CLD");
  const Lines plain = texts(plain_run.FormattedListing("PAINT5.BAS"));
  // Guards the comparison below, which two empty listings would also pass.
  ASSERT_GT(plain.size(), 100u);
  EXPECT_EQ(texts(listing), plain);
  const Lines lines = SplitLines(listing);
  // MOUSE.BI was not put beside the source. The search uses the raw lines, since the filter above
  // removes those starting with "'|".
  EXPECT_NE(std::find(lines.begin(), lines.end(), NotAvailable("MOUSE.BI")), lines.end());
}

TEST(IncludeListingOption, WithoutItAMetacommandIsAnOrdinaryComment) {
  ProgramHarness run;
  run.WriteFile("M.BI", Source({"CONST Size = 10"}));
  run.WriteFile("X.BAS", Source({"'$INCLUDE: 'M.BI'", "PRINT Size"}));
  run.Run("X.BAS 2 /Z");
  EXPECT_FALSE(run.Exists("X.CLD"));
  // M.BI exists, yet the metacommand stays unpadded and nothing follows it but the next statement.
  EXPECT_EQ(Body(run.FormattedListing("X.BAS")), (Lines{"'$INCLUDE: 'M.BI'", "  PRINT Size"}));
}

// The listing of one module on a program of its own, with the work file
// open as a pass has it, and keys scripted for the moments between lines.
class ModuleKeys : public ::testing::Test {
 protected:
  // Runs after the members are built. The work channel must be open before a module is listed,
  // since the lines are written to it.
  ModuleKeys() {
    harness.WriteFile("M.BI", Source({"A = 1", "B = 2", "C = 3"}));
    files.OpenOutput(ListingWriter::kWorkChannel, "X.@$@");
  }

  Lines List() {
    Inside(program).includes.ListIncludedModule("'$INCLUDE: 'M.BI'");
    // Closed before reading, so that the whole output is in the file. Keys have to be pushed
    // before List is called, as the module is listed to its end within it.
    files.Close(ListingWriter::kWorkChannel);
    return SplitLines(harness.ReadFile("X.@$@"));
  }

  const Lines kListed = {Padded("'$INCLUDE: 'M.BI'"), Heading("M.BI"), "'|A = 1", "'|B = 2", "'|C = 3", ""};
  // The order of these members matters: the later ones are built from the harness, and the program
  // also from the files and the presenter.
  ProgramHarness harness;
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};
};

TEST_F(ModuleKeys, TheSpacebarStopsTheListingUntilAKeyComes) {
  harness.Console().PushKey(Key::Char(' '));
  // The stop costs no line: the result is the same as without a key.
  EXPECT_EQ(List(), kListed);
  EXPECT_TRUE(Contains(harness.Console().ScreenText(), "Stopped, Press Spacebar to Continue"));
  EXPECT_EQ(harness.Console().BellCount(), 1);
}

TEST_F(ModuleKeys, EscIsAskedAtTheNextStatementOfTheSource) {
  harness.Console().PushKey(Key::Of(KeyKind::Escape));
  EXPECT_EQ(List(), kListed) << "the module is listed to its end";
  EXPECT_TRUE(harness.Dialogs().empty()) << "no question while the module is listed";
  // The key only leaves a request behind, and the include flag is back at zero when the listing
  // returns.
  EXPECT_TRUE(Inside(program).echo.AbortRequested);
  EXPECT_EQ(Inside(program).flags.InIncludeFile, 0);
}

TEST_F(ModuleKeys, TheSpeedKeysActAtOnce) {
  const long long delay = Inside(program).echo.EchoDelay;
  harness.Console().PushKey(Key::Char('+'));
  harness.Console().PushKey(Key::Char('+'));
  EXPECT_EQ(List(), kListed);
  // Each '+' halves the delay, so two give a quarter: 100 becomes 50, then 25. Both are taken
  // within one module of three lines.
  EXPECT_EQ(Inside(program).echo.EchoDelay, delay / 4);
}

}  // namespace
}  // namespace qor
