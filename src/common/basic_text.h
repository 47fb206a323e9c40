#pragma once
// Text helpers in the manner of BASIC's string functions. Positions are
// 1-based wherever a helper mirrors a BASIC function; the rest is plain C++.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/byte_words.h"
#include "common/logical.h"

namespace qor {

// The small helpers below are called several times for every statement;
// they are defined here so that the compiler can inline them.

// Where the blanks (code 32 only) that stand at `from` in `text` end: the
// size when only blanks follow. An indentation is often dozens of blanks,
// which are passed eight at a time; code that is not indented is told by
// its first byte.
inline std::size_t BlanksEnd(std::string_view text, std::size_t from = 0) {
  constexpr std::uint64_t kEightBlanks = kByteOnes * ' ';
  std::size_t at = from;
  if (at == text.size() || text[at] != ' ') return at;
  while (text.size() - at >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    // The bytes that are not blanks are those left non-zero; the first of
    // them in the text is the lowest in memory order.
    if (const std::uint64_t others = word ^ kEightBlanks; others != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(others) : std::countl_zero(others);
      return at + static_cast<std::size_t>(bit / 8);
    }
    at += 8;
  }
  while (at < text.size() && text[at] == ' ') ++at;
  return at;
}

// The text without its leading blanks (code 32 only), as a view into it.
inline std::string_view SkipLeadingBlanks(std::string_view text) { return text.substr(BlanksEnd(text)); }

// TRUE (-1) when `text`, without its leading blanks, begins with `prefix`.
inline int StartsWith(std::string_view text, std::string_view prefix) {
  return Logical(SkipLeadingBlanks(text).starts_with(prefix));
}
// TRUE (-1) when `text` ends with `suffix` (no trimming).
inline int EndsWith(std::string_view text, std::string_view suffix) { return Logical(text.ends_with(suffix)); }
// Removes the leading blanks, then pads with blanks or cuts to `width`.
std::string FitToWidth(std::string_view text, int width);

// LTRIM$, RTRIM$ and both (blanks only, code 32). `SkipLeadingBlanks`
// above is LTRIM$ as a view, for a caller that copies it into a buffer of
// its own.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);
// LTRIM$ and RTRIM$ of a string of the caller's, in place: its buffer is
// kept for the next text it holds.
inline void DropLeadingBlanks(std::string& text) { text.erase(0, text.size() - SkipLeadingBlanks(text).size()); }
inline void DropTrailingBlanks(std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  text.erase(end);
}
// Blanks and tabs on both sides.
std::string TrimBlanksAndTabs(std::string_view text);
// Blanks and tabs at the end only.
std::string TrimRightBlanksAndTabs(std::string_view text);
// The text without its leading blanks and tabs (how the reading filters
// look at a line, so a tab-indented line of an earlier run is recognised).
// Plain loops: a search for characters not in a set of two calls memchr for
// every character.
inline std::string_view AfterIndentation(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  return text.substr(start);
}
// The text without the blanks and tabs at its end, as a view.
inline std::string_view WithoutTrailingBlanksAndTabs(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return text.substr(0, end);
}
// Removes tabs from the front of `text` while its first character is a
// tab; a blank stops it.
void StripLeadingTabs(std::string& text);

// UCASE$ / LCASE$ on ASCII letters only, as DOS BASIC does.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// One character as `UpperCase` makes it.
constexpr char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The tests on `UpperCase(text)` without making the copy: `upper` is in
// upper case already (letters, digits and signs), so comparing each
// character of `text` upper-cased with it gives the same answer.
inline bool EqualsUpper(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (UpperAscii(text[i]) != upper[i]) return false;
  return true;
}
inline bool EndsWithUpper(std::string_view text, std::string_view upper) {
  return text.size() >= upper.size() && EqualsUpper(text.substr(text.size() - upper.size()), upper);
}
// The bytes of `word` that are `upper` (in upper case) as `UpperCase` reads
// them: a letter in either case is one byte once the case bit is set.
inline std::uint64_t BytesReadingAs(std::uint64_t word, char upper) {
  if (upper >= 'A' && upper <= 'Z') return BytesEqualTo(word | (kByteOnes * 0x20), static_cast<char>(upper | 0x20));
  return BytesEqualTo(word, upper);
}
// Inline, so that the words looked for, which are literals, fold into it.
inline bool ContainsUpper(std::string_view text, std::string_view upper) {
  if (upper.empty()) return true;
  if (text.size() < upper.size()) return false;
  const char first = upper.front();
  const std::string_view rest = upper.substr(1);
  // The places where the text may hold the first two characters are found
  // eight at a time ("EX" of "EXIT DO" is rare where "E" alone is not). A
  // place in the top byte of a word has its second character in the next
  // word and always counts as found.
  constexpr std::uint64_t kTopByte = 0x8000000000000000ULL;
  const std::size_t starts = text.size() - upper.size() + 1;
  for (std::size_t i = 0; i < starts; i += 8) {
    const std::size_t chunk = std::min<std::size_t>(8, starts - i);
    const std::uint64_t word = LoadWord(text.data() + i, std::min<std::size_t>(8, text.size() - i));
    std::uint64_t places = BytesReadingAs(word, first);
    if (!rest.empty()) places &= (BytesReadingAs(word, rest.front()) >> 8) | kTopByte;
    if (places == 0) continue;
    for (std::size_t k = i; k < i + chunk; ++k) {
      if (UpperAscii(text[k]) == first && EqualsUpper(text.substr(k + 1, rest.size()), rest)) return true;
    }
  }
  return false;
}

// LEFT$, RIGHT$, MID$ (start is 1-based; a length below 0 means "the rest").
std::string Left(std::string_view text, long long count);
std::string Right(std::string_view text, long long count);
std::string Mid(std::string_view text, long long start, long long count = -1);
// INSTR: 1-based position of `what` at or after `start`, 0 when absent.
// An empty `what` is found at `start` (when start lies within text+1).
long long InStr(std::string_view text, std::string_view what, long long start = 1);
// The last occurrence, 1-based, 0 when absent.
long long InStrRev(std::string_view text, std::string_view what);
inline bool Contains(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

// The 1-based position of the first "." of the file name in a DOS path,
// 0 when it has none: dots in the names of directories do not count.
long long FileNameDot(std::string_view path);

// STR$: decimal digits with a leading blank for values that are not negative.
std::string Str(long long value);
// A number in numeric print form: STR$ followed by the trailing blank that a
// PRINT puts after a number when more text follows.
std::string PrintNumber(long long value);
// SPACE$ and STRING$.
std::string Spaces(long long count);
std::string Repeat(unsigned char ch, long long count);

// VAL on a decimal text (leading blanks allowed; stops at the first
// character that cannot continue a number; 0 for no number).
double Val(std::string_view text);
// CINT: rounds to the nearest integer, halves to even.
long long RoundHalfEven(double value);

}  // namespace qor
