#include "run/code_stream.h"

#include <bit>

#include "run/byte_blocks.h"

namespace qor {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\x0C'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A character that can go on a name (REMAIN, REM$ are no remarks).
bool ContinuesName(char c) {
  const bool letter_or_digit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  return letter_or_digit || std::string_view("._$%&!#").find(c) != std::string_view::npos;
}

// A REM statement or remark begins here: the word REM in any letter case,
// standing alone (after the line's start, a blank or a colon, and before
// the line's end or anything that cannot go on a name: "REM'" is a remark).
bool IsRemAt(std::string_view line, std::size_t at) {
  if (line.size() - at < 3) return false;
  if (LowerAscii(line[at]) != 'r' || LowerAscii(line[at + 1]) != 'e' || LowerAscii(line[at + 2]) != 'm') return false;
  const bool stands_after = at == 0 || IsBlank(line[at - 1]) || line[at - 1] == ':';
  const bool stands_before = at + 3 == line.size() || !ContinuesName(line[at + 3]);
  return stands_after && stands_before;
}

// The bits from `bit` (0 to 16) up.
std::uint32_t BitsFrom(unsigned bit) { return ~0u << bit; }
// The bits below the lowest bit of `mask`; all bits when it has none.
std::uint32_t BitsBelowLowest(std::uint32_t mask) { return (mask & (0u - mask)) - 1; }
// The bits up to and with the lowest bit of `mask`; all when it has none.
std::uint32_t BitsToLowest(std::uint32_t mask) { return mask ^ (mask - 1); }
// Just past the highest bit of a mask that has one.
unsigned EndOfHighest(std::uint32_t mask) { return 32 - static_cast<unsigned>(std::countl_zero(mask)); }

// Puts out the bytes of a block that `keep` names, in order, and returns
// where the next one goes. A run of them is one 16-byte copy: what it
// writes past the run is overwritten by the next or lies beyond the end.
char* PutRuns(const char* bytes, std::uint32_t keep, char* out, bool lowered) {
  while (keep != 0) {
    const auto start = static_cast<unsigned>(std::countr_zero(keep));
    // Adding the run's lowest bit clears the run and sets the bit above it.
    const std::uint32_t past = keep + (keep & (0u - keep));
    const auto end = static_cast<unsigned>(std::countr_zero(past));
    if (lowered) {
      CopyBlockLowered(out, bytes + start);
    } else {
      CopyBlock(out, bytes + start);
    }
    out += end - start;
    keep &= past;
  }
  return out;
}

}  // namespace

void CodeStream::MakeRoom() {
  sink_.Take(std::string_view(buffer_, fill_ - 1));
  taken_ += fill_ - 1;
  buffer_[0] = buffer_[fill_ - 1];
  fill_ = 1;
}

void CodeStream::Flush() {
  if (fill_ == 0) return;
  sink_.Take(std::string_view(buffer_, fill_));
  taken_ += fill_;
  fill_ = 0;
}

bool CodeStream::BeginsWithoutCode(std::string_view line, std::size_t first) {
  std::size_t first_code = first;
  if (first < line.size() && line[first] == ':') {
    while (first_code < line.size() && (IsBlank(line[first_code]) || line[first_code] == ':')) ++first_code;
  }
  // A comment line is one whatever comes before it: BASIC reads it so, and
  // so does the program's next pass. A line of empty statements holds no
  // code either (the program leaves a lone colon out).
  return first_code == line.size() || line[first_code] == '\'' ||
         ((line[first_code] | 0x20) == 'r' && IsRemAt(line, first_code));
}

void CodeStream::Restart() {
  in_literal_ = false;
  continued_ = false;
  statement_open_ = false;
  fill_ = 0;
  taken_ = 0;
}

void CodeStream::EndStatement() {
  if (statement_open_) buffer_[fill_++] = kStatementEnd;
  statement_open_ = false;
}

void CodeStream::AddLine(std::string_view line) {
  const std::size_t size = line.size();
  LineBlocks blocks(line);
  // The first character that is not blank, and the masks of its block.
  std::size_t first = size;
  std::size_t at = 0;
  BlockMasks masks;
  std::uint32_t inside = 0;
  const char* bytes = nullptr;
  for (; at < size; at += kBlockBytes) {
    bytes = blocks.At(at);
    masks = ClassifyBlock(bytes);
    inside = BitsInside(size, at);
    if (const std::uint32_t others = ~masks.blank & inside; others != 0) {
      first = at + static_cast<std::size_t>(std::countr_zero(others));
      break;
    }
  }
  const bool no_code = HoldsNoCode(line, first);
  if (no_code) {
    // Blank and comment lines between the pieces of a continued statement
    // leave it open: a comment moved off a piece stands there.
    if (!continued_) EndLine();
    return;
  }

  // The line is scanned a block at a time, its state kept in locals
  // (the buffer's writes could otherwise change the members for all the
  // compiler knows). Between blocks the buffer is given room: a block puts
  // out at most one character a byte and its copies write at most 31 bytes
  // past where it starts, a line's end one character more, all within the
  // buffer's spare 64 bytes.
  if (fill_ > kBufferUsed) MakeRoom();
  const std::uint64_t count_before = Count();
  bool literal = in_literal_;
  bool open = statement_open_;
  char* out = buffer_ + fill_;
  // Just past the last character before the comment that is not blank:
  // every such character is put out or is a colon.
  std::size_t last = first;
  bool comment = false;
  std::uint32_t ahead = ~masks.blank & inside & BitsFrom(static_cast<unsigned>(first - at));
  for (;;) {
    // `ahead`: the bytes of the block still to handle that are not blank.
    while (ahead != 0) {
      if (literal) {
        // Up to and with the closing quote; blanks inside are left out.
        const std::uint32_t quotes = masks.quote & ahead;
        const std::uint32_t text = ahead & BitsToLowest(quotes);
        out = PutRuns(bytes, text, out, false);
        last = at + EndOfHighest(text);
        ahead &= ~text;
        if (quotes != 0) literal = false;
        continue;
      }
      const std::uint32_t events = (masks.quote | masks.mark) & ahead;
      std::uint32_t code = ahead & BitsBelowLowest(events);
      // A remark may begin where a run of code begins with R.
      for (std::uint32_t r = masks.letter_r & code & ~(code << 1); r != 0; r &= r - 1) {
        const auto bit = static_cast<unsigned>(std::countr_zero(r));
        if (IsRemAt(line, at + bit)) {
          code &= (1u << bit) - 1;
          comment = true;
          break;
        }
      }
      if (code != 0) {
        out = PutRuns(bytes, code, out, ignore_letter_case_);
        last = at + EndOfHighest(code);
        open = true;
      }
      if (comment || events == 0) break;
      const auto stop = static_cast<unsigned>(std::countr_zero(events));
      const char c = bytes[stop];
      if (c == '\'') {
        comment = true;
        break;
      }
      last = at + stop + 1;
      if (c == '"') {
        *out++ = c;
        literal = true;
        open = true;
      } else {
        if (open) *out++ = kStatementEnd;
        open = false;
      }
      ahead &= BitsFrom(stop + 1);
    }
    at += kBlockBytes;
    if (comment || at >= size) break;
    fill_ = static_cast<std::size_t>(out - buffer_);
    if (fill_ > kBufferUsed) MakeRoom();
    out = buffer_ + fill_;
    bytes = blocks.At(at);
    masks = ClassifyBlock(bytes);
    ahead = ~masks.blank & BitsInside(size, at);
  }
  fill_ = static_cast<std::size_t>(out - buffer_);
  in_literal_ = literal;
  statement_open_ = open;

  // A line whose code ends with a blank and "_" goes on in the next one.
  continued_ = last > first && line[last - 1] == '_' && (last - 1 == first || IsBlank(line[last - 2]));
  if (!continued_) {
    EndLine();
    return;
  }
  // The mark was the last character put out (and MakeRoom keeps the last one).
  if (Count() > count_before) --fill_;
  // A literal goes on in the next line only where the program cut a long
  // statement inside one, which it does after a comma; any other literal
  // ends with its line, as in BASIC.
  std::size_t before_mark = last - 1;
  while (before_mark > first && IsBlank(line[before_mark - 1])) --before_mark;
  if (!(before_mark > first && line[before_mark - 1] == ',')) in_literal_ = false;
}

void CodeStream::EndLine() {
  continued_ = false;
  in_literal_ = false;
  EndStatement();
}

void CodeStream::End() { EndLine(); }

}  // namespace qor
