#include "options/option_letters.h"

#include <functional>
#include <sstream>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Every field, so that a row also proves that nothing else was touched.
std::string Describe(const RunSettings& s) {
  std::ostringstream out;
  out << "Document=" << s.DocumentOption << " Undocument=" << s.UndocumentOption
      << " Inline=" << s.InlineOption << " Lowercase=" << s.LowercaseOption
      << " Minimize=" << s.MinimizeOption << " EchoAllText=" << s.EchoAllText
      << " EchoRoutinesOnly=" << s.EchoRoutinesOnly << " RemoveNotes=" << s.RemoveNotesOption
      << " Colon=" << s.ColonOption << " OpenBrace=" << s.OpenBraceOption
      << " CloseBrace=" << s.CloseBraceOption << " IncludeListing=" << s.IncludeListingOption
      << " StripPageBreaks=" << s.StripPageBreaks << " PaginationOn=" << s.PaginationOn
      << " PageLength=" << s.PageLength << " StatementsPerPage=" << s.StatementsPerPage
      << " PageOverflowLimit=" << s.PageOverflowLimit << " IndentColumns=" << s.IndentColumns
      << " IndentStyle=" << static_cast<int>(s.IndentStyle) << " OptionString=" << s.OptionString;
  return out.str();
}

// The settings at the top of a request that follows one which left a
// colon option, an include listing, indentation 3 and 77-line pages.
RunSettings AfterReset() {
  RunSettings s;
  RequestFlags flags;
  s.ColonOption = true;
  s.IncludeListingOption = true;
  s.IndentColumns = 3;
  s.PageLength = 77;
  s.StatementsPerPage = 65;
  s.PageOverflowLimit = 70;
  s.DocumentOption = true;  // set by the request before; the reset clears it
  ResetForRequest(s, flags);
  return s;
}

struct LetterCase {
  std::string options;
  // Changes from the settings every string without ":" and without Z
  // produces: colon option 0 and unpaginated 55-line pages.
  std::function<void(RunSettings&)> expect;
};

void KeepPreviousPage(RunSettings& s) {
  s.PageLength = 77;
  s.StatementsPerPage = 65;
  s.PageOverflowLimit = 70;
}

TEST(ApplyOptionLettersTest, SetsTheSettingsOfEachLetter) {
  const std::vector<LetterCase> cases = {
      {"/DL", [](RunSettings& s) { s.DocumentOption = s.LowercaseOption = true; }},
      {"/R", [](RunSettings& s) { s.EchoRoutinesOnly = true; s.EchoAllText = false; }},
      {"/NR", [](RunSettings& s) { s.EchoRoutinesOnly = true; s.EchoAllText = false; }},
      {"/N", [](RunSettings& s) { s.EchoAllText = false; }},
      {"/", [](RunSettings&) {}},
      // Letters that only the form or the request analysis look at.
      {"/AXTPSHBFCEVO$", [](RunSettings&) {}},
      // Contradictions are all applied.
      {"/UDMI", [](RunSettings& s) {
         s.UndocumentOption = s.DocumentOption = s.MinimizeOption = true;
         s.InlineOption = true;
       }},
      {"/:*{}", [](RunSettings& s) {
         s.ColonOption = true;
         s.RemoveNotesOption = true;
         s.OpenBraceOption = s.CloseBraceOption = true;
       }},
      {"/9", [](RunSettings& s) { s.PaginationOn = true; s.PageLength = 88; s.StatementsPerPage = 75; s.PageOverflowLimit = 80; }},
      {"/8", [](RunSettings& s) { s.PaginationOn = true; s.PageLength = 77; s.StatementsPerPage = 65; s.PageOverflowLimit = 70; }},
      {"/7", [](RunSettings& s) { s.PaginationOn = true; s.PageLength = 66; s.StatementsPerPage = 56; s.PageOverflowLimit = 61; }},
      {"/6", [](RunSettings& s) { s.PaginationOn = true; }},
      {"/1", [](RunSettings& s) { s.PaginationOn = true; s.PageLength = 130; s.StatementsPerPage = 111; s.PageOverflowLimit = 116; }},
      {"/2", [](RunSettings& s) { s.PaginationOn = true; s.PageLength = 170; s.StatementsPerPage = 145; s.PageOverflowLimit = 150; }},
      // 6 is looked for before 2, 9 before 6.
      {"/26", [](RunSettings& s) { s.PaginationOn = true; }},
      {"/69", [](RunSettings& s) { s.PaginationOn = true; s.PageLength = 88; s.StatementsPerPage = 75; s.PageOverflowLimit = 80; }},
      // Z: no pagination, and the page length of the request before stays.
      {"/Z6", KeepPreviousPage},
      {"/DZ:", [](RunSettings& s) { KeepPreviousPage(s); s.DocumentOption = true; s.ColonOption = true; }},
  };
  for (const LetterCase& row : cases) {
    SCOPED_TRACE(row.options);
    RunSettings actual = AfterReset();
    actual.OptionString = row.options;
    ApplyOptionLetters(actual);

    RunSettings expected = AfterReset();
    expected.OptionString = row.options;
    expected.ColonOption = false;
    expected.PageLength = 55;
    expected.StatementsPerPage = 47;
    expected.PageOverflowLimit = 52;
    row.expect(expected);
    EXPECT_EQ(Describe(actual), Describe(expected));
  }
}

TEST(ApplyOptionLettersTest, ZBeforeAnyPageLengthGivesZeroStatements) {
  RunSettings s;
  s.OptionString = "/Z";
  ApplyOptionLetters(s);
  EXPECT_EQ(s.PageLength, 0);
  EXPECT_EQ(s.StatementsPerPage, 0);
  EXPECT_EQ(s.PageOverflowLimit, 5);
  EXPECT_EQ(s.PaginationOn, 0);
}

TEST(StatementsPerPageTest, UsesTheSinglePrecisionFillFactor) {
  // 130 and 170 lines sit on exact halves of 0.85; only the single-precision
  // constant's excess lifts them to 111 and 145.
  const std::vector<std::pair<int, int>> cases = {
      {0, 0}, {55, 47}, {66, 56}, {77, 65}, {88, 75}, {130, 111}, {170, 145}};
  for (const auto& [page_length, statements] : cases) {
    EXPECT_EQ(StatementsPerPageFor(page_length), statements) << page_length;
  }
}

}  // namespace
}  // namespace qor
