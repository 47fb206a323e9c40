// Procedure names and long statements: where a statement is cut, how its
// pieces are laid out, which statements are cut at all, and the name and
// kind of routine the page headers show.
#include "engine/procedure_statements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "engine/block_label_families.h"
#include "engine/engine_harness.h"
#include "engine/long_statement_split.h"
#include "engine/procedure_name.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor::testing {
namespace {

using Listing = std::vector<std::string>;

// The seams the engine calls for long statements and procedure names, on
// the real subsystem; every other seam does nothing.
class ProcedureSeams : public NoEngineSeams {
 public:
  ProcedureStatements* procedures = nullptr;
  std::vector<std::string> names;  // the name after each header

  bool SplitLongStatement(ClassifiedStatement& statement) override { return procedures->SplitLongStatement(statement); }
  void ExtractProcedureName(const std::string& header, StatementClassCode statement_class, std::string& name) override {
    procedures->ExtractProcedureName(header, statement_class, name);
    names.push_back(name);
  }
  // As the notes do for a block statement: an old block label of the
  // statement's family is dropped, so that a second pass makes it anew.
  void TakeTrailingComment(ClassifiedStatement& statement) override {
    std::string& text = statement.StatementText;
    const std::size_t start = FindCommentStart(text);
    if (start == std::string::npos || start + 1 >= text.size() || text[start] != '\'') return;
    const auto family = std::find_if(kBlockLabelBrackets.begin(), kBlockLabelBrackets.end(),
                                     [&](const BlockLabelBrackets& b) { return b.open == text[start + 1]; });
    if (family == kBlockLabelBrackets.end() || text.find(family->close, start) == std::string::npos) return;
    text = TrimRight(text.substr(0, start));
  }
};

struct SplitOptions {
  int columns = 2;
  int style = 0;
  bool document = true;
  bool minimize = true;  // the blank lines are the layout's, not the split's
  int dialect = 0;       // 4 or 7: a Visual Basic for Windows source
};

// The statement engine with the procedure statements behind its seams,
// formatting the way the pass does.
class SplitFixture {
 public:
  explicit SplitFixture(const SplitOptions& options)
      : harness_(LayoutOptions{options.columns, options.style, options.document, options.minimize}, &seams),
        procedures(harness_.texts, harness_.settings, flags, run, pass, harness_.State(), harness_.Writer()) {
    seams.procedures = &procedures;
    pass.ContinuationDialect = options.dialect;
  }

  Listing Format(const Listing& source) { return harness_.Format(source); }

  ProcedureSeams seams;

 private:
  EngineHarness harness_;

 public:
  RequestFlags& flags = harness_.flags;
  RunState& run = harness_.run;
  PassState& pass = harness_.pass;
  ProcedureStatements procedures;
};

Listing FormatOnce(const Listing& source, const SplitOptions& options = {}) {
  SplitFixture fixture(options);
  return fixture.Format(source);
}

// A text of exactly `length` characters: `text` padded with "x".
std::string Padded(std::string text, std::size_t length) {
  text.resize(length, 'x');
  return text;
}

// --- where a statement is cut ---------------------------------------------

struct BreakCase {
  const char* statement;
  std::size_t limit;
  std::size_t position;  // 1-based, 0 for none
};

TEST(LongStatementSplitTest, BreakPositions) {
  const BreakCase cases[] = {
      {"CALL A(b, c, d)", 15, 12},  // the highest comma
      {"CALL A(b, c, d)", 11, 9},   // at or below the limit
      {"DECLARE SUB A (b AS INTEGER)", 28, 17},
      {"SUB A (BYVAL b, BYVAL c)", 20, 16},  // " BYV" beats the comma before it
      {"DO WHILE a OR b", 14, 11},
      {"SUB A (BYVAL b)", 15, 6},  // " (BY"
      {"declare sub a (b as integer)", 28, 17},
      {"CALL X(\"a, b\" OR c)", 20, 10},  // a quote: commas only, in the literal too
      {"CALL X(a, b) ' c, d", 30, 9},     // never in the trailing comment
      {"CALL X(a, b) REM c, d", 30, 9},
      {"CALL X(a, b),", 20, 9},  // the last piece keeps some code
      {"CALL Something", 20, 0},
      {", a", 5, 1},
  };
  for (const BreakCase& c : cases) {
    EXPECT_EQ(FindBreakPosition(c.statement, c.limit), c.position) << c.statement << " / " << c.limit;
  }
}

struct CandidateCase {
  StatementClassCode statement_class;
  std::string text;
  bool cut;
};

TEST(LongStatementSplitTest, WhichStatementsAreCut) {
  const CandidateCase cases[] = {
      {ClassCall, Padded("CALL A(b, ", 76), true},
      {ClassCall, Padded("CALL A(\"b\", ", 76), true},
      {ClassCase, Padded("    CASE 1, ", 76), true},
      {ClassDeclare, Padded("DECLARE SUB A (", 76), true},
      {ClassDim, Padded("DIM a, ", 76), true},
      {ClassDim, Padded("DIM a, b ' ", 76), false},
      {ClassFor, Padded("FOR i = 1 TO ", 76), true},
      {ClassFor, Padded("FOR i = 1 TO LEN(\"", 76), false},
      {ClassOther, Padded("PRINT a, ", 76), false},
      {ClassLineIf, Padded("IF a, ", 76), false},
      {ClassBlockIf, Padded("IF a, ", 76), false},
      {ClassUnknown, Padded("STATIC a, ", 76), false},
      {ClassNeutral, Padded("DEF FNa = ", 76), false},
      {ClassSub, Padded("SUB A (b, ", 76), false},  // cut by the header step
      {ClassCall, Padded("CALL A(b, ", 75), false},
      {ClassCall, Padded("CALL A(b, ", 75) + "_", false},
      {ClassCall, Padded("CALL A(b, c): ", 76), false},
  };
  for (const CandidateCase& c : cases) {
    ClassifiedStatement statement;
    statement.StatementClass = c.statement_class;
    statement.StatementText = c.text;
    EXPECT_EQ(IsSplitCandidate(statement, "'"), c.cut) << c.text;
  }
}

// --- how the pieces are laid out ----------------------------------------------

struct LayoutCase {
  const char* name;
  SplitOptions options;
  Listing source;
  Listing expected;
  bool stable = true;
};

class SplitLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SplitLayoutTest, LaysOutThePieces) {
  const LayoutCase& c = GetParam();
  const Listing once = FormatOnce(c.source, c.options);
  EXPECT_EQ(Joined(once), Joined(c.expected));
  if (c.stable) {
    EXPECT_EQ(Joined(FormatOnce(once, c.options)), Joined(once)) << "a second pass changes it";
  }
}

SplitOptions Without(bool document, int dialect = 0) {
  SplitOptions options;
  options.document = document;
  options.dialect = dialect;
  return options;
}

SplitOptions Style(int style, bool minimize = true) {
  SplitOptions options;
  options.style = style;
  options.minimize = minimize;
  return options;
}

const LayoutCase kLayoutCases[] = {
    // The last comma or " AS " that begins at or before column 75; the rest
    // stands two blanks right of the next statement's indentation.
    {"DeclareAtTheLastBreakWithinTheLimit",
     {},
     {"DECLARE SUB DrawBox (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER)"},
     {"  DECLARE SUB DrawBox (row AS INTEGER, col AS INTEGER, wide AS INTEGER, _", "    high AS INTEGER)"}},
    // A quote leaves only the commas, the one inside the literal too.
    {"LiteralCutAtItsComma",
     {},
     {"CALL Say(\"This is a rather long text for the box on the screen, with a comma or two\")"},
     {"  CALL Say(\"This is a rather long text for the box on the screen, _", "    with a comma or two\")"}},
    // A header is cut whatever /D, flush left, and only once under /D; its
    // rest stands at the body's indentation.
    {"HeaderWithoutDocumentation",
     Without(false),
     {"SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)", "x = 1",
      "END SUB"},
     {"SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high  _", "    AS INTEGER, title AS STRING)",
      "  x = 1", "  END SUB"}},
    {"HeaderWithDocumentation",
     {},
     {"    SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)", "x = 1",
      "END SUB"},
     {"SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high  _", "    AS INTEGER, title AS STRING)",
      "  x = 1", "  END SUB"}},
    {"NothingButHeadersWithoutDocumentation",
     Without(false),
     {"DECLARE SUB DrawBox (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER)"},
     {"  DECLARE SUB DrawBox (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER)"}},
    {"NothingInAVisualBasicForWindowsSource",
     Without(true, 7),
     {"DECLARE SUB DrawBox (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER)",
      "SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)"},
     {"  DECLARE SUB DrawBox (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER)",
      "SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)"}},
    // The first piece keeps the blank line and the column of a CASE; a rest
    // that begins with a digit gets no indentation, as a numbered line.
    {"CaseLine",
     Style(0, false),
     {"SUB Pick (choice AS INTEGER)", "SELECT CASE choice",
      "CASE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24", "x = 1",
      "END SELECT", "END SUB"},
     {"SUB Pick (choice AS INTEGER)", "", "  SELECT CASE choice '[1]", "",
      "    CASE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, _", "  19, 20, 21, 22, 23, 24",
      "      x = 1", "", "    END SELECT '[1]", "  END SUB", ""}},
    // Never in the trailing comment; the comment keeps to the rest's grid.
    {"BeforeTheTrailingComment",
     {},
     {"SUB Pick (choice AS INTEGER)",
      "CALL Helper(choice, choice + 1, choice + 2, choice + 3)   ' first, second, third and fourth"},
     {"SUB Pick (choice AS INTEGER)", "  CALL Helper(choice, choice + 1, choice + 2, _",
      "    choice + 3)   ' first, second, third and fourth"}},
    // Beyond 140 characters the pieces end by column 70.
    {"VeryLongStatementAtTheShorterLimit",
     {},
     {"CALL Show(first, second, third, fourth, fifth, sixth, seventh, eighth, ninth, tenth, eleventh, "
      "twelfth, thirteenth, fourteenth, fifteenth, sixteenth)"},
     {"  CALL Show(first, second, third, fourth, fifth, sixth, seventh, _",
      "    eighth, ninth, tenth, eleventh, twelfth, thirteenth, fourteenth, _", "    fifteenth, sixteenth)"}},
    // The rest is indented as the statement after it: under a SELECT one
    // unit deeper, after a closer below level 0 at level 0.
    {"AfterSelectAndBelowLevelZero",
     {},
     {"SELECT CASE first OR second OR third OR fourth OR fifth OR sixth OR seventh OR eighth", "CASE 1", "END SELECT",
      "LOOP WHILE first OR second OR third OR fourth OR fifth OR sixth OR seventh OR eighth"},
     {"  SELECT CASE first OR second OR third OR fourth OR fifth OR sixth  _", "        OR seventh OR eighth",
      "    CASE 1 '[1]", "    END SELECT '[1]", "  LOOP WHILE first OR second OR third OR fourth OR fifth OR sixth  _",
      "  OR seventh OR eighth"}},
    {"NumberedLine",
     {},
     {"100 CALL Helper(choice, choice + 1, choice + 2, choice + 3, choice + 4, choice + 5, 1234)"},
     {"100   CALL Helper(choice, choice + 1, choice + 2, choice + 3, choice + 4, _", "    choice + 5, 1234)"}},
    // Classic moves the first piece of a closer to its opener's column.
    {"ClassicCloser",
     Style(1),
     {"SUB Wait", "DO", "x = x + 1",
      "LOOP UNTIL first OR second OR third OR fourth OR fifth OR sixth OR seventh OR eighth", "END SUB"},
     {"SUB Wait", "  DO '{1}", "    x = x + 1", "  LOOP UNTIL first OR second OR third OR fourth OR fifth OR sixth  _",
      "    OR seventh OR eighth", "  END SUB"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LongStatementSplitTest, ARestThatIsContinuedAlreadyOrCutAtItsStartEndsTheCut) {
  // A header an earlier pass cut: its first piece is not cut again.
  const std::string continued = Padded("SUB Frame (row AS INTEGER, col AS INTEGER, ", 74) + " _";
  EXPECT_TRUE(CutLongStatement(continued).pieces.empty());
  // Without the blank before the mark it is an ordinary long statement.
  EXPECT_EQ(CutLongStatement(Padded("SUB Frame (row AS INTEGER, col AS INTEGER, ", 75) + "_").pieces,
            (std::vector<std::string>{"SUB Frame (row AS INTEGER, col AS INTEGER, _"}));
  // Nothing to cut at before the limit but the first character.
  const CutStatement at_start = CutLongStatement("," + Padded(" a", 90) + ", b");
  EXPECT_EQ(at_start.pieces, (std::vector<std::string>{", _"}));
  EXPECT_EQ(at_start.rest, Padded("a", 89) + ", b");
}

// The cut as the rule reads, one piece at a time: every rest is searched on
// its own. The splitter finds its breaks once for the whole statement; the
// pieces must be the same.
CutStatement CutPieceByPiece(const std::string& statement) {
  const std::size_t limit = LineLimitFor(statement.size());
  CutStatement cut;
  std::string rest = statement;
  while (rest.size() >= limit && !(rest.ends_with(" _") && rest.size() < 80)) {
    const std::size_t position = FindBreakPosition(rest, limit);
    if (position == 0) break;
    std::string piece = rest.substr(0, position) + " _";
    const std::string bare = TrimLeft(piece);
    if (cut.pieces.empty() && (bare.starts_with("SUB") || bare.starts_with("FUN") || bare.starts_with("STA"))) {
      piece = bare;
    }
    cut.pieces.push_back(piece);
    rest = TrimLeft(rest.substr(position));
    if (position == 1) break;
  }
  cut.rest = rest;
  return cut;
}

TEST(LongStatementSplitTest, CutsLikeASearchOfEveryRestOnItsOwn) {
  // Statements made of the texts that steer the cut: breaks, literals that a
  // cut may fall into, comment marks inside and outside them, REM, blanks.
  static constexpr const char* kWords[] = {",", " AS ", " as ", " BYVAL ", " OR ", " (BYREF", "\"", "'", "REM ",
                                           " ", "   ", "\t", "x", "abc", "12", "(", ")", ", _", "rem "};
  std::mt19937 random(104729);
  std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(kWords)) - 1);
  std::uniform_int_distribution<int> length(60, 400);
  for (int round = 0; round < 3000; ++round) {
    std::string statement = round % 2 == 0 ? "CALL Show(" : "DECLARE SUB Many (";
    const int words = length(random) / 3;
    for (int i = 0; i < words; ++i) statement += kWords[word(random)];
    const CutStatement expected = CutPieceByPiece(statement);
    const CutStatement cut = CutLongStatement(statement);
    ASSERT_EQ(cut.pieces, expected.pieces) << statement;
    ASSERT_EQ(cut.rest, expected.rest) << statement;
  }
}

TEST(LongStatementSplitTest, ARemarkInAnyLetterCaseIsNotCut) {
  // The lower-case option writes "rem"; a cut inside the remark would make
  // its tail a statement.
  std::string remark = "a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z";
  for (const char* mark : {"REM ", "rem ", "Rem "}) {
    const std::string statement = "gosub 9700, 1:" + std::string(mark) + remark;
    const CutStatement cut = CutLongStatement(statement);
    ASSERT_EQ(cut.pieces.size(), 1u) << mark;
    EXPECT_EQ(cut.pieces[0], "gosub 9700, _") << mark;
  }
}

TEST(LongStatementSplitTest, AsFoundDoesNotMoveTheFirstPiece) {
  const Listing once = FormatOnce(
      {"SUB Wait", "      CALL Helper(choice, choice + 1, choice + 2, choice + 3, choice + 4, choice + 5, 1234)"},
      Style(4));
  ASSERT_GE(once.size(), 2u);
  EXPECT_EQ(once[1], "  CALL Helper(choice, choice + 1, choice + 2, choice + 3, choice + 4, _");
}

// A CASE: the help at the end explains long CASE lines; once cut, what is
// left is a plain line.
TEST(LongStatementSplitTest, ACaseThatIsCutBecomesAPlainLine) {
  SplitFixture fixture(SplitOptions{});
  fixture.Format({"SELECT CASE x"});
  ClassifiedStatement cut;
  cut.StatementClass = ClassCase;
  cut.StatementText = "    CASE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22";
  EXPECT_TRUE(fixture.procedures.SplitLongStatement(cut));
  EXPECT_EQ(cut.StatementClass, ClassOther);
  EXPECT_EQ(fixture.run.ContinuationPrefix, "  ");
  // Written in the CASE column, one unit left of the text it had.
  EXPECT_EQ(fixture.pass.PreviousOutputLine,
            "  CASE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, _");
  EXPECT_TRUE(fixture.flags.ShowHelpAtEnd);

  fixture.flags.ShowHelpAtEnd = false;
  ClassifiedStatement whole;
  whole.StatementClass = ClassCase;
  whole.StatementText = Padded("    CASE IS > ", 90);
  EXPECT_FALSE(fixture.procedures.SplitLongStatement(whole));
  EXPECT_EQ(whole.StatementClass, ClassCase);
  EXPECT_TRUE(fixture.flags.ShowHelpAtEnd);
}

// --- procedure names ------------------------------------------------------

struct NameCase {
  const char* header;
  StatementClassCode statement_class;
  const char* kind;  // nullptr: not a header
  const char* name;  // nullptr: the name in force stays
};

TEST(ProcedureNameTest, TakenFromTheHeader) {
  const NameCase cases[] = {
      {"SUB Print2 (a, b)", ClassSub, "SUB", "Print2"},
      {"SUB Print2 STATIC", ClassSub, "SUB", "Print2"},
      {"SUB Print2", ClassSub, "SUB", "Print2"},
      {"STATIC SUB Print2", ClassSub, "SUB", "Print2"},
      {"SUB Print2(a)", ClassSub, "SUB", "Print"},  // ends two before the "("
      {"FUNCTION Area# (r AS DOUBLE)", ClassFunction, "FUNCTION", "Area#"},
      {"STATIC FUNCTION Area#", ClassFunction, "FUNCTION", "Area#"},
      {"sub print2 (a)", ClassSub, "SUB", " print2"},  // "SUB" not found: from the fourth on
      {"SUB A", ClassSub, "SUB", nullptr},
      {"SUB A (b)", ClassSub, "SUB", nullptr},
      {"CALL A (b)", ClassCall, nullptr, nullptr},
  };
  for (const NameCase& c : cases) {
    const std::optional<ProcedureNameFound> found = FindProcedureName(c.header, c.statement_class);
    ASSERT_EQ(found.has_value(), c.kind != nullptr) << c.header;
    if (!found) continue;
    EXPECT_EQ(found->kind, c.kind) << c.header;
    EXPECT_EQ(found->name.has_value(), c.name != nullptr) << c.header;
    if (found->name && c.name) {
      EXPECT_EQ(*found->name, c.name) << c.header;
    }
  }
}

TEST(ProcedureNameTest, NameAndKindOfRoutineForThePageHeaders) {
  SplitFixture fixture(SplitOptions{});
  ProcedureStatements& procedures = fixture.procedures;
  EXPECT_EQ(procedures.RoutineKind(), "main");
  std::string name = "TEST.BAS";
  procedures.ExtractProcedureName("SUB Print2 (a)", ClassSub, name);
  EXPECT_EQ(name, "Print2");
  EXPECT_EQ(procedures.RoutineKind(), "SUB");
  // A comment the header keeps is no part of the name.
  procedures.ExtractProcedureName("FUNCTION Total ' of all", ClassFunction, name);
  EXPECT_EQ(name, "Total");
  EXPECT_EQ(procedures.RoutineKind(), "FUNCTION");
  // A one-character name leaves the name in force; the kind is the header's.
  procedures.ExtractProcedureName("SUB A", ClassSub, name);
  EXPECT_EQ(name, "Total");
  EXPECT_EQ(procedures.RoutineKind(), "SUB");
  // A header continued over several lines: no name, nothing else changes.
  procedures.ExtractProcedureName("FUNCTION Long (a, _", ClassFunction, name);
  EXPECT_EQ(name, "");
  name = "Kept";
  fixture.pass.PreviousOutputLine = "DECLARE SUB Frame (a, _";
  procedures.ExtractProcedureName("FUNCTION Other (b)", ClassFunction, name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(procedures.RoutineKind(), "SUB");

  // The page headers read it from the run state.
  EXPECT_EQ(fixture.run.RoutineKind, "SUB");
  procedures.Reinitialise();
  EXPECT_EQ(fixture.run.RoutineKind, "main");
}

TEST(ProcedureNameTest, AHeaderCutIntoPiecesNamesNoProcedure) {
  SplitFixture fixture(SplitOptions{});
  fixture.Format({"SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)",
                  "END SUB", "SUB Short (a)"});
  EXPECT_EQ(fixture.seams.names, (std::vector<std::string>{"", "Short"}));
  EXPECT_EQ(fixture.procedures.RoutineKind(), "SUB");
}

}  // namespace
}  // namespace qor::testing
