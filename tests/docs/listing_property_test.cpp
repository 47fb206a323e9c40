// A listing the program wrote, formatted again with the same request, is
// the same listing: the program's own lines of the earlier run are dropped
// on reading and made again only where their reason still holds. What may
// change once, by design: a moved trailing comment and moved gap comments
// are announced on the pass that moves them only, and the lines the program
// wrote flush left (moved comments, gap comments and their notes, the
// terminal-colon note) take their indentation on the next pass; a requested
// page break acts once. So
//   - pass 2 holds the same code and comment lines as pass 1, in the same
//     order (leaving out blank lines, the program's documentation lines and
//     page-break lines, and comparing lines without their indentation);
//   - pass 2 equals pass 1 byte for byte when pass 1 announced nothing;
//   - pass 3 equals pass 2 byte for byte;
//   - every non-blank line of the source is still in the listing, none twice;
//   - every pass's listing holds the program of the text it was made from
//     (the check that guards the commit).
// The property is checked over the sample programs of the corpus (real
// programs written by other people, read where they lie) with a few
// requests, and over the source of every listing case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "docs/comment_lines.h"
#include "run/program_equality.h"
#include "support/listing_case.h"
#include "support/program_harness.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramHarness;

const std::string kFormFeed = "\x0C";

using testing::ReadBytes;
using testing::SourceName;

// Lines as DOS reads them: CR LF, LF or a lone CR ends a line, Ctrl-Z ends
// the text.
std::vector<std::string> DosLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool pending = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch == '\x1A') break;
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
      pending = false;
      continue;
    }
    line += ch;
    pending = true;
  }
  if (pending) lines.push_back(line);
  return lines;
}

std::string WithoutWhitespace(std::string_view text) {
  std::string out;
  for (char ch : text)
    if (ch != ' ' && ch != '\t') out += ch;
  return out;
}

bool IsDocumentationLine(const std::string& line) {
  const std::string text = TrimBlanksAndTabs(line);
  return text.starts_with("'") && text.ends_with("~");
}

// A source line the reading filters take as a line of an earlier run, a
// page request or a drop marker: it is consumed, by design.
bool IsConsumedLine(const std::string& line, const std::string& options) {
  const std::string text = TrimBlanksAndTabs(line);
  if (IsDocumentationLine(text) || Contains(text, kFormFeed)) return true;
  for (const char* prefix : {"'|", "'\\", "'#", "'-@", "'+@", "'Page"}) {
    if (text.starts_with(prefix)) return true;
  }
  return Contains(options, "*") && text.starts_with("'*NOTE");
}

// The part before a trailing comment, and the comment (a block label of an
// earlier run, "'" + bracket + digits + bracket, counts as none).
struct LineParts {
  std::string code;
  std::string comment;
};

bool IsBlockLabel(const std::string& comment) {
  static const std::string opening = "({[<";
  static const std::string closing = ")}]>";
  if (comment.size() < 3 || comment[0] != '\'') return false;
  const std::size_t kind = opening.find(comment[1]);
  if (kind == std::string::npos || comment.back() != closing[kind]) return false;
  const std::string digits = comment.substr(2, comment.size() - 3);
  return std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

LineParts Split(const std::string& line) {
  const std::string text = TrimBlanksAndTabs(line);
  LineParts parts;
  std::size_t mark = FindTrailingCommentMark(text, "'");
  if (mark != std::string::npos && (mark == 0 || HoldsRemStatement(text.substr(0, mark)))) mark = std::string::npos;
  parts.code = mark == std::string::npos ? text : TrimBlanksAndTabs(text.substr(0, mark));
  parts.comment = mark == std::string::npos ? "" : TrimBlanksAndTabs(text.substr(mark));
  if (IsBlockLabel(parts.comment)) parts.comment.clear();
  return parts;
}

// The code of a line as it is compared: no blanks (indentation, number
// fields and comment columns are the program's), no terminal colon and no
// continuation mark (both are taken off or put on by the program).
std::string CodeKey(const std::string& code) {
  std::string key = WithoutWhitespace(code);
  while (!key.empty() && (key.back() == ':' || key.back() == '_')) key.pop_back();
  return key;
}

// The code and comment lines of a listing, without indentation (and
// without the note lines that the "*" option removes on the next pass).
std::vector<std::string> Content(const std::string& listing, const std::string& options) {
  std::vector<std::string> lines;
  for (const std::string& line : DosLines(listing)) {
    const std::string text = TrimBlanksAndTabs(line);
    if (text.empty() || IsDocumentationLine(text) || Contains(text, kFormFeed)) continue;
    if (Contains(options, "*") && text.starts_with("'*NOTE")) continue;
    lines.push_back(text);
  }
  return lines;
}

// Texts a pass writes only where it moves something or acts on a request.
bool AnnouncesSomething(const std::string& listing) {
  for (const char* text : {"'Note: The comment on the next stmt", "*NOTE: These comments where found",
                           "*NOTE: Terminal colon removed", "(Requested) PAGE "}) {
    if (Contains(listing, text)) return true;
  }
  return false;
}

struct PropertyCase {
  std::string name;
  std::string file_name;  // as the request names it
  std::string source;     // its bytes
  std::string request;    // the whole command tail
  std::string options;    // the option word of the request
  int style = 0;
  std::string keys;
  // The answers for the later passes (a listing case's rerun_keys).
  std::optional<std::string> rerun_keys;
  // A listing case that says its second pass may still change.
  bool stable_from_third_pass = false;
};

// Test names and failure messages show the case by its name.
void PrintTo(const PropertyCase& c, std::ostream* out) { *out << c.name; }

struct PassResult {
  bool formatted = false;
  std::string listing;
};

PassResult FormatOnce(const PropertyCase& c, const std::string& bytes, bool later_pass = false) {
  ProgramHarness run;
  run.SetIndentStyle(c.style);
  const std::string keys = later_pass ? c.rerun_keys.value_or(c.keys) : c.keys;
  for (char key : keys) run.Console().PushPromptKey(Key::Char(static_cast<unsigned char>(key)));
  run.WriteFile(c.file_name, bytes);
  run.Run(c.request);
  long long dot = FileNameDot(c.file_name);
  const std::string base = dot != 0 ? Left(c.file_name, dot - 1) : c.file_name;
  return {run.Exists(base + ".BAK"), run.FormattedListing(c.file_name)};
}

std::string OptionsOf(const std::string& request) {
  std::size_t slash = request.find('/');
  return slash == std::string::npos ? "" : request.substr(slash);
}

std::vector<PropertyCase> CorpusCases() {
  std::vector<PropertyCase> cases;
  const fs::path root(QOR_CORPUS_DIR);
  if (!fs::exists(root)) return cases;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    const std::string ext = UpperCase(entry.path().extension().string());
    if (entry.is_regular_file() && (ext == ".BAS" || ext == ".FRM" || ext == ".GLB")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  struct Request {
    const char* words;
    int style;  // as the main form would choose it: 0 Tenvik, 1 Classic, 4 As Found
    const char* name;
  };
  const Request requests[] = {{"2 /Z", 0, "2_Z"},       {"2 /D", 0, "2_D"},         {"3 /D6", 0, "3_D6"},
                              {"1 /DM", 0, "1_DM"},     {"4 /D7}", 0, "4_D7_brace"}, {"3 /D*", 1, "3_D_notes_Classic"},
                              {"2 /U6", 4, "2_U6_AsFound"}};
  for (const fs::path& file : files) {
    for (const Request& request : requests) {
      const std::string words = request.words;
      PropertyCase c;
      c.name = file.stem().string() + "_" + request.name;
      c.style = request.style;
      // A short DOS name; the extension tells the program what it reads.
      c.file_name = "X" + UpperCase(file.extension().string());
      c.source = ReadBytes(file);
      c.request = c.file_name + " " + words;
      c.options = OptionsOf(c.request);
      cases.push_back(c);
    }
  }
  return cases;
}

std::vector<PropertyCase> LoadListingCaseSources() {
  std::vector<PropertyCase> cases;
  for (const testing::ListingCase& listing_case : testing::LoadListingCases()) {
    PropertyCase c;
    c.name = "case_" + listing_case.name;
    c.request = listing_case.request;
    c.style = listing_case.style;
    c.keys = listing_case.keys;
    c.rerun_keys = listing_case.rerun_keys;
    c.stable_from_third_pass = listing_case.stable_from_third_pass;
    c.file_name = SourceName(c.request);
    if (!fs::exists(listing_case.folder / c.file_name)) continue;
    c.source = ReadBytes(listing_case.folder / c.file_name);
    c.options = OptionsOf(c.request);
    cases.push_back(c);
  }
  return cases;
}

// The statements of a listing or source, one key each: the code without
// blanks, a statement continued over several lines ("_") joined into one,
// and without a terminal colon.
std::map<std::string, int> StatementKeys(const std::vector<std::string>& lines) {
  std::map<std::string, int> keys;
  std::string pending;
  for (const std::string& line : lines) {
    std::string code = WithoutWhitespace(Split(line).code);
    if (code.empty()) continue;
    if (code.ends_with("_")) {
      code.pop_back();
      pending += code;
      continue;
    }
    std::string key = CodeKey(pending + code);
    pending.clear();
    if (!key.empty()) keys[key] += 1;
  }
  if (!CodeKey(pending).empty()) keys[CodeKey(pending)] += 1;
  return keys;
}

// Every source line that the reading filters do not consume is still in the
// listing (its trailing comment too, unless the request takes trailing
// comments off), and no statement stands there more often than in the
// source.
void ExpectNothingLostOrDoubled(const std::string& source, const std::string& listing, const std::string& options) {
  const bool trailing_comments_kept = !Contains(options, "U");
  // Under /L the listing holds the source lowered outside its literals.
  const bool lowered = Contains(options, "L");
  auto comparable = [lowered](std::string text) { return lowered ? LowerCase(text) : text; };
  std::vector<std::string> listing_lines;
  std::string joined;  // the code and comment text of the listing, without blanks
  for (const std::string& line : DosLines(listing)) {
    if (IsDocumentationLine(line) || Contains(line, kFormFeed)) continue;
    listing_lines.push_back(line);
    std::string text = WithoutWhitespace(line);
    // A statement the program split continues on the next line.
    if (text.ends_with("_")) {
      text.pop_back();
    } else {
      text += "\n";
    }
    joined += comparable(text);
  }
  std::vector<std::string> source_lines;
  std::vector<std::string> lost;
  for (const std::string& line : DosLines(source)) {
    if (TrimBlanksAndTabs(line).empty() || IsConsumedLine(line, options)) continue;
    source_lines.push_back(line);
    const LineParts parts = Split(line);
    const std::string comment = trailing_comments_kept ? WithoutWhitespace(parts.comment) : "";
    for (const std::string& part : {CodeKey(parts.code), comment}) {
      if (!part.empty() && !Contains(joined, comparable(part))) {
        lost.push_back(line);
        break;
      }
    }
  }
  std::string lost_text;
  for (std::size_t i = 0; i < lost.size() && i < 10; ++i) lost_text += "\n  " + lost[i];
  EXPECT_TRUE(lost.empty()) << lost.size() << " source line(s) are missing from the listing:" << lost_text;

  const std::map<std::string, int> source_keys = StatementKeys(source_lines);
  std::string doubled;
  for (const auto& [key, count] : StatementKeys(listing_lines)) {
    const auto found = source_keys.find(key);
    // Lines the program adds (its notes) are no statements of the source.
    if (found != source_keys.end() && count > found->second) {
      doubled += "\n  " + key + " (" + std::to_string(count) + " times, " + std::to_string(found->second) +
                 " in the source)";
    }
  }
  EXPECT_TRUE(doubled.empty()) << "statements stand more often in the listing than in the source:" << doubled;
}

// The listing holds the program of the text it was made from: the check
// that guards the commit never fires on the program's own work.
void ExpectSameProgram(const std::string& from, const std::string& listing, const std::string& options,
                       const char* pass) {
  const std::optional<CodeDifference> difference = CompareProgramTexts(from, listing, Contains(options, "L"));
  EXPECT_FALSE(difference) << pass << ": the code differs at source line " << difference->source_line << " "
                           << ::testing::PrintToString(difference->source_text) << ", listing line "
                           << difference->listing_line << " " << ::testing::PrintToString(difference->listing_text);
}

std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  auto at = [i](const std::vector<std::string>& lines) {
    return i < lines.size() ? ::testing::PrintToString(lines[i]) : std::string("(end)");
  };
  return "line " + std::to_string(i + 1) + ": " + at(a) + " then " + at(b);
}

void CheckProperty(const PropertyCase& c) {
  const PassResult first = FormatOnce(c, c.source);
  if (!first.formatted) {
    // Refused (a binary file): the source must be left as it was.
    EXPECT_EQ(first.listing, c.source) << "a refused source was changed";
    GTEST_SKIP() << c.name << ": the program did not format this source (refused as binary)";
  }
  const PassResult second = FormatOnce(c, first.listing, true);
  ASSERT_TRUE(second.formatted) << "the program's own listing was not formatted again";
  const PassResult third = FormatOnce(c, second.listing, true);
  ASSERT_TRUE(third.formatted);

  if (!c.stable_from_third_pass) {
    const std::vector<std::string> content_1 = Content(first.listing, c.options);
    const std::vector<std::string> content_2 = Content(second.listing, c.options);
    EXPECT_TRUE(content_1 == content_2) << "pass 2 changed the code or comment lines of pass 1 at "
                                        << FirstDifference(content_1, content_2);
  }
  if (!c.stable_from_third_pass && !AnnouncesSomething(first.listing)) {
    EXPECT_TRUE(second.listing == first.listing)
        << "pass 2 differs from pass 1 at " << FirstDifference(DosLines(first.listing), DosLines(second.listing));
  }
  EXPECT_TRUE(third.listing == second.listing)
      << "pass 3 differs from pass 2 at " << FirstDifference(DosLines(second.listing), DosLines(third.listing));

  ExpectNothingLostOrDoubled(c.source, first.listing, c.options);
  ExpectSameProgram(c.source, first.listing, c.options, "pass 1");
  ExpectSameProgram(first.listing, second.listing, c.options, "pass 2");
  ExpectSameProgram(second.listing, third.listing, c.options, "pass 3");
}

// Without its corpus the property would check nothing and pass.
TEST(Corpus, IsThereToBeRead) {
  ASSERT_TRUE(fs::is_directory(QOR_CORPUS_DIR))
      << "the corpus of sample programs is missing at " << QOR_CORPUS_DIR
      << "; point the CMake cache variable QOR_CORPUS_DIR at it";
  EXPECT_FALSE(CorpusCases().empty()) << "the corpus at " << QOR_CORPUS_DIR << " holds no .BAS, .FRM or .GLB file";
}

class CorpusListings : public ::testing::TestWithParam<PropertyCase> {};
class ListingCaseSources : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(CorpusListings, FormatsToItselfAndKeepsEveryLine) { CheckProperty(GetParam()); }
TEST_P(ListingCaseSources, FormatsToItselfAndKeepsEveryLine) { CheckProperty(GetParam()); }

std::string CaseName(const ::testing::TestParamInfo<PropertyCase>& info) {
  std::string name;
  for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusListings, ::testing::ValuesIn(CorpusCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(CaseSources, ListingCaseSources, ::testing::ValuesIn(LoadListingCaseSources()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusListings);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ListingCaseSources);

}  // namespace
}  // namespace qor
