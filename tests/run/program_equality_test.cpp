// The safety net's comparison: what a formatter may change is not a
// difference, and a change to the program is found at its first line.
#include "run/program_equality.h"

#include <gtest/gtest.h>

#include "platform/dos_files.h"
#include "platform/scratch_directory.h"

namespace qor {
namespace {

// A source and a listing that must count as the same program; the text in what appears only when
// the row fails.
struct SameProgram {
  const char* what;
  const char* source;
  const char* listing;
  // Passed on to the comparison; when true, letter case outside literals is no difference.
  bool lowered = false;
};

// Some rows combine several rules. In the cut literal, the apostrophe of it's must not start a
// comment, and the two pieces must join to "it's, here" although the blanks around the cut differ.
// In the Ctrl-Z row, the text after the mark does not belong to the program.
TEST(ProgramEquality, WhatTheFormatterMayChangeIsNoDifference) {
  const SameProgram rows[] = {
      {"indentation, blanks and tabs", "IF A THEN\r\nPRINT  A\r\nEND IF\r\n", "  IF A THEN\r\n\tPRINT A\r\n  END IF\r\n"},
      {"line ends and Ctrl-Z", "PRINT 1\nPRINT 2\x1A junk", "PRINT 1\r\nPRINT 2\r\n"},
      {"comments moved, added, dropped", "DO ' loop\r\nX = 1 ' one\r\nLOOP\r\n",
       "'--~\r\n' loop~\r\nDO '{1}\r\n'--- Following comment~\r\n' loop\r\nX = 1\r\nLOOP '{1}\r\n"},
      {"REM remarks", "REM top\r\nX = 1: REM why\r\nY = 2 REM mid\r\n", "X = 1\r\nY = 2\r\nrem new\r\n"},
      {"a remark mark right after REM", "10 REM'note\r\n", "10 REM   'note\r\n"},
      {"a terminal colon and empty statements", "CLOSE #1:\r\nX = 1:: Y = 2:\r\n:\r\n",
       "CLOSE #1\r\n'*NOTE: Terminal colon removed~\r\nX = 1: Y = 2\r\n"},
      {"a statement cut into pieces", "DECLARE SUB S (a AS INTEGER, b AS LONG)\r\n",
       "DECLARE SUB S (a AS INTEGER,  _\r\n      b AS LONG)\r\n"},
      {"a cut inside a literal", "CALL S(\"it's, here\", 1)\r\n", "CALL S(\"it's,  _\r\n  here\", 1)\r\n"},
      {"a comment moved off a piece", "X = A + _ ' why\r\nB\r\n", "X = A + _\r\n' why\r\nB\r\n"},
      {"line numbers in their field", "10 PRINT 1\r\n0020 GOTO 10\r\n", "    10 PRINT 1\r\n  0020 GOTO 10\r\n"},
      {"lowered outside literals", "PRINT \"Big\"; X\r\n", "print \"Big\"; x\r\n", true},
      {"comment lines only", "' one\r\n' two\r\n", ""},
  };
  for (const SameProgram& row : rows) {
    const std::optional<CodeDifference> difference = CompareProgramTexts(row.source, row.listing, row.lowered);
    // The streamed part is evaluated only when the check fails, which is when difference holds a
    // value, so the dereference is valid there.
    EXPECT_FALSE(difference) << row.what << ": source line " << difference->source_line << ", listing line "
                             << difference->listing_line;
  }
}

struct ChangedProgram {
  const char* what;
  const char* source;
  const char* listing;
  long source_line;  // 0: the source had ended
  long listing_line;  // 0: the listing had ended
  bool lowered = false;
};

TEST(ProgramEquality, AChangedProgramIsFoundAtItsFirstLine) {
  const ChangedProgram rows[] = {
      {"a changed token", "A = 1\r\nB = 2\r\nC = 3\r\n", "A = 1\r\nB = 3\r\nC = 3\r\n", 2, 2},
      {"a lost line", "A = 1\r\nB = 2\r\nC = 3\r\n", "'~\r\nA = 1\r\nC = 3\r\n", 2, 3},
      {"a line made a comment", "X = 1\r\n", "' X = 1\r\n", 1, 0},
      {"a lost last line", "A = 1\r\nB = 2\r\n", "A = 1\r\n", 2, 0},
      {"an added line", "A = 1\r\n", "A = 1\r\nB = 2\r\n", 0, 2},
      {"two statements joined", "A = 1\r\nB = 2\r\n", "A = 1 B = 2\r\n", 1, 1},
      {"a changed literal", "PRINT \"Hello\"\r\n", "PRINT \"hello\"\r\n", 1, 1, true},
      {"letter case without /L", "PRINT X\r\n", "PRINT x\r\n", 1, 1},
      {"a trailing comment eaten by an open literal", "PRINT \"a\r\n", "PRINT \"a '(1)\r\n", 1, 1},
      {"code after a REM-like word", "PREM = 1\r\n", "P\r\n", 1, 1},
  };
  for (const ChangedProgram& row : rows) {
    const std::optional<CodeDifference> difference = CompareProgramTexts(row.source, row.listing, row.lowered);
    // The checks below dereference the result, so a row without a difference ends the whole test
    // here instead of going on to the next row.
    ASSERT_TRUE(difference) << row.what;
    EXPECT_EQ(difference->source_line, row.source_line) << row.what;
    EXPECT_EQ(difference->listing_line, row.listing_line) << row.what;
  }
}

TEST(ProgramEquality, NamesTheLinesAndReadsBothFilesOnce) {
  testing::ScratchDirectory directory;
  std::string source;
  // This extra comment line shifts the listing by one, so statement n of the source stands on
  // listing line n + 1.
  std::string listing = "'header~\r\n";
  for (int i = 1; i <= 5000; ++i) {
    source += "X" + std::to_string(i) + " = " + std::to_string(i) + "\r\n";
    // Only statement 4000 is altered, to X4000 = 0. The indentation differs on each line and must
    // not be reported before it.
    listing += "  X" + std::to_string(i) + " = " + std::to_string(i == 4000 ? 0 : i) + "\r\n";
  }
  directory.Write("S.BAS", source);
  directory.Write("S.@$@", listing);
  DosFiles files(directory.Path(), directory.Path());
  const ListingCheck check = CheckListingHoldsProgram(files, "S.BAS", "S.@$@", false);
  ASSERT_TRUE(check.difference);
  EXPECT_EQ(check.difference->source_line, 4000);
  EXPECT_EQ(check.difference->source_text, "X4000 = 4000");
  EXPECT_EQ(check.difference->listing_line, 4001);
  // The text is reported as it stands in the file, with its indentation but without the line end.
  EXPECT_EQ(check.difference->listing_text, "  X4000 = 0");
  // Channel 1 is free again only if neither file still holds it, so a later check can open its
  // files.
  EXPECT_EQ(files.FreeChannel(), 1) << "the channels are closed again";

  // The source can be read and the listing cannot, so the result must name the listing and must
  // not count as holding the program.
  const ListingCheck missing = CheckListingHoldsProgram(files, "S.BAS", "NONE.@$@", false);
  EXPECT_EQ(missing.read_error, 53);
  EXPECT_EQ(missing.unreadable_file, "NONE.@$@");
  EXPECT_FALSE(missing.Holds());
}

}  // namespace
}  // namespace qor
