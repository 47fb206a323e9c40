#include "engine/statement_scanner.h"

#include <algorithm>

#include "common/basic_text.h"

namespace qor {

namespace {

constexpr int kLargestLineNumber = 32767;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view WithoutLeadingBlanks(std::string_view text) {
  return text.substr(static_cast<std::size_t>(LeadingBlankCount(text)));
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsCapital(c) || (c >= 'a' && c <= 'z'); }

}  // namespace

TakenLineNumber TakeLineNumber(std::string& text) {
  TakenLineNumber result;
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return result;
  for (std::size_t i = 0; i < blank; ++i)
    if (!IsDigit(text[i])) return result;
  const std::string_view digits(text.data(), blank);
  const bool nonzero = std::any_of(digits.begin(), digits.end(), [](char c) { return c != '0'; });
  const bool starts_with_zero = !digits.empty() && digits.front() == '0';
  if (starts_with_zero && !nonzero && blank != 0) return result;

  // The value only tells "a number" from "none"; a number too long for the
  // 16-bit field is kept by its digits, which are what is written back.
  long long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kLargestLineNumber) {
      value = kLargestLineNumber;
      break;
    }
  }
  result.taken = true;
  result.value = static_cast<int>(value);
  result.digits.assign(digits);
  text.erase(0, blank + 1);
  return result;
}

std::string LineNumberField(std::string_view digits) {
  std::string field(digits);
  field.resize(std::max<std::size_t>(6, digits.size() + 1), ' ');
  return field;
}

std::size_t FindCommentStart(std::string_view text) {
  // A position is outside a literal when the quotes from it to the end are
  // even; counting them once and walking forward keeps long lines linear.
  std::size_t quotes_after = static_cast<std::size_t>(std::count(text.begin(), text.end(), '"'));
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c == '"') {
      --quotes_after;
      continue;
    }
    if (c != '\'' && c != 'R') continue;
    if (quotes_after % 2 != 0) continue;
    if (c == '\'') return i;
    // REM is a word of its own: "LOREM = 1" is an assignment, and cutting
    // it before "REM " would turn its end into a remark.
    const bool word_start = i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t' || text[i - 1] == ':';
    if (word_start && i + 4 <= size && text[i + 1] == 'E' && text[i + 2] == 'M' && text[i + 3] == ' ') return i;
  }
  return std::string_view::npos;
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

void SplitStatement(std::string& text, std::string& comment, std::string& first_word) {
  const std::size_t start = FindCommentStart(text);
  comment.clear();
  if (start == std::string::npos) {
    KeepOnly(text, TrimmedSpan(text));
  } else {
    const std::string_view whole(text);
    const std::string_view code = TrimmedSpan(whole.substr(0, start));
    comment.assign(TrimmedSpan(code.empty() ? whole : whole.substr(start)));
    KeepOnly(text, code);
  }
  const std::size_t end = text.find_first_of(" :");
  first_word.assign(text, 0, end);
  for (char& c : first_word) c = UpperAscii(c);
}

SplitParts SplitStatement(std::string& text) {
  SplitParts parts;
  SplitStatement(text, parts.comment, parts.first_word);
  return parts;
}

// A colon inside a literal that the line leaves open is text, not the end
// of a statement (BASIC closes the literal at the end of the line).
bool AppliesColonRules(std::string_view statement) {
  return statement.ends_with(':') && !WithoutLeadingBlanks(statement).starts_with("'*") &&
         !EndsInsideLiteral(statement);
}

bool IsQuestionableColonLine(std::string_view statement) {
  // The first colon stands before the last two characters.
  const std::size_t first = statement.find(':');
  return first != std::string_view::npos && first + 2 < statement.size();
}

bool IsLabelLineCandidate(std::string_view statement) {
  if (statement.empty() || statement.front() == ' ' || statement.front() == '\'') return false;
  const std::string upper = UpperCase(statement.substr(0, 3));
  return !(upper == "REM" && statement.size() > 3);
}

bool IsCommentLineText(std::string_view text) {
  const std::string_view bare = WithoutLeadingBlanks(text);
  if (bare.starts_with('\'')) return true;
  return bare.size() >= 3 && UpperAscii(bare[0]) == 'R' && UpperAscii(bare[1]) == 'E' && UpperAscii(bare[2]) == 'M';
}

bool IsHeadingCommentText(std::string_view text) {
  const std::string_view bare = WithoutLeadingBlanks(text);
  if (bare.size() < 5) return false;
  if (bare.starts_with("'*- ")) return IsCapital(bare[4]);
  if (bare.starts_with("'-- ")) return IsLetter(bare[4]);
  return false;
}

bool IsHeadingBoxText(std::string_view text) { return WithoutLeadingBlanks(text).starts_with("'*- "); }

bool EndsWithColonText(std::string_view text) {
  return !WithoutLeadingBlanks(text).starts_with('\'') && text.ends_with(':') && !EndsInsideLiteral(text);
}

bool IsMetacommandText(std::string_view text) { return WithoutLeadingBlanks(text).starts_with("'$"); }

bool HoldsTrailingComment(std::string_view text) { return FindCommentStart(text) != std::string_view::npos; }

bool EndsInsideLiteral(std::string_view text) { return std::count(text.begin(), text.end(), '"') % 2 != 0; }

int LeadingBlankCount(std::string_view text) {
  const std::size_t blanks = text.find_first_not_of(' ');
  return static_cast<int>(blanks == std::string_view::npos ? text.size() : blanks);
}

bool IsAllBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool BeginsWithDigit(std::string_view text) {
  const std::string_view bare = WithoutLeadingBlanks(text);
  return !bare.empty() && IsDigit(bare.front());
}

}  // namespace qor
