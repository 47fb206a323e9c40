// The code stream scans a line sixteen bytes at a time and hands its code
// on in pieces; here it is held against the plain form of the same rules,
// one character at a time, over the sample programs and random lines built
// from the characters that matter to it.
#include "run/code_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "run/byte_blocks.h"

namespace qor {
namespace {

// The stream's rules one character at a time, as the program had them
// before the line was scanned in blocks.
class PlainCodeStream {
 public:
  explicit PlainCodeStream(bool ignore_letter_case) : ignore_letter_case_(ignore_letter_case) {}

  void AddLine(std::string_view line) {
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    std::size_t first_code = first;
    while (first_code < line.size() && (IsBlank(line[first_code]) || line[first_code] == ':')) ++first_code;
    if (first_code == line.size() || line[first_code] == '\'' || IsRemAt(line, first_code)) {
      if (!continued_) EndLine();
      return;
    }
    const std::size_t line_start = out_.size();
    std::size_t code_end = line.size();
    for (std::size_t at = first; at < line.size(); ++at) {
      const char c = line[at];
      if (in_literal_) {
        if (!IsBlank(c)) out_ += c;
        if (c == '"') in_literal_ = false;
        continue;
      }
      if (IsBlank(c)) continue;
      if (c == '\'' || ((c == 'R' || c == 'r') && IsRemAt(line, at))) {
        code_end = at;
        break;
      }
      if (c == ':') {
        if (open_) out_ += CodeStream::kStatementEnd;
        open_ = false;
      } else if (c == '"') {
        out_ += c;
        in_literal_ = true;
        open_ = true;
      } else {
        out_ += ignore_letter_case_ && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        open_ = true;
      }
    }
    std::size_t last = code_end;
    while (last > 0 && IsBlank(line[last - 1])) --last;
    continued_ = last > first && line[last - 1] == '_' && (last - 1 == first || IsBlank(line[last - 2]));
    if (!continued_) return EndLine();
    if (out_.size() > line_start) out_.pop_back();
    std::size_t before_mark = last - 1;
    while (before_mark > first && IsBlank(line[before_mark - 1])) --before_mark;
    if (!(before_mark > first && line[before_mark - 1] == ',')) in_literal_ = false;
  }
  void End() { EndLine(); }
  const std::string& Out() const { return out_; }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\x0C'; }
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
  static bool IsRemAt(std::string_view line, std::size_t at) {
    if (line.size() - at < 3) return false;
    if (Lower(line[at]) != 'r' || Lower(line[at + 1]) != 'e' || Lower(line[at + 2]) != 'm') return false;
    const bool after = at == 0 || IsBlank(line[at - 1]) || line[at - 1] == ':';
    const char next = at + 3 < line.size() ? line[at + 3] : ' ';
    const bool name = (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') || (next >= '0' && next <= '9') ||
                      std::string_view("._$%&!#").find(next) != std::string_view::npos;
    return after && (at + 3 == line.size() || !name);
  }
  void EndLine() {
    continued_ = false;
    in_literal_ = false;
    if (open_) out_ += CodeStream::kStatementEnd;
    open_ = false;
  }

  bool ignore_letter_case_;
  bool in_literal_ = false;
  bool continued_ = false;
  bool open_ = false;
  std::string out_;
};

class StringSink : public CodeSink {
 public:
  void Take(std::string_view code) override { text.append(code); }
  std::string text;
};

// Feeds `lines` to both forms; the stream is flushed after the lines that
// `flush_after` picks, which must not change it.
void ExpectSameStream(const std::vector<std::string>& lines, bool lowered, unsigned flush_every, const char* what) {
  PlainCodeStream plain(lowered);
  StringSink sink;
  CodeStream blocks(lowered, sink);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    plain.AddLine(lines[i]);
    blocks.AddLine(lines[i]);
    if (flush_every != 0 && i % flush_every == 0) blocks.Flush();
  }
  plain.End();
  blocks.End();
  EXPECT_EQ(blocks.Count(), plain.Out().size()) << what;
  blocks.Flush();
  ASSERT_EQ(sink.text.size(), plain.Out().size()) << what;
  for (std::size_t at = 0; at < sink.text.size(); ++at) {
    ASSERT_EQ(sink.text[at], plain.Out()[at]) << what << ": character " << at;
  }
}

// The lines of a file as DOS reads them.
std::vector<std::string> DosLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  bool pending = false;
  for (std::size_t at = 0; at < text.size() && text[at] != '\x1A'; ++at) {
    if (text[at] == '\r' || text[at] == '\n') {
      if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      lines.push_back(line);
      line.clear();
      pending = false;
    } else {
      line += text[at];
      pending = true;
    }
  }
  if (pending) lines.push_back(line);
  return lines;
}

TEST(CodeStream, TheSamplesGiveTheStreamOfThePlainRules) {
  const std::filesystem::path corpus(QOR_CORPUS_DIR);
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> lines = DosLines(text);
    const std::string name = entry.path().filename().string();
    ExpectSameStream(lines, false, 0, name.c_str());
    ExpectSameStream(lines, true, 7, name.c_str());
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST(CodeStream, RandomLinesGiveTheStreamOfThePlainRules) {
  // Blanks of each kind, the marks of statements, literals, comments,
  // remarks and continuations, letters in both cases, and bytes above 127.
  const std::string alphabet = "   \t\x0C::''\"\"\"__,,RrEeMmRMAaZz19$.%()=\x01\xC4\xFF";
  std::mt19937 random(15);
  for (int text = 0; text < 400; ++text) {
    std::vector<std::string> lines;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
      // Mostly short lines, which end inside the first or second block;
      // now and then one longer than the stream's buffer.
      std::size_t length = random() % 70;
      if (random() % 25 == 0) length = 2000 + random() % 5000;
      std::string line;
      for (std::size_t k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
      // Many lines end as continued ones, some inside a literal cut after a comma.
      const unsigned ending = random() % 6;
      if (ending == 0) line += " _";
      if (ending == 1) line += ",  _";
      if (ending == 2) line = "PRINT \"" + line;
      lines.push_back(line);
    }
    const std::string what = "random text " + std::to_string(text);
    ExpectSameStream(lines, text % 2 == 1, text % 3, what.c_str());
  }
}

TEST(CodeStream, BlockMasksAreThoseOfTheBytes) {
  std::mt19937 random(16);
  for (int round = 0; round < 2000; ++round) {
    char block[kBlockBytes];
    for (char& c : block) c = static_cast<char>(round < 16 ? (round * 16 + (&c - block)) : static_cast<int>(random() % 256));
    const BlockMasks fast = ClassifyBlock(block);
    const BlockMasks plain = ClassifyBlockBytewise(block);
    ASSERT_EQ(fast.blank, plain.blank) << round;
    ASSERT_EQ(fast.quote, plain.quote) << round;
    ASSERT_EQ(fast.mark, plain.mark) << round;
    ASSERT_EQ(fast.letter_r, plain.letter_r) << round;
    ASSERT_EQ(LineEndMask(block), LineEndMaskBytewise(block)) << round;
    const TextMasks text = ClassifyText(block);
    const TextMasks text_plain = ClassifyTextBytewise(block);
    ASSERT_EQ(text.blank, text_plain.blank) << round;
    ASSERT_EQ(text.quote, text_plain.quote) << round;
    ASSERT_EQ(text.stop, text_plain.stop) << round;
    ASSERT_EQ(BlankMask(block), plain.blank) << round;
    ASSERT_EQ(StopMask(block), text_plain.stop) << round;
    char lowered[kBlockBytes];
    CopyBlockLowered(lowered, block);
    // Half the bytes of another block the same, some of the others in the other case.
    char other[kBlockBytes];
    std::uint32_t differ = 0;
    std::uint32_t differ_lowered = 0;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < kBlockBytes; ++i) {
      const char c = block[i];
      ASSERT_EQ(lowered[i], lower(c)) << round;
      other[i] = random() % 2 == 0 ? c : random() % 2 == 0 ? static_cast<char>(c ^ 0x20) : static_cast<char>(random() % 256);
      if (other[i] != c) differ |= 1u << i;
      if (lower(other[i]) != lower(c)) differ_lowered |= 1u << i;
    }
    ASSERT_EQ(DifferentBytes(block, other), differ) << round;
    ASSERT_EQ(DifferentLoweredBytes(block, other), differ_lowered) << round;
  }
}

}  // namespace
}  // namespace qor
