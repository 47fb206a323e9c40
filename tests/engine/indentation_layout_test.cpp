// Layout of statements by level, columns and style: the cases a reader of a
// listing checks first. Whole programs in every style are listing cases
// (tests/listings).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine_harness.h"
#include "engine/indentation.h"
#include "engine/long_statement_split.h"
#include "support/listing_case.h"

namespace qor::testing {
namespace {

using Listing = std::vector<std::string>;

// Formats, compares, and checks that the result formats to itself.
void ExpectLayout(const Listing& source, const LayoutOptions& options, const Listing& expected) {
  const Listing once = FormatListing(source, options);
  EXPECT_EQ(Joined(once), Joined(expected));
  EXPECT_EQ(Joined(FormatListing(once, options)), Joined(once)) << "not stable when formatted again";
}

LayoutOptions Options(int columns, int style = 0) {
  LayoutOptions options;
  options.columns = columns;
  options.style = style;
  return options;
}

TEST(IndentationLayoutTest, TheCodePartIsKeptForEveryClassTheLongStatementSplitMayCut) {
  // A long statement without literals, colons or comments, which the split
  // takes whenever its class lets it.
  ClassifiedStatement statement;
  statement.StatementText = "  " + std::string(kLineLimit * 3, 'X');
  for (int number = -1; number <= 100; ++number) {
    statement.StatementClass = static_cast<StatementClassCode>(number);
    if (KeepsCodePartForTheSplit(statement.StatementClass)) continue;
    EXPECT_FALSE(IsSplitCandidate(statement, "'")) << number;
  }
}

TEST(IndentationLayoutTest, MainModuleIfBlockTenvikAndClassic) {
  const Listing source = {"IF A THEN", "B = 1", "ELSE", "B = 2", "END IF"};
  ExpectLayout(source, Options(4, 0),
               {"    IF A THEN", "        B = 1", "        ELSE", "        B = 2", "        END IF"});
  ExpectLayout(source, Options(4, 1), {"    IF A THEN", "        B = 1", "    ELSE", "        B = 2", "    END IF"});
}

TEST(IndentationLayoutTest, SelectInALaterProcedure) {
  const Listing source = {"SUB A", "END SUB", "SUB B", "X = 1",      "SELECT CASE X", "CASE 1",
                          "Y = 1", "CASE ELSE", "Y = 2", "END SELECT", "END SUB"};
  const Listing head = {"SUB A", "  END SUB", "", "SUB B", "  X = 1", "", "  SELECT CASE X", "",
                        "    CASE 1", "      Y = 1", "", "    CASE ELSE", "      Y = 2", ""};
  Listing tenvik = head;
  tenvik.insert(tenvik.end(), {"    END SELECT", "  END SUB", ""});
  Listing classic = head;
  classic.insert(classic.end(), {"  END SELECT", "  END SUB", ""});
  ExpectLayout(source, Options(2, 0), tenvik);
  ExpectLayout(source, Options(2, 1), classic);
}

TEST(IndentationLayoutTest, EveryProcedureBodyStandsAtTheSameColumn) {
  // The main module's extra unit ends at the first procedure header.
  const Listing source = {"X = 1", "SUB A", "Y = 1", "END SUB", "SUB B", "Y = 2", "END SUB"};
  ExpectLayout(source, Options(3),
               {"   X = 1", "SUB A", "   Y = 1", "   END SUB", "", "SUB B", "   Y = 2", "   END SUB", ""});
}

TEST(IndentationLayoutTest, NoIndentationLeavesEverythingFlushLeftButTheCommentGrid) {
  const Listing source = {"SELECT CASE X", "CASE 1", "FOR I = 1 TO 2 ' loop", "NEXT", "END SELECT"};
  ExpectLayout(source, Options(0),
               {"", "SELECT CASE X", "", "CASE 1", "FOR I = 1 TO 2  ' loop", "NEXT", "", "END SELECT"});
}

TEST(IndentationLayoutTest, TrailingCommentsStartOnTheFourColumnGrid) {
  // With the main-module unit of one column the code is one longer than it
  // is written: lengths 5 to 8 give 3, 2, 1 and 4 blanks.
  ExpectLayout({"A = 1 ' a", "A = 12 ' b", "AB = 12 ' c", "ABC = 12 ' d"}, Options(1),
               {" A = 1  ' a", " A = 12 ' b", " AB = 12    ' c", " ABC = 12   ' d"});
  // A comment line stands at its indentation, off the grid.
  ExpectLayout({"FOR I = 1 TO 2", "' note", "NEXT"}, Options(1), {" FOR I = 1 TO 2", "  ' note", "  NEXT"});
}

TEST(IndentationLayoutTest, LabelLinesStandFlushLeftUnderABorder) {
  const Listing source = {"IF A THEN", "Done:", "B = 1", "END IF"};
  ExpectLayout(source, Options(2), {"  IF A THEN", "", "'---~", "Done:", "    B = 1", "    END IF"});
  LayoutOptions minimize = Options(2);
  minimize.minimize = true;
  ExpectLayout(source, minimize, {"  IF A THEN", "Done:", "    B = 1", "    END IF"});
}

TEST(IndentationLayoutTest, AColonThatEndsAKeywordStatementGoes) {
  // The statement loses its colon and is read as the next pass reads it:
  // no label extra for CLOSE, a block IF for "IF A THEN:".
  const Listing source = {"SUB A", "CLOSE #1:", "IF A THEN:", "B = 1", "END IF", "END SUB"};
  const std::string note = "'*NOTE: Terminal colon removed from the next statement.";
  const Listing once = FormatListing(source, Options(2));
  EXPECT_EQ(Joined(once),
            Joined({"SUB A", note, "  CLOSE #1", note, "  IF A THEN", "    B = 1", "    END IF", "  END SUB", ""}));
  // The notes are ordinary comments on the next pass, indented like any.
  const Listing twice = FormatListing(once, Options(2));
  EXPECT_EQ(Joined(twice), Joined({"SUB A", "  " + note, "  CLOSE #1", "  " + note, "  IF A THEN", "    B = 1",
                                   "    END IF", "  END SUB", ""}));
  EXPECT_EQ(Joined(FormatListing(twice, Options(2))), Joined(twice));
}

TEST(IndentationLayoutTest, NumberedLinesAndContinuationLines) {
  ExpectLayout({"FOR I = 1 TO 2", "10 PRINT I", "20  NEXT I"}, Options(2),
               {"  FOR I = 1 TO 2", "10    PRINT I", "20    NEXT I"});
  // The line after a continued line gets two blanks more; its leading
  // number is not a line number, but like any line that begins with a
  // digit it gets no block indentation.
  ExpectLayout({"CALL Show(1, _", "b)", "X = 1"}, Options(2), {"  CALL Show(1, _", "    b)", "  X = 1"});
  ExpectLayout({"DATA 1, _", "100 X"}, Options(1), {" DATA 1, _", "  100 X"});
}

TEST(IndentationLayoutTest, AsFoundKeepsTheSourceIndentation) {
  const Listing source = {"FOR I = 1 TO 2", "      PRINT I", "\tPRINT \"tab\"", "PRINT \"column one\"", "NEXT"};
  ExpectLayout(source, Options(2, 4),
               {"  FOR I = 1 TO 2", "      PRINT I", "    PRINT \"tab\"", "    PRINT \"column one\"", "    NEXT"});
}

TEST(IndentationLayoutTest, HeadingBoxesAreFilledToTheWidthOfTheirTop) {
  ExpectLayout({"X = 1", "'*- Report -----------*", "'*- Totals", "'*- -----", "Y = 2"}, Options(2),
               {"  X = 1", "", "'*- Report -----------*", "'*- Totals            *", "'*- ------------------*",
                "  Y = 2"});
  // Heading comments stand flush left; other comments are indented.
  ExpectLayout({"FOR I = 1 TO 2", "'-- section", "'*- lower case", "'*- Upper case", "' plain", "NEXT"},
               Options(2),
               {"  FOR I = 1 TO 2", "'-- section", "", "'*- lower case", "'*- Upper case", "    ' plain",
                "    NEXT"});
}

TEST(IndentationLayoutTest, BlockLabelsNumberMatchingLines) {
  LayoutOptions options = Options(2);
  options.document = true;
  const std::string long_line = "PRINT \"" + std::string(60, 'x') + "\"";
  const Listing once = FormatListing({"DO", "LOOP", "DO", "IF A THEN", "EXIT DO", "ELSE", "IF B THEN EXIT DO",
                                      "END IF", "IF C THEN " + long_line + ": X = 1: Y = 2: Z = 3 THEN", "END IF",
                                      "LOOP UNTIL X"},
                                     options);
  EXPECT_EQ(Joined(once), Joined({"  DO '{1}", "    LOOP '{1}", "  DO '{2}", "    IF A THEN '(1)",
                                  "      EXIT DO '{2}", "      ELSE '(1)", "      IF B THEN EXIT DO '{2}",
                                  "      END IF '(1)",
                                  "    IF C THEN " + long_line + ": X = 1: Y = 2: Z = 3 THEN",
                                  "      END IF '(2)", "    LOOP UNTIL X '{2}"}));
}

TEST(IndentationLayoutTest, BlankSourceLinesDisappear) {
  ExpectLayout({"X = 1", "", "   ", "\t", "Y = 2"}, Options(1), {" X = 1", " Y = 2"});
}

TEST(IndentationLayoutTest, VarnholtAndBriefLayOutAsTenvik) {
  const Listing source =
      Lines(ReadBytes(std::filesystem::path(QOR_LISTINGS_DIR) / "engine_tenvik_2" / "SHAPES.BAS"));
  ASSERT_FALSE(source.empty());
  for (int columns = 0; columns <= 4; ++columns) {
    SCOPED_TRACE(columns);
    const Listing expected = FormatListing(source, Options(columns));
    for (int style : {2, 3}) {
      EXPECT_EQ(Joined(FormatListing(source, Options(columns, style))), Joined(expected)) << "style " << style;
    }
  }
}

}  // namespace
}  // namespace qor::testing
