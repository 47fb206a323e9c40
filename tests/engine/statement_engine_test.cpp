// What the engine hands to the subsystems that document and check a
// statement, and when; and what it does with their answers.
#include "engine/statement_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_harness.h"
#include "engine/statement_class.h"

namespace qor::testing {
namespace {

using Listing = std::vector<std::string>;

// Writes all calls into one list, so that a test can compare their order across different seams as
// well as their arguments. Apart from ListIncludedModule, whose answer a test can set, the
// overrides give nothing back to the engine.
class RecordingSeams : public NoEngineSeams {
 public:
  std::vector<std::string> calls;
  bool list_includes = false;

  void QuestionableColonNote(const std::string& statement) override { calls.push_back("note " + statement); }
  void OpenBlock(StatementClassCode c) override { calls.push_back("open " + std::to_string(ClassNumber(c))); }
  void CheckBlock(StatementClassCode c, std::string_view s) override {
    calls.push_back("check " + std::to_string(ClassNumber(c)) + " " + std::string(s));
  }
  void CloseBlock(StatementClassCode c, std::string_view s) override {
    calls.push_back("close " + std::to_string(ClassNumber(c)) + " " + std::string(s));
  }
  void RestartNesting() override { calls.push_back("restart"); }
  void CheckProcedureLevel(int level) override { calls.push_back("level " + std::to_string(level)); }
  void ConstraintWarning(Constraint constraint) override {
    calls.push_back("warning " + std::string(ConstraintText(constraint)));
  }
  void PageBreak(PageKind kind) override { calls.push_back("page " + std::string(PageKindName(kind))); }
  // The statement could be changed through the reference, but it is just recorded, so the comment
  // stays on the line.
  void TakeTrailingComment(ClassifiedStatement& s) override { calls.push_back("take " + s.StatementText); }
  bool ListIncludedModule(const std::string& m) override {
    calls.push_back("include " + m);
    return list_includes;
  }
};

// Formats the source with a fresh harness and returns the calls alone; the listing is dropped.
// Tests that need both, or that change settings first, build their own harness.
std::vector<std::string> Calls(const Listing& source, LayoutOptions options = {}) {
  RecordingSeams seams;
  EngineHarness harness(options, &seams);
  harness.Format(source);
  return seams.calls;
}

using Calls_ = std::vector<std::string>;

// Fourteen statements give thirteen calls: the last FOR ends in NEXT on its own line and therefore
// opens no block. "END IF:" arrives without its colon, because the engine removes it before the
// analysis sees the text.
TEST(StatementEngineTest, TheNestingAnalysisSeesEveryBlockStatement) {
  EXPECT_EQ(Calls({"IF a THEN", "ELSE", "END IF:", "SELECT CASE x", "CASE 1", "CASE ELSE", "END SELECT",
                   "DO", "LOOP", "FOR i = 1 TO 2", "NEXT", "WHILE w", "WEND", "FOR j = 1 TO 2: NEXT"}),
            (Calls_{"open 10", "check 2 ELSE", "close 23 END IF", "open 9", "check 4 CASE 1",
                    "check 43 CASE ELSE", "close 22 END SELECT", "open 8", "close 14 LOOP", "open 7",
                    "close 13 NEXT", "open 18", "close 19 WEND"}));
}

// "SUB a" restarts the analysis at level 0 and asks for a page. "SUB b" stands inside the open IF,
// so it is checked at level 2 and gets neither; the IF stays on the stack, and the later END IF
// still closes it.
TEST(StatementEngineTest, ProcedureHeadersRestartTheAnalysisAndHaveTheirLevelChecked) {
  EXPECT_EQ(Calls({"SUB a", "IF x THEN", "STATIC SUB b", "END IF", "END SUB"}),
            (Calls_{"restart", "level 0", "page auto", "take SUB a", "open 10", "level 2", "take STATIC SUB b",
                    "close 23 END IF"}));
  // A header met inside an open block: the body after it gets the label
  // extra unit, the header itself stands flush left.
  EXPECT_EQ(Joined(FormatListing({"SUB a", "IF x THEN", "SUB b", "y = 1"}, LayoutOptions{})),
            Joined({"SUB a", "  IF x THEN", "SUB b", "    y = 1"}));
}

// The number 100 and both blanks after it are cut from the quoted text. "Z = 1:" holds a single
// statement and the last line is a comment, so neither is noted.
TEST(StatementEngineTest, AQuestionableLineIsQuotedWithoutItsLineNumber) {
  EXPECT_EQ(Calls({"100  X = 1: Y = 2:", "Z = 1:", "'* a: b:"}), (Calls_{"note X = 1: Y = 2:"}));
}

TEST(StatementEngineTest, ConstraintWarnings) {
  LayoutOptions documented;
  documented.document = true;
  // "NEXT i" on the line does not make this a one-line FOR, so a block is opened first and the
  // warning follows. The NEXT on the second line then closes that block.
  EXPECT_EQ(Calls({"FOR i = 1 TO 2: NEXT i", "NEXT"}), (Calls_{"open 7", "warning FOR/NEXT", "close 13 NEXT"}));
  // The code is read in upper case; a comment is no part of it.
  EXPECT_EQ(Calls({"FOR i = 1 TO 2: next i", "NEXT"}), (Calls_{"open 7", "warning FOR/NEXT", "close 13 NEXT"}));
  EXPECT_EQ(Calls({"FOR i = 1 TO 2 ' until NEXT", "NEXT"}), (Calls_{"open 7", "close 13 NEXT"}));
  // The CASE warning depends on the document option: without it the same source gives just the
  // nesting calls. With it, the warning is searched for anywhere in the list, since its place is
  // not part of the rule.
  EXPECT_EQ(Calls({"SELECT CASE x", "CASE 1: EXIT DO", "END SELECT"}),
            (Calls_{"open 9", "check 4 CASE 1: EXIT DO", "close 22 END SELECT"}));
  const Calls_ calls = Calls({"SELECT CASE x", "CASE 1: EXIT DO", "END SELECT"}, documented);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "warning CASE/EXIT DO"), calls.end());
}

// Inside the form, "Caption" causes no call. The page is asked for when the first statement after
// the closing End arrives, and PageNumber is still 0 at the end of the pass.
TEST(StatementEngineTest, TheFirstStatementAfterAFormDescriptionStartsAPage) {
  RecordingSeams seams;
  EngineHarness harness(LayoutOptions{}, &seams);
  harness.Format({"Begin Form F", "Caption = \"x\"", "End", "DECLARE SUB Main ()"});
  EXPECT_EQ(seams.calls, (Calls_{"open 40", "close 41 End", "page new"}));
  EXPECT_EQ(harness.pass.PageNumber, 0);
}

// The recorded text already carries its two blanks of indentation and still has its comment, so
// the seam is called after the line is laid out and before the comment is removed. Without this
// option, procedure headers are offered too, as the test of the headers shows.
TEST(StatementEngineTest, TrailingCommentsAreTakenUnderUndocumentFromCodeLinesOnly) {
  LayoutOptions undocument;
  undocument.undocument = true;
  EXPECT_EQ(Calls({"X = 1 ' one", "' a comment line", "Y = 2"}, undocument), (Calls_{"take   X = 1 ' one", "take   Y = 2"}));
}

// The seam's answer decides what is printed: true drops the metacommand from the listing, false
// keeps it and moves it flush left. In both cases the seam gets the text without its leading
// blanks, as the second call after "open 10".
TEST(StatementEngineTest, AListedIncludeReplacesItsMetacommand) {
  for (bool listed : {false, true}) {
    SCOPED_TRACE(listed);
    RecordingSeams seams;
    seams.list_includes = listed;
    EngineHarness harness(LayoutOptions{}, &seams);
    harness.settings.IncludeListingOption = true;
    const Listing out = harness.Format({"IF a THEN", "   '$INCLUDE: 'x.bi'", "END IF"});
    EXPECT_EQ(seams.calls[1], "include '$INCLUDE: 'x.bi'");
    EXPECT_EQ(Joined(out), listed ? Joined({"  IF a THEN", "    END IF"})
                                  : Joined({"  IF a THEN", "'$INCLUDE: 'x.bi'", "    END IF"}));
  }
}

TEST(StatementEngineTest, AVeryLongLineLosesNoCharacter) {
  std::string code = "PRINT \"";
  for (int i = 0; i < 100000; ++i) code += static_cast<char>('a' + i % 26);
  code += "\"";
  const std::string comment = "' and a comment";
  const Listing out = FormatListing({"IF x THEN", code + "   " + comment, "END IF"}, LayoutOptions{});
  ASSERT_EQ(out.size(), 3U);
  const std::string expected = "    " + code;
  EXPECT_EQ(out[1].substr(0, expected.size()), expected);
  EXPECT_TRUE(out[1].ends_with(" " + comment));
  // The comment starts at a multiple of four. Four blanks and 100008 characters of code end at
  // 100012, which is itself a multiple, but one blank is required, so 100016 is the earliest
  // start. The three blanks of the source are thus not simply copied.
  EXPECT_EQ(out[1].size() % 4, comment.size() % 4);
}

// The first pass ends with a DO and a procedure still open. The second, on the same harness,
// starts again at the outer indentation, yet its DO is numbered 2 because the counter in the run
// state was not reset.
TEST(StatementEngineTest, EngineValuesAtTheStartOfAPassAndWhatOutlivesIt) {
  LayoutOptions documented;
  documented.document = true;
  EngineHarness harness(documented);
  harness.Format({"DO", "SUB a", "x = 1"});
  // The label counters go on from file to file; the level does not.
  const Listing second = harness.Format({"DO", "LOOP"});
  EXPECT_EQ(Joined(second), Joined({"  DO '{2}", "    LOOP '{2}"}));
  EXPECT_EQ(harness.run.BlockCounters[1], 2);
  EXPECT_EQ(harness.run.MainModuleOpen, 0);
}

}  // namespace
}  // namespace qor::testing
