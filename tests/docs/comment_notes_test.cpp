/*
 * Runs the formatter on small sources and checks where comments end up when a statement needs its
 * line end for a block label. The first tests call the single-line helpers directly; the others
 * send a source through ProgramHarness with an option string and compare the listing body. Many
 * then format the result again, because the notes written by one pass must be recognised by the
 * next and neither pile up nor lose a comment.
 */
#include "docs/comment_notes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "common/run_state.h"
#include "docs/comment_lines.h"
#include "docs/docs_fixture.h"
#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;
using testing::Body;
using testing::Format;
using testing::FormatAgain;
using testing::Source;
using testing::SplitLines;

// Counts lines, not occurrences: a text found twice in one line counts once.
int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  for (const std::string& line : lines) count += Contains(line, text) ? 1 : 0;
  return count;
}

// Drops blank lines and indentation, so tests that use it compare only the order and wording of
// the lines.
std::vector<std::string> Trimmed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines)
    if (!Trim(line).empty()) out.push_back(Trim(line));
  return out;
}

// Built at the first call and shared by the tests, which read it only.
const FixedTexts& Texts() {
  static const FixedTexts texts = BuildFixedTexts();
  return texts;
}

// --- the texts and tests of single lines -------------------------------------

TEST(CommentLines, BordersAndHeading) {
  // The closing tilde is part of each line written by the program. The expected borders are
  // spelled out here because later tests take them from the same functions and would not notice a
  // change in their wording.
  EXPECT_EQ(LongBorder(Texts()), "'" + std::string(70, '-') + "~");
  EXPECT_EQ(RemovalBorder(Texts()),
            "'" + std::string(20, '-') + " Re-formating again will remove these border lines ~");
  EXPECT_EQ(MovedCommentHeading(Texts()),
            "'" + std::string(20, '-') + " Following comment was initially on prior statement~");
}

TEST(CommentLines, TrailingCommentMarkIsTheFirstOutsideLiterals) {
  struct Row {
    std::string statement;
    std::size_t mark;
  };
  // Marks are offsets from 0, unlike the positions of the text helpers. In the second row the
  // apostrophe at 9 lies inside the literal, so the mark is the one at 13.
  const std::vector<Row> rows = {
      {"IF X THEN ' c", 10},
      {"PRINT \"it's\" ' c", 13},
      {"PRINT \"a\"; \"'\"", std::string::npos},
      {"PRINT \"open 'x", std::string::npos},  // an unclosed literal runs to the end
      {"X = 1 ' a ' b", 6},
      {"X = 1", std::string::npos},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.statement);
    EXPECT_EQ(FindTrailingCommentMark(row.statement, "'"), row.mark);
  }
}

// The search jumps between quotes and marks: it must find what a walk over
// every character finds, for marks of one and of more characters.
TEST(CommentLines, TrailingCommentMarkSearchAgreesWithAWalkOverEveryCharacter) {
  // The reference: every quote flips the literal state, and the first place outside a literal
  // where the mark begins is the answer. A quote itself is never such a place, which matters for
  // the empty mark: it matches at the first other character outside a literal.
  const auto walk = [](std::string_view statement, std::string_view mark) {
    bool in_literal = false;
    for (std::size_t at = 0; at < statement.size(); ++at) {
      if (statement[at] == '"') {
        in_literal = !in_literal;
      } else if (!in_literal && statement.substr(at).starts_with(mark)) {
        return at;
      }
    }
    return std::string_view::npos;
  };
  std::mt19937 random(15);
  // The apostrophe stands twice so that it is drawn twice as often; quotes, letters of REM and
  // blanks make open literals and broken words common in texts of 0 to 11 characters.
  const std::string alphabet = "\"''REM x";
  for (const std::string_view mark : {"'", "REM", ""}) {
    for (int round = 0; round < 3000; ++round) {
      std::string statement(random() % 12, ' ');
      for (char& c : statement) c = alphabet[random() % alphabet.size()];
      SCOPED_TRACE("[" + std::string(mark) + "] " + statement);
      EXPECT_EQ(FindTrailingCommentMark(statement, mark), walk(statement, mark));
    }
  }
}

// REM counts only as a whole word that starts a statement, in either case and outside literals.
// The false rows each break one of these: REM inside a longer word, in a literal, and as the start
// of a name.
TEST(CommentLines, RemStatementsOwnTheMarkAfterThem) {
  EXPECT_TRUE(HoldsRemStatement("X = 1: REM it"));
  EXPECT_TRUE(HoldsRemStatement("  rem it"));
  EXPECT_TRUE(HoldsRemStatement("REM"));
  EXPECT_FALSE(HoldsRemStatement("PREMIUM = 1 "));
  EXPECT_FALSE(HoldsRemStatement("PRINT \"x: REM y\" "));
  EXPECT_FALSE(HoldsRemStatement("REMARK = 2 "));
}

TEST(CommentLines, CommentsThatWouldBeReadAsControlLinesStay) {
  for (const std::string& comment : std::vector<std::string>{"' approx~", "'# page", "'|gone", "'\\ drop", "'-@", "'+@", "'Page 3",
                                    "'*NOTE: mine", "'$DYNAMIC", "'*- Heading", "' see (x) PAGE 3",
                                    std::string("'\x0C")}) {
    SCOPED_TRACE(comment);
    EXPECT_TRUE(MustStayOnStatement(comment, Texts()));
  }
  // Near misses of the first list: a star without NOTE, a dash without the at sign, a colon in
  // place of the tilde. The bare "'#" is the exception in this list and must stay, as the
  // comparison below expects.
  for (const std::string& comment : std::vector<std::string>{"' check x", "'* starred", "'#", "'- dash", "' ends:"}) {
    SCOPED_TRACE(comment);
    EXPECT_EQ(MustStayOnStatement(comment, Texts()), comment == "'#");
  }
}

// --- trailing comments of block statements -----------------------------------

TEST(MovedComment, ABlockStatementsCommentIsAnnouncedAboveAndWrittenBelow) {
  ProgramHarness run;
  // Yes to the exit question: the end of the run shows the help.
  run.Console().PushPromptKey(Key::Char('Y'));
  const std::vector<std::string> body = Format(run, {"IF X THEN ' check x", "PRINT X", "END IF"}, "/D");
  const std::vector<std::string> expected = {
      LongBorder(Texts()),
      "'Note: The comment on the next stmt was written following it.~",
      "' check x~",
      RemovalBorder(Texts()),  // written only when the listing is echoed
      "  IF X THEN '(1)",
      MovedCommentHeading(Texts()),
      "' check x",
      RemovalBorder(Texts()),
      "    PRINT X",
      "    END IF '(1)",
  };
  // The comparison below takes as many lines as are expected, so a shorter body must stop the test
  // first.
  ASSERT_GE(body.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + static_cast<long>(expected.size())), expected);
  // The help that explains the move is shown at the end of the pass.
  EXPECT_EQ(run.Dialogs(DialogRecord::Kind::HelpScreen).size(), 1u);

  // The next pass drops the whole group but the comment, which now stands
  // below its statement as an ordinary comment line.
  const std::vector<std::string> again = FormatAgain(run, "/D");
  EXPECT_EQ(Trimmed(again), (std::vector<std::string>{"IF X THEN '(1)", "' check x", "PRINT X", "END IF '(1)"}));
  // Compared without trimming: once the notes are gone, a further pass must leave even the
  // indentation unchanged.
  EXPECT_EQ(FormatAgain(run, "/D"), again);
}

TEST(MovedComment, WithoutTheEchoTheNoteBlockHasNoRemovalBorder) {
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, {"DO ' forever", "LOOP"}, "/DN");
  // Indexes 2 to 6 are read below, so seven lines must exist.
  ASSERT_GE(body.size(), 7u);
  EXPECT_EQ(body[2], "' forever~");
  // With the echo on, a removal border would stand here between the announced comment and its
  // statement. The border that closes the group below the statement is written in both cases.
  EXPECT_EQ(body[3], "  DO '{1}");
  EXPECT_EQ(body[4], MovedCommentHeading(Texts()));
  EXPECT_EQ(body[5], "' forever");
  EXPECT_EQ(body[6], RemovalBorder(Texts()));
}

TEST(MovedComment, OldLabelsOfTheFamilyAreDroppedWithoutANote) {
  struct Row {
    std::vector<std::string> source;
    std::vector<std::string> expected;
  };
  // Each block family has its own brackets: round for IF, braces for DO, angle for WHILE, square
  // for SELECT CASE. The old numbers 7, 9, 4 and 3 all become 1, which shows that labels are
  // counted anew and not copied.
  const std::vector<Row> rows = {
      {{"IF X THEN '(7)", "END IF '(7)"}, {"IF X THEN '(1)", "END IF '(1)"}},
      {{"DO '{9}", "IF A THEN EXIT DO '{9}", "LOOP '{9}"}, {"DO '{1}", "IF A THEN EXIT DO '{1}", "LOOP '{1}"}},
      {{"WHILE X '<4>", "WEND '<4>"}, {"WHILE X '<1>", "WEND '<1>"}},
      {{"SELECT CASE X '[3]", "CASE 1 '[3]", "END SELECT '[3]"},
       {"SELECT CASE X '[1]", "CASE 1 '[1]", "END SELECT '[1]"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source.front());
    ProgramHarness run;
    const std::vector<std::string> body = Format(run, row.source, "/D");
    EXPECT_EQ(CountContaining(body, "Note:"), 0);
    EXPECT_EQ(Trimmed(body), row.expected);
  }
}

TEST(MovedComment, ALabelOfAnotherFamilyIsAnOrdinaryComment) {
  ProgramHarness run;
  // Braces belong to DO, so on an IF the text is treated as the author's comment and moved, not
  // dropped as an old label.
  const std::vector<std::string> body = Format(run, {"IF X THEN '{2}", "END IF"}, "/D");
  EXPECT_EQ(CountContaining(body, "'Note: The comment on the next stmt"), 1);
  EXPECT_EQ(CountContaining(body, "'{2}"), 2);  // announced above, written below
}

TEST(MovedComment, CommentsThatStayOnTheirStatement) {
  struct Row {
    const char* name;
    std::vector<std::string> source;
    const char* options;
    std::string code;     // the statement's code and its comment stand
    std::string comment;  // together on one line of the listing
  };
  // The rows cover several reasons to stay: code after a colon on the line, a comment that would
  // read as a control line, a procedure header or end, and REM text. The /U rows also show that
  // REM text and whole comment lines survive the option that strips trailing comments.
  const std::vector<Row> rows = {
      {"select with colon", {"SELECT CASE X: CASE 1 ' one", "END SELECT"}, "/D", "SELECT CASE X: CASE 1", "' one"},
      {"case with colon", {"SELECT CASE X", "CASE 1: PRINT 1 ' one", "END SELECT"}, "/D", "CASE 1: PRINT 1", "' one"},
      {"case with colon, comment in label brackets",
       {"SELECT CASE X", "CASE 1: PRINT 1 '[see below]", "END SELECT"},
       "/D",
       "CASE 1: PRINT 1",
       "'[see below]"},
      {"ends with tilde", {"DO ' approx~", "LOOP"}, "/D", "DO", "' approx~"},
      {"a page request", {"DO '# later", "LOOP"}, "/D", "DO", "'# later"},
      {"procedure header", {"SUB A ' draws it", "END SUB"}, "/D", "SUB A", "' draws it"},
      {"procedure header without /D", {"FUNCTION F ' value", "END FUNCTION"}, "/Z", "FUNCTION F", "' value"},
      {"procedure end", {"SUB A", "END SUB ' done"}, "/D", "END SUB", "' done"},
      {"a REM line", {"REM it's mine", "X = 1"}, "/U", "REM", "it's mine"},
      {"after a REM statement", {"X = 1: REM it's mine"}, "/U", "X = 1:", "REM it's mine"},
      // Only the code is searched for EXIT DO.
      {"EXIT DO in the comment", {"DO", "X = 1 ' then EXIT DO", "LOOP"}, "/D", "X = 1", "' then EXIT DO"},
      // A line that is a comment keeps it, numbered or not.
      {"a numbered comment line", {"10 ' Title", "X = 1"}, "/U", "10", "' Title"},
      {"a numbered REM line", {"20 REM it's mine", "X = 1"}, "/U", "20", "REM it's mine"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramHarness run;
    // Code and comment must share one line. Asking for exactly one such line catches both a
    // comment that was lost or moved and one that was written twice.
    auto together = [&row](const std::vector<std::string>& body) {
      int count = 0;
      for (const std::string& line : body) count += Contains(line, row.code) && Contains(line, row.comment) ? 1 : 0;
      return count;
    };
    const std::vector<std::string> body = Format(run, row.source, row.options);
    EXPECT_EQ(CountContaining(body, "Note: The comment"), 0);
    EXPECT_EQ(together(body), 1) << ::testing::PrintToString(body);
    // Nothing is lost on the next pass either.
    EXPECT_EQ(together(FormatAgain(run, row.options)), 1);
  }
}

TEST(MovedComment, NoLabelStandsInsideARemCommentOrOnCommentedCode) {
  ProgramHarness run;
  const std::vector<std::string> body =
      Trimmed(Format(run, {"DO REM forever", "X = 1 ' then EXIT DO", "LOOP"}, "/D"));
  // A label would follow the statement as a blank and an apostrophe, so the searched texts end
  // with that apostrophe. In the second line EXIT DO is comment text and must get no label either.
  EXPECT_EQ(CountContaining(body, "DO REM forever '"), 0) << ::testing::PrintToString(body);
  EXPECT_EQ(CountContaining(body, "EXIT DO '"), 0) << ::testing::PrintToString(body);
}

TEST(MovedComment, ExitDoInAnyStatementMakesRoomForItsLabel) {
  ProgramHarness run;
  // The IF here opens no block; it is the EXIT DO inside it that gets the DO label and pushes the
  // comment off the line.
  const std::vector<std::string> body = Format(run, {"DO", "IF A THEN EXIT DO ' leave", "LOOP"}, "/D");
  EXPECT_EQ(CountContaining(body, "'Note: The comment on the next stmt"), 1);
  EXPECT_EQ(CountContaining(body, "IF A THEN EXIT DO '{1}"), 1);
  const std::vector<std::string> again = Trimmed(FormatAgain(run, "/D"));
  // On the second pass the comment stays below its statement, and the loop's three lines carry the
  // same number.
  EXPECT_EQ(again, (std::vector<std::string>{"DO '{1}", "IF A THEN EXIT DO '{1}", "' leave", "LOOP '{1}"}));
}

TEST(MovedComment, TheUndocumentOptionTakesTrailingCommentsOff) {
  ProgramHarness run;
  const std::vector<std::string> body =
      Trimmed(Format(run, {"X = 1 ' one", "PRINT \"it's\" ' quoted", "SUB A ' gone", "END SUB"}, "/U"));
  // The apostrophe inside the literal stays. The comment on the SUB line goes too, although under
  // /D a procedure header keeps its comment.
  EXPECT_EQ(body, (std::vector<std::string>{"X = 1", "PRINT \"it's\"", "SUB A", "END SUB"}));
}

// --- comment lines between procedures ----------------------------------------

TEST(GapComments, CommentsBetweenProceduresMoveIntoTheNextOne) {
  ProgramHarness run;
  const std::vector<std::string> body =
      Format(run, {"SUB A", "PRINT 1", "END SUB", "' about B", "   ' and more", "SUB B", "PRINT 2", "END SUB"}, "/Z");
  const std::vector<std::string> expected = {
      "SUB A",
      "  PRINT 1",
      "  END SUB",
      "",
      "SUB B",
      "'*NOTE: These comments where found after the last and before this procedure.",
      "' about B",
      // Held as it was read: its indentation by blanks stays.
      "   ' and more",
      "'*NOTE: These NOTE comments can be removed with * (asterisk) option.",
      "  PRINT 2",
      "  END SUB",
      "",
  };
  // Only the end of the body is compared, so whatever the program writes before the first
  // procedure does not matter.
  EXPECT_EQ(std::vector<std::string>(body.begin() + (body.size() - expected.size()), body.end()), expected);

  // The moved lines and their notes are ordinary comments of B from now on.
  const std::vector<std::string> again = FormatAgain(run, "/Z");
  EXPECT_EQ(CountContaining(again, "' about B"), 1);
  EXPECT_EQ(CountContaining(again, "*NOTE: These comments"), 1);
  // The notes already stand inside B, so a further pass must not wrap the comments in a second
  // pair.
  EXPECT_EQ(FormatAgain(run, "/Z"), again);
  // The "*" option removes the notes, and only them.
  const std::vector<std::string> cleaned = Trimmed(FormatAgain(run, "/Z*"));
  EXPECT_EQ(CountContaining(cleaned, "*NOTE"), 0);
  EXPECT_EQ(CountContaining(cleaned, "' about B"), 1);
  EXPECT_EQ(CountContaining(cleaned, "' and more"), 1);
}

TEST(GapComments, CommentsAfterTheLastProcedureStayInTheirListing) {
  ProgramHarness run;
  const std::vector<std::string> body =
      Format(run, {"SUB A", "END SUB", "' the end", "' really"}, "/D6");
  // No procedure follows that could take the comments, so they stay ahead of the closing page line
  // and the banner.
  const std::vector<std::string> tail(body.end() - 5, body.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"' the end", "' really", "", "'(Last Page)~",
                                            "'*" + Texts().BannerText + "~"}))
      << ::testing::PrintToString(body);
  // The closing lines must be replaced on the second pass, not added again below the old ones.
  EXPECT_EQ(FormatAgain(run, "/D6"), body);
}

TEST(GapComments, AGapHoldsAHundredLinesAndLeavesTheRestInPlace) {
  std::vector<std::string> source = {"SUB A", "END SUB"};
  // Three lines more than the gap holds, numbered so that the order can be checked afterwards.
  for (int i = 1; i <= 103; ++i) source.push_back("' gap " + std::to_string(i));
  source.insert(source.end(), {"SUB B", "X = 1", "END SUB"});
  ProgramHarness run;
  const std::vector<std::string> body = Trimmed(Format(run, source, "/Z"));
  std::vector<std::string> gaps;
  for (const std::string& line : body)
    if (line.starts_with("' gap ") || line.starts_with("SUB")) gaps.push_back(line);
  // 103 comments and the two SUB lines. END SUB does not start with SUB and is filtered out.
  ASSERT_EQ(gaps.size(), 105u);
  // 101 to 103 stand where they stood; 1 to 100 follow SUB B.
  EXPECT_EQ(gaps[0], "SUB A");
  EXPECT_EQ(gaps[1], "' gap 101");
  EXPECT_EQ(gaps[3], "' gap 103");
  EXPECT_EQ(gaps[4], "SUB B");
  EXPECT_EQ(gaps[5], "' gap 1");
  EXPECT_EQ(gaps[104], "' gap 100");
}

TEST(GapComments, ABatchNeverCarriesCommentsIntoTheNextFile) {
  ProgramHarness run;
  run.WriteFile("A.BAS", Source({"SUB A", "END SUB", "' end of A"}));
  run.WriteFile("B.BAS", Source({"' top of B", "X = 1", "SUB B", "PRINT 2", "END SUB"}));
  // Both files are formatted in one run of the program, so comments still held at the end of A
  // would show up in B.
  run.WriteFile("LIST.BAT", Source({"QORBASIC A.BAS 2 /Z", "QORBASIC B.BAS 2 /Z"}));
  run.Run("LIST.BAT");
  const std::vector<std::string> a = Trimmed(Body(run.FormattedListing("A.BAS")));
  const std::vector<std::string> b = Trimmed(Body(run.FormattedListing("B.BAS")));
  // Stops here when B was not formatted, because front() on an empty vector is undefined.
  ASSERT_FALSE(b.empty()) << "the batch did not format B.BAS";
  EXPECT_EQ(CountContaining(a, "' end of A"), 1);
  EXPECT_EQ(CountContaining(b, "' end of A"), 0);
  // B's own leading comment is not taken for a gap of A's.
  EXPECT_EQ(b.front(), "' top of B");
  EXPECT_EQ(CountContaining(b, "*NOTE: These comments"), 0);
}

// --- notes before a statement -------------------------------------------------

TEST(MainlineNotes, TheEndOfTheMainModuleIsMarkedAtTheFirstProcedure) {
  struct Row {
    const char* name;
    std::vector<std::string> source;
    int blank_lines_before_sub;
    bool notes;
  };
  // Only the first row has both code and a later comment before the procedure, and it alone gets
  // notes. Code directly before SUB gets the separating blank line without notes; declarations
  // alone, or an explicit END, get neither.
  const std::vector<Row> rows = {
      {"code, then a comment", {"X = 1", "' about A", "SUB A", "END SUB"}, 1, true},
      {"code last", {"' about it", "X = 1", "SUB A", "END SUB"}, 1, false},
      {"declarations last", {"DIM A(3)", "' about A", "SUB A", "END SUB"}, 0, false},
      {"after END", {"X = 1", "END", "SUB A", "END SUB"}, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramHarness run;
    const std::vector<std::string> body = Format(run, row.source, "/Z");
    std::size_t sub = 0;
    while (sub < body.size() && body[sub] != "SUB A") ++sub;
    // Without this check a listing that lacks the SUB line would be counted to its end and fail
    // with a misleading number of blanks.
    ASSERT_LT(sub, body.size());
    const int notes = CountContaining(body, "*NOTE: The end of the mainline module is assumed") +
                      CountContaining(body, "*NOTE: Comments prior to this procedure may belong");
    // The two notes come as a pair, so the sum is 2 or 0.
    EXPECT_EQ(notes, row.notes ? 2 : 0);
    int blanks = 0;
    for (std::size_t i = 0; i < sub; ++i) blanks += body[i].empty() ? 1 : 0;
    EXPECT_EQ(blanks, row.blank_lines_before_sub);
    // The notes and the blank line must be recognised on the next pass, or they would double.
    EXPECT_EQ(FormatAgain(run, "/Z"), body);
  }
}

TEST(QuestionableColon, ALineEndingInAnEmptyStatementIsCopiedIntoANote) {
  ProgramHarness run;
  const std::vector<std::string> body = Format(run, {"X = 1: Y = 2:", "PRINT X"}, "/Z");
  ASSERT_GE(body.size(), 5u);
  EXPECT_EQ(body[0], LongBorder(Texts()));
  EXPECT_EQ(body[1], "'Questionable line follows (due to terminal colon)~");
  EXPECT_EQ(body[2], "'X = 1: Y = 2:~");
  EXPECT_EQ(body[3], RemovalBorder(Texts()));
  // One copy is the note, the other the statement itself, which stays in the listing.
  EXPECT_EQ(CountContaining(body, "X = 1: Y = 2:"), 2);
  // Made again, not piled up.
  EXPECT_EQ(FormatAgain(run, "/Z"), body);
}

TEST(ColonComments, TheColonOptionAsksBeforeDroppingAComment) {
  struct Row {
    const char* name;
    std::string line;
    std::string keys;
    bool kept;
    int bells;
  };
  // The key script and the bell count show whether a question was asked. In the second row x is
  // refused with one bell and n then keeps the line; in the third the keys run out and the line
  // stays. The old page line goes without any key, and the last row stays although Y is waiting,
  // because its colon is not at the end.
  const std::vector<Row> rows = {
      {"yes", "' remove me:", "Y", false, 0},
      {"no after a wrong key", "' keep me:", "xn", true, 1},
      {"no answer", "' keep me too:", "", true, 0},
      {"a page line of old", "' (Draw) PAGE 3:", "", false, 0},
      {"not at the end", "' a: b", "Y", true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramHarness run;
    // Keys are queued one by one before the run, so they answer the prompts in the order of the
    // string.
    for (char key : row.keys) run.Console().PushPromptKey(Key::Char(static_cast<unsigned char>(key)));
    const std::vector<std::string> body = Trimmed(Format(run, {"X = 1", row.line, "Y = 2"}, "/Z:"));
    EXPECT_EQ(CountContaining(body, Trim(row.line)), row.kept ? 1 : 0) << ::testing::PrintToString(body);
    EXPECT_EQ(run.Console().BellCount(), row.bells);
  }
}

}  // namespace
}  // namespace qor
