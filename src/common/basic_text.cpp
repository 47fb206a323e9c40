/*
 * Makes new strings, positions and numbers out of BASIC text and keeps no state between calls. The
 * trimming functions rest on the header's view helpers and differ in whether a tab counts as a
 * blank. The cutting and searching functions take signed positions and counts, settle the
 * out-of-range ones first and only then convert them to unsigned 0-based offsets, so an odd
 * request gives an empty string or 0 instead of an exception.
 */
#include "common/basic_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/logical.h"

namespace qor {

std::string FitToWidth(std::string_view text, int width) {
  std::string result(SkipLeadingBlanks(text));
  // A negative width would become a huge size in the cast below. The resize both pads and cuts: "
  // ab" gives "ab " at width 3 and "a" at width 1.
  if (width < 0) width = 0;
  result.resize(static_cast<std::size_t>(width), ' ');
  return result;
}

std::string TrimLeft(std::string_view text) { return std::string(SkipLeadingBlanks(text)); }

std::string TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimRight(SkipLeadingBlanks(text)); }

std::string TrimBlanksAndTabs(std::string_view text) { return TrimRightBlanksAndTabs(AfterIndentation(text)); }

std::string TrimRightBlanksAndTabs(std::string_view text) { return std::string(WithoutTrailingBlanksAndTabs(text)); }

void StripLeadingTabs(std::string& text) {
  const std::size_t tabs = text.find_first_not_of('\t');
  // A text of nothing but tabs has no other character to find, so all of it is erased.
  text.erase(0, tabs == std::string::npos ? text.size() : tabs);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

std::string Left(std::string_view text, long long count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string Right(std::string_view text, long long count) {
  if (count <= 0) return {};
  // Tested before the subtraction below, which would wrap around for a count larger than the text.
  if (static_cast<std::size_t>(count) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<std::size_t>(count)));
}

std::string Mid(std::string_view text, long long start, long long count) {
  // The count is not shortened when the start is moved: Mid("ABC", 0, 2) gives "AB".
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > text.size()) return {};
  std::string_view rest = text.substr(static_cast<std::size_t>(start - 1));
  if (count < 0) return std::string(rest);
  return std::string(rest.substr(0, static_cast<std::size_t>(count)));
}

long long InStr(std::string_view text, std::string_view what, long long start) {
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > text.size() + 1) return 0;
  // An empty `what` is found only where a character stands: in "AB" a start of 2 gives 2, a start
  // of 3 gives 0.
  if (what.empty()) return static_cast<std::size_t>(start) <= text.size() ? start : 0;
  std::size_t found = text.find(what, static_cast<std::size_t>(start - 1));
  return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

long long InStrRev(std::string_view text, std::string_view what) {
  std::size_t found = text.rfind(what);
  return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

long long FileNameDot(std::string_view path) {
  std::size_t name_start = path.find_last_of("\\/:");
  name_start = name_start == std::string_view::npos ? 0 : name_start + 1;
  // Searching from the name onwards passes over directory dots: "A.B\X.BAS" gives 6, "A.B\X" gives
  // 0.
  std::size_t dot = path.find('.', name_start);
  return dot == std::string_view::npos ? 0 : static_cast<long long>(dot) + 1;
}

std::string Str(long long value) {
  std::string digits = std::to_string(value);
  return value < 0 ? digits : " " + digits;
}

std::string PrintNumber(long long value) { return Str(value) + " "; }

std::string Spaces(long long count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

std::string Repeat(unsigned char ch, long long count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), static_cast<char>(ch)) : std::string();
}

// Only a sign, digits and one point are collected for strtod, so it never sees an exponent: "1
// 2.5.7" gives 12.5 and "1E3" gives 1.
double Val(std::string_view text) {
  std::string digits;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  bool seen_point = false;
  bool seen_digit = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      seen_digit = true;
    } else if (c == '.' && !seen_point) {
      digits += c;
      seen_point = true;
    } else if (c == ' ') {
      continue;  // BASIC's VAL passes over blanks inside a number
    } else {
      break;
    }
  }
  if (!seen_digit) return 0;
  return std::strtod(digits.c_str(), nullptr);
}

long long RoundHalfEven(double value) {
  // Converting an infinity or a NaN to an integer is undefined, so both give 0. Halves go to the
  // even neighbour: 2.5 gives 2, 3.5 gives 4.
  if (!std::isfinite(value)) return 0;
  return static_cast<long long>(std::nearbyint(value));  // default rounding: to nearest, ties to even
}

}  // namespace qor
