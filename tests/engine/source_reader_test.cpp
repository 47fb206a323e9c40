#include <gtest/gtest.h>

#include "common/basic_text.h"
#include "engine/source_reader.h"

namespace qor {
namespace {

struct LoggingReading : ReadingSeams {
  explicit LoggingReading(const RequestFlags& flags) : flags(flags) {}
  void ReadingProgress() override { progress.push_back(static_cast<long long>(flags.LinesRead)); }
  void PageBreak(PageKind kind) override { log.push_back("break " + std::string(PageKindName(kind))); }
  void ToggleDropMode() override { log.push_back("drop"); }
  void BinaryFirstLine() override { log.push_back("binary"); }
  const RequestFlags& flags;
  std::vector<std::string> log;
  std::vector<long long> progress;
};

struct ReadResult {
  std::vector<std::string> statements;
  std::vector<std::string> seams;
  std::vector<long long> progress;  // `LinesRead` at each progress point
};

// Reads a whole source without a program: the statements the engine would
// be handed, and what the filters asked of the rest of the pass.
ReadResult ReadAll(const std::vector<std::string>& source, bool strip_page_breaks = false, double lines_read = 0) {
  RunSettings settings;
  settings.StripPageBreaks = strip_page_breaks;
  RequestFlags flags;
  flags.LinesRead = lines_read;
  PassState pass;
  pass.StatementCounter = -32768;
  const FixedTexts texts = BuildFixedTexts();
  EngineState engine;
  RunState run;
  VectorLineSource lines(source);
  LoggingReading seams(flags);
  SourceReader reader(settings, flags, pass, texts, engine, run, lines, seams);
  ReadResult result;
  while (reader.NextStatement() == SourceReader::Taken::Statement) {
    result.statements.push_back(pass.StatementText);
    if (reader.Exhausted()) break;
  }
  result.seams = seams.log;
  result.progress = seams.progress;
  return result;
}

TEST(SourceReader, PassesOverTheLinesOfEarlierRunsAndTrimsTheRest) {
  const std::string page_break_line = "'* QORBASIC Page Break \x0C";
  const ReadResult read = ReadAll({"  PRINT 1 \t", "' header~", "'Page 2 {main}", "'+@ mark", "'\x0C",
                                   "'| border", "\tX = 2", page_break_line, "'#", "'-\x0C", "'-@", "'\\ drop",
                                   "PRINT \x0C 3", " \t  '| indented border", "\t ' kept", "' last~"});
  // A bar line is emptied, not passed over; so is a new-page request.
  EXPECT_EQ(read.statements, (std::vector<std::string>{"PRINT 1", "", "X = 2", "", "'\\ drop", "PRINT \x0C 3", "",
                                                       "' kept", ""}));
  EXPECT_EQ(read.seams, (std::vector<std::string>{"break new", "break perm", "break new", "break new", "drop"}));
}

TEST(SourceReader, StripsPageBreaksWhenAskedAndStopsAtABinaryFirstLine) {
  const ReadResult stripped =
      ReadAll({"PRINT \x0C 3", "'* QORBASIC Page Break \x0C", "PRINT 4", "\x0C \x0C", "\x0C PRINT 5"}, true);
  // A form feed in code stays with its code.
  EXPECT_EQ(stripped.statements, (std::vector<std::string>{"PRINT \x0C 3", "", "PRINT 4", "", "\x0C PRINT 5"}));
  EXPECT_TRUE(stripped.seams.empty());

  const ReadResult binary = ReadAll({"MZ\x90\x00", "PRINT 1"});
  EXPECT_TRUE(binary.statements.empty());
  EXPECT_EQ(binary.seams, (std::vector<std::string>{"binary"}));
}

// The progress display is asked for at the first line and at every
// hundredth, counted over the whole run.
TEST(SourceReader, AsksForProgressAtTheFirstLineAndEveryHundredth) {
  const std::vector<std::string> source(250, "PRINT 1");
  EXPECT_EQ(ReadAll(source).progress, (std::vector<long long>{1, 100, 200}));
  EXPECT_EQ(ReadAll(source, false, 150).progress, (std::vector<long long>{200, 300, 400}));
  EXPECT_EQ(ReadAll(source, false, 100).progress, (std::vector<long long>{200, 300}));
}

TEST(SourceReader, FindsTheOptionsOfARecordedRequest) {
  EXPECT_EQ(EmbeddedRequestOptions("'{ Last Indentation and Options Specified - 2 /D6A `0 }~", "Options"),
            std::optional<std::string>("D6A"));
  EXPECT_EQ(EmbeddedRequestOptions("' QORBASIC X.BAS 3 /Z", "QORBASIC"), std::optional<std::string>("Z"));
  EXPECT_EQ(EmbeddedRequestOptions("' QORBASIC X.BAS 7 /Z", "QORBASIC"), std::nullopt);
  EXPECT_EQ(EmbeddedRequestOptions("' X.BAS 2 /Z", "QORBASIC"), std::nullopt);
}

// The word-at-a-time blank count against the plain loop: every length up to
// past three words, every place of the first other byte, and a tab, a
// non-ASCII byte and a NUL as that byte.
TEST(SourceReader, BlanksEndAgreesWithAPlainLoop) {
  for (std::size_t size = 0; size <= 26; ++size) {
    for (std::size_t other = 0; other <= size; ++other) {
      for (char c : {'X', '\t', '\xB0', '\0'}) {
        std::string text(size, ' ');
        if (other < size) text[other] = c;
        for (std::size_t from = 0; from <= size; ++from) {
          std::size_t expected = from;
          while (expected < text.size() && text[expected] == ' ') ++expected;
          ASSERT_EQ(BlanksEnd(text, from), expected) << "size " << size << ", other at " << other << ", from " << from;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qor
