#include "engine/statement_scanner.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/basic_text.h"
#include "common/byte_words.h"

namespace qor {

namespace {

constexpr int kLargestLineNumber = 32767;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view WithoutLeadingBlanks(std::string_view text) { return SkipLeadingBlanks(text); }

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsCapital(c) || (c >= 'a' && c <= 'z'); }

}  // namespace

bool TakeLineNumberFromDigitOrBlank(std::string_view& text, std::string& digits_taken) {
  digits_taken.clear();
  // A number is all of the text before its first blank: the leading digits
  // must be followed by a blank, and what follows does not matter.
  std::size_t blank = 0;
  while (blank < text.size() && IsDigit(text[blank])) ++blank;
  if (blank == text.size() || text[blank] != ' ') return false;
  const std::string_view digits(text.data(), blank);
  const bool all_zero = digits.find_first_not_of('0') == std::string_view::npos;
  if (all_zero && blank != 0) return false;
  digits_taken.assign(digits);
  text.remove_prefix(blank + 1);
  return true;
}

TakenLineNumber TakeLineNumber(std::string& text) {
  TakenLineNumber result;
  std::string_view rest(text);
  result.taken = TakeLineNumber(rest, result.digits);
  if (result.taken) text.erase(0, text.size() - rest.size());
  // The value only tells "a number" from "none"; a number too long for the
  // 16-bit field is kept by its digits, which are what is written back.
  long long value = 0;
  for (char c : result.digits) {
    value = value * 10 + (c - '0');
    if (value > kLargestLineNumber) {
      value = kLargestLineNumber;
      break;
    }
  }
  result.value = static_cast<int>(value);
  return result;
}

std::string LineNumberField(std::string_view digits) {
  std::string field(digits);
  field.resize(std::max<std::size_t>(6, digits.size() + 1), ' ');
  return field;
}

namespace {

constexpr std::uint64_t kLastByteHighBit = 0x8000000000000000ULL;

// A word of the text that may hold a quote, an apostrophe or the "R" of
// "RE", the characters the comment search stops at.
bool MayHoldMark(std::uint64_t word) {
  // An "R" counts only before an "E" (the byte above it), or in the last
  // byte, whose next character is in the next word.
  const std::uint64_t r_before_e = BytesEqualTo(word, 'R') & ((BytesEqualTo(word, 'E') >> 8) | kLastByteHighBit);
  return (BytesEqualTo(word, '"') | BytesEqualTo(word, '\'') | r_before_e) != 0;
}

// The characters text[i], text[i + 1], ... (at most eight, up to `size`)
// in the bytes of a word from the lowest up. The short word at the end of a
// longer text is read as the last eight characters, shifted so that those
// before `i` drop out, rather than one character at a time.
std::uint64_t WordAt(const char* text, std::size_t i, std::size_t size) {
  const std::size_t count = std::min<std::size_t>(8, size - i);
  if constexpr (std::endian::native == std::endian::little) {
    if (count < 8 && size >= 8) return LoadWord(text + size - 8, 8) >> (8 * (8 - count));
  }
  return LoadWord(text + i, count);
}

}  // namespace

std::size_t FindCommentStart(std::string_view text) {
  // A position is outside a literal when the quotes from it to the end are
  // even, that is when the quotes before it have the parity of all the
  // quotes of the text. One pass forward notes the first mark at each
  // parity of the quotes before it; once both are found only the quotes of
  // the rest are counted. The parity of the total then picks one of them.
  constexpr std::size_t npos = std::string_view::npos;
  // Most lines hold neither an apostrophe nor "REM ", and so no comment:
  // two memchr searches tell them without the walk below.
  if (text.find('\'') == npos && text.find("REM ") == npos) return npos;
  std::size_t first_mark[2] = {npos, npos};
  std::size_t quotes_before = 0;
  const std::size_t size = text.size();
  const char* const data = text.data();
  std::size_t i = 0;
  while (i < size) {
    // Runs of eight characters without a mark are passed over whole.
    const std::size_t chunk = std::min<std::size_t>(8, size - i);
    if (!MayHoldMark(WordAt(data, i, size))) {
      i += chunk;
      continue;
    }
    for (const std::size_t chunk_end = i + chunk; i < chunk_end; ++i) {
      const char c = data[i];
      if (c == '"') {
        ++quotes_before;
        continue;
      }
      if (c != '\'' && c != 'R') continue;
      std::size_t& mark = first_mark[quotes_before & 1];
      if (mark != npos) continue;
      if (c == 'R') {
        // REM is a word of its own: "LOREM = 1" is an assignment, and
        // cutting it before "REM " would turn its end into a remark.
        const bool word_start = i == 0 || data[i - 1] == ' ' || data[i - 1] == '\t' || data[i - 1] == ':';
        if (!(word_start && i + 4 <= size && data[i + 1] == 'E' && data[i + 2] == 'M' && data[i + 3] == ' ')) continue;
      }
      mark = i;
      if (first_mark[(quotes_before & 1) ^ 1] != npos) {
        const std::size_t rest = i + 1;
        const std::size_t quotes = quotes_before + static_cast<std::size_t>(std::count(data + rest, data + size, '"'));
        return first_mark[quotes & 1];
      }
    }
  }
  return first_mark[quotes_before & 1];
}

std::string FirstWordOf(std::string_view code) {
  const std::size_t end = code.find_first_of(" :");
  return UpperCase(code.substr(0, end));
}

namespace {
// `text` without blanks and tabs at either end.
std::string_view TrimmedSpan(std::string_view text) { return WithoutTrailingBlanksAndTabs(AfterIndentation(text)); }

// Makes `text` its own part `part` (a view into it), keeping its buffer.
void KeepOnly(std::string& text, std::string_view part) {
  const std::size_t offset = part.empty() ? 0 : static_cast<std::size_t>(part.data() - text.data());
  text.erase(offset + part.size());
  text.erase(0, offset);
}
}  // namespace

std::string_view SplitStatement(std::string_view text, std::size_t comment_start, std::string& comment,
                                std::string& first_word) {
  std::string_view code;
  if (comment_start == std::string::npos) {
    code = TrimmedSpan(text);
    comment.clear();
  } else {
    code = TrimmedSpan(text.substr(0, comment_start));
    comment.assign(TrimmedSpan(code.empty() ? text : text.substr(comment_start)));
  }
  // One plain loop (`find_first_of` calls memchr for every character, and
  // a copy and a pass to upper-case it cost more than the few characters
  // of a word).
  first_word.clear();
  for (const char c : code) {
    if (c == ' ' || c == ':') break;
    first_word.push_back(UpperAscii(c));
  }
  return code;
}

SplitParts SplitStatement(std::string& text) {
  SplitParts parts;
  const std::string_view code = SplitStatement(text, FindCommentStart(text), parts.comment, parts.first_word);
  KeepOnly(text, code);
  return parts;
}

// A colon inside a literal that the line leaves open is text, not the end
// of a statement (BASIC closes the literal at the end of the line).
bool AppliesColonRulesAtColon(std::string_view statement) {
  return !WithoutLeadingBlanks(statement).starts_with("'*") && !EndsInsideLiteral(statement);
}

bool IsQuestionableColonLine(std::string_view statement) {
  // The first colon stands before the last two characters.
  const std::size_t first = statement.find(':');
  return first != std::string_view::npos && first + 2 < statement.size();
}

bool IsLabelLineCandidate(std::string_view statement) {
  if (statement.empty() || statement.front() == ' ' || statement.front() == '\'') return false;
  return !(EqualsUpper(statement.substr(0, 3), "REM") && statement.size() > 3);
}

bool IsHeadingCommentText(std::string_view text) {
  const std::string_view bare = WithoutLeadingBlanks(text);
  if (bare.size() < 5) return false;
  if (bare.starts_with("'*- ")) return IsCapital(bare[4]);
  if (bare.starts_with("'-- ")) return IsLetter(bare[4]);
  return false;
}

bool EndsWithColonTextAtColon(std::string_view text) {
  return !WithoutLeadingBlanks(text).starts_with('\'') && !EndsInsideLiteral(text);
}

bool HoldsTrailingComment(std::string_view text) { return FindCommentStart(text) != std::string_view::npos; }

bool EndsInsideLiteral(std::string_view text) { return std::count(text.begin(), text.end(), '"') % 2 != 0; }

}  // namespace qor
