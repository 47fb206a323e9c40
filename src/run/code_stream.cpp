#include "run/code_stream.h"

#include <array>
#include <cstring>

namespace qor {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\x0C'; }

// What a character outside a literal means to the stream.
enum CharKind : unsigned char { kCode, kBlankChar, kCommentMark, kLetterR, kColon, kQuote };

constexpr std::array<unsigned char, 256> MakeCharKinds() {
  std::array<unsigned char, 256> kinds{};
  kinds[static_cast<unsigned char>(' ')] = kBlankChar;
  kinds[static_cast<unsigned char>('\t')] = kBlankChar;
  kinds[static_cast<unsigned char>('\x0C')] = kBlankChar;
  kinds[static_cast<unsigned char>('\'')] = kCommentMark;
  kinds[static_cast<unsigned char>('R')] = kLetterR;
  kinds[static_cast<unsigned char>('r')] = kLetterR;
  kinds[static_cast<unsigned char>(':')] = kColon;
  kinds[static_cast<unsigned char>('"')] = kQuote;
  return kinds;
}
constexpr std::array<unsigned char, 256> kCharKinds = MakeCharKinds();

CharKind KindOf(char c) { return static_cast<CharKind>(kCharKinds[static_cast<unsigned char>(c)]); }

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

}  // namespace

void CodeStream::EndStatement(std::string& out) {
  if (statement_open_) out += kStatementEnd;
  statement_open_ = false;
}

void CodeStream::AddLine(std::string_view line, std::string& out) {
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  std::size_t first_code = first;
  while (first_code < line.size() && (IsBlank(line[first_code]) || line[first_code] == ':')) ++first_code;
  // A comment line is one whatever comes before it: BASIC reads it so, and
  // so does the program's next pass. A line of empty statements holds no
  // code either (the program leaves a lone colon out).
  const bool no_code =
      first_code == line.size() || line[first_code] == '\'' || IsRemAt(line, first_code);
  if (no_code) {
    // Blank and comment lines between the pieces of a continued statement
    // leave it open: a comment moved off a piece stands there.
    if (!continued_) EndLine(out);
    return;
  }

  const std::size_t line_start = out.size();
  std::size_t code_end = line.size();  // where a comment begins
  // Each character of the line puts out at most one character (itself or a
  // statement end): the room is made once and written through a pointer.
  out.resize(line_start + line.size());
  char* const begin = out.data() + line_start;
  char* put = begin;
  const std::size_t size = line.size();
  std::size_t at = first;
  while (at < size) {
    if (in_literal_) {
      // Up to and with the closing quote; blanks inside are left out.
      const void* quote = std::memchr(line.data() + at, '"', size - at);
      const std::size_t stop =
          quote != nullptr ? static_cast<std::size_t>(static_cast<const char*>(quote) - line.data()) + 1 : size;
      for (; at < stop; ++at) {
        if (!IsBlank(line[at])) *put++ = line[at];
      }
      if (quote != nullptr) in_literal_ = false;
      continue;
    }
    const char c = line[at];
    switch (KindOf(c)) {
      case kBlankChar:
        ++at;
        continue;
      case kCommentMark:
        code_end = at;
        break;
      case kLetterR:
        if (IsRemAt(line, at)) {
          code_end = at;
          break;
        }
        [[fallthrough]];
      case kCode:
        // A run of code characters at a time.
        statement_open_ = true;
        if (ignore_letter_case_) {
          do {
            *put++ = LowerAscii(line[at++]);
          } while (at < size && KindOf(line[at]) == kCode);
        } else {
          do {
            *put++ = line[at++];
          } while (at < size && KindOf(line[at]) == kCode);
        }
        continue;
      case kColon:
        if (statement_open_) *put++ = kStatementEnd;
        statement_open_ = false;
        ++at;
        continue;
      case kQuote:
        in_literal_ = true;
        *put++ = c;
        statement_open_ = true;
        ++at;
        continue;
    }
    break;  // a comment begins
  }
  out.resize(line_start + static_cast<std::size_t>(put - begin));

  // A line whose code ends with a blank and "_" goes on in the next one.
  std::size_t last = code_end;
  while (last > 0 && IsBlank(line[last - 1])) --last;
  continued_ = last > first && line[last - 1] == '_' && (last - 1 == first || IsBlank(line[last - 2]));
  if (!continued_) {
    EndLine(out);
    return;
  }
  // The mark was the last character put out.
  if (out.size() > line_start) out.pop_back();
  // A literal goes on in the next line only where the program cut a long
  // statement inside one, which it does after a comma; any other literal
  // ends with its line, as in BASIC.
  std::size_t before_mark = last - 1;
  while (before_mark > first && IsBlank(line[before_mark - 1])) --before_mark;
  if (!(before_mark > first && line[before_mark - 1] == ',')) in_literal_ = false;
}

void CodeStream::EndLine(std::string& out) {
  continued_ = false;
  in_literal_ = false;
  EndStatement(out);
}

void CodeStream::End(std::string& out) { EndLine(out); }

}  // namespace qor
