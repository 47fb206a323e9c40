// Reading lines: every line end DOS knew, the Ctrl-Z end mark, long lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/dos_errors.h"
#include "platform/dos_files.h"
#include "platform/line_stops.h"
#include "scratch_directory.h"

namespace qor {
namespace {

struct LinesRead {
  std::vector<std::string> lines;
  LineEnd line_end = LineEnd::CrLf;
  int error_past_end = 0;
};

LinesRead ReadEveryLine(DosFiles& files, std::string_view dos_name) {
  LinesRead read;
  EXPECT_EQ(files.OpenInput(1, dos_name), 0);
  read.line_end = files.InputLineEnd(1);
  std::string line;
  while (!files.AtEnd(1)) {
    // Every table here also checks the read's own word on what follows: a
    // line that says another comes must not be the last.
    bool more = false;
    EXPECT_EQ(files.ReadLine(1, line, more), 0);
    read.lines.push_back(line);
    if (more) {
      EXPECT_FALSE(files.AtEnd(1)) << "after line " << read.lines.size();
    }
  }
  read.error_past_end = files.ReadLine(1, line);
  EXPECT_EQ(files.Close(1), 0);
  return read;
}

class DosLines : public ::testing::Test {
 protected:
  DosLines() : files_(scratch_.Path(), scratch_.Path()) {}
  LinesRead ReadBytes(std::string_view bytes) {
    scratch_.Write("in.bas", bytes);
    return ReadEveryLine(files_, "IN.BAS");
  }
  testing::ScratchDirectory scratch_;
  DosFiles files_;
};

using Lines = std::vector<std::string>;

TEST_F(DosLines, LineEndsAndTheEndMark) {
  struct Row {
    std::string bytes;
    Lines lines;
    LineEnd line_end;
  };
  const Row rows[] = {
      {"A\r\nB\r\n", {"A", "B"}, LineEnd::CrLf},
      {"A\nB\n", {"A", "B"}, LineEnd::Lf},
      {"A\rB\r", {"A", "B"}, LineEnd::CrLf},
      {"A\r\nB\nC\rD", {"A", "B", "C", "D"}, LineEnd::CrLf},
      {"A\nB\r\n", {"A", "B"}, LineEnd::Lf},
      {"A\r\n\r\n\n\r", {"A", "", "", ""}, LineEnd::CrLf},
      {"\r\r\n", {"", ""}, LineEnd::CrLf},
      {"A\r\nB", {"A", "B"}, LineEnd::CrLf},
      {"no line end", {"no line end"}, LineEnd::CrLf},
      {"A\r\n\x1a" "B\r\n", {"A"}, LineEnd::CrLf},
      {"A\x1a" "B", {"A"}, LineEnd::CrLf},
      {"A\r\n\x1a\x1a\x1a\x1a", {"A"}, LineEnd::CrLf},
      {"A\n\x1a", {"A"}, LineEnd::Lf},
      {"A\r\x1a\n", {"A"}, LineEnd::CrLf},
      {"", {}, LineEnd::CrLf},
      {"\x1a", {}, LineEnd::CrLf},
      {"\x1a\r\n", {}, LineEnd::CrLf},
  };
  for (const Row& row : rows) {
    const LinesRead read = ReadBytes(row.bytes);
    EXPECT_EQ(read.lines, row.lines) << ::testing::PrintToString(row.bytes);
    EXPECT_EQ(read.line_end, row.line_end) << ::testing::PrintToString(row.bytes);
    EXPECT_EQ(read.error_past_end, dos_error::kInputPastEnd) << ::testing::PrintToString(row.bytes);
  }
}

TEST_F(DosLines, EveryOtherByteIsText) {
  std::string line;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n' && byte != 26) line += static_cast<char>(byte);
  }
  EXPECT_EQ(ReadBytes(line + "\r\n" + line).lines, (Lines{line, line}));
}

TEST_F(DosLines, LongLinesAndLineEndsAcrossReads) {
  // A CR at the end of one read and its LF at the start of the next stay
  // one line end, whatever the size of the reads.
  for (std::size_t length : {4095u, 4096u, 65535u, 65536u, 65537u, 131071u}) {
    const std::string first(length, 'x');
    const LinesRead read = ReadBytes(first + "\r\ny\r\n");
    EXPECT_EQ(read.lines, (Lines{first, "y"})) << length;
  }
  const std::string megabyte(1 << 20, 'm');
  EXPECT_EQ(ReadBytes(megabyte + "\n" + megabyte).lines, (Lines{megabyte, megabyte}));
}

// The lines of `bytes` by the rule itself, one byte at a time.
Lines LinesByTheRule(std::string_view bytes) {
  Lines lines;
  std::size_t at = 0;
  while (at < bytes.size() && bytes[at] != '\x1a') {
    const std::size_t start = at;
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n' && bytes[at] != '\x1a') ++at;
    lines.emplace_back(bytes.substr(start, at - start));
    if (at == bytes.size() || bytes[at] == '\x1a') break;
    if (bytes[at++] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
  }
  return lines;
}

TEST_F(DosLines, RandomTextsReadAsTheRuleSays) {
  // Every control character near the line ends, at every place in a word
  // and across the reads of the file; short lines, and lines longer than a
  // read.
  std::mt19937 random(15);
  const std::string alphabet = std::string("aaaaaaaaaaaaaaaa  \t\t\r\n\n\x01\x19\x1b\x7f\x80\xff") + '\0';
  for (int file = 0; file < 24; ++file) {
    const std::size_t size = file < 4 ? 200 * 1024 : std::uniform_int_distribution<std::size_t>(0, 70000)(random);
    const std::size_t line_length = file < 4 ? 90000 : std::size_t{1} << (file % 8);
    std::string bytes;
    while (bytes.size() < size) {
      bytes.append(std::uniform_int_distribution<std::size_t>(0, line_length)(random), 'x');
      bytes += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    if (file % 3 == 0) bytes[bytes.size() * 3 / 4] = '\x1a';
    EXPECT_EQ(ReadBytes(bytes).lines, LinesByTheRule(bytes)) << "file " << file;
  }
}

TEST(LineStops, EveryStopAtEveryPlaceIsTheFirstFound) {
  // Each finder against a byte-by-byte look, with a stop or another control
  // character at each place of a 40-byte stretch, behind other ones.
  const std::string others = std::string("\t\x01\x19\x1b\x7f\x80\xff ") + '\0';
  for (char stop : {'\r', '\n', '\x1a', 'x'}) {
    for (char other : others) {
      for (std::size_t at = 0; at < 40; ++at) {
        for (std::size_t before = 0; before <= at; before += 3) {
          std::string bytes(40, 'x');
          bytes[before] = other;
          bytes[at] = stop;
          const char* begin = bytes.data();
          const char* end = begin + bytes.size();
          const char* expected = std::find_if(begin, end, StopsLineOrText);
          EXPECT_EQ(FindLineStop(begin, end), expected) << at << " " << before;
          EXPECT_EQ(FindLineStopByWords(begin, end), expected) << at << " " << before;
        }
      }
    }
  }
}

TEST_F(DosLines, LineEndIsKnownBeforeTheFirstRead) {
  scratch_.Write("lf.bas", "one\ntwo\r\n");
  ASSERT_EQ(files_.OpenInput(3, "LF.BAS"), 0);
  EXPECT_EQ(files_.InputLineEnd(3), LineEnd::Lf);
  std::string line;
  EXPECT_EQ(files_.ReadLine(3, line), 0);
  EXPECT_EQ(files_.ReadLine(3, line), 0);
  EXPECT_EQ(line, "two");
  EXPECT_EQ(files_.InputLineEnd(3), LineEnd::Lf);
}

TEST_F(DosLines, ChannelsAreCheckedBeforeReading) {
  std::string line = "stale";
  EXPECT_EQ(files_.ReadLine(1, line), dos_error::kBadFileNameOrNumber);
  EXPECT_EQ(line, "");
  EXPECT_TRUE(files_.AtEnd(1));
  ASSERT_EQ(files_.OpenOutput(2, "OUT.TXT"), 0);
  EXPECT_EQ(files_.ReadLine(2, line), dos_error::kBadFileMode);
  EXPECT_EQ(files_.Close(2), 0);
}

// The corpus has listings with every kind of line end and with Ctrl-Z
// padding; the counts were taken with an independent tool.
TEST(DosLinesCorpus, RealListingsReadAsDosReadThem) {
  struct Row {
    const char* file;
    std::size_t lines;
    LineEnd line_end;
    const char* last_line_ends_with;
  };
  const Row rows[] = {
      {"01-PBPL.BAS", 472, LineEnd::CrLf, ""},
      {"05-SLOWMOUS.BAS", 113, LineEnd::CrLf, ":REM RETF"},     // Ctrl-Z padding
      {"08-GRAYHND.BAS", 394, LineEnd::CrLf, "3197 RETURN"},   // one bare LF, a final Ctrl-Z
      {"15-SOBRE.FRM", 102, LineEnd::Lf, ""},
      {"16-MEMORIA.GLB", 10, LineEnd::Lf, ""},
      {"17-BOB.BAS", 581, LineEnd::CrLf, ""},                   // lone CRs
      {"18-VIEW.BAS", 147, LineEnd::CrLf, "2720 GOTO 2000"},
  };
  DosFiles files(QOR_CORPUS_DIR, QOR_CORPUS_DIR);
  for (const Row& row : rows) {
    const LinesRead read = ReadEveryLine(files, row.file);
    EXPECT_EQ(read.lines.size(), row.lines) << row.file;
    EXPECT_EQ(read.line_end, row.line_end) << row.file;
    ASSERT_FALSE(read.lines.empty()) << row.file;
    EXPECT_TRUE(read.lines.back().ends_with(row.last_line_ends_with)) << row.file;
    for (const std::string& line : read.lines) {
      EXPECT_EQ(line.find_first_of("\r\n\x1a"), std::string::npos) << row.file;
    }
  }
}

}  // namespace
}  // namespace qor
