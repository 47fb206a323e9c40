#pragma once
// The scanner's pure steps on one statement text: the line number, the code
// and comment split, the first word, and the tests on a statement's shape
// (colon rules, comment lines, heading comments). None of them keeps state.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/basic_text.h"

namespace qor {

struct TakenLineNumber {
  bool taken = false;   // the front of the text was changed
  int value = 0;        // the number, 0 when none; above 32767 held as 32767
  std::string digits;   // the digits as written, "" when none
};

// Removes a leading line number and the one blank after it from `text`.
// A number is the run of characters before the first blank, all of them
// digits; "0 REM" keeps its text (a zero number is no line number).
TakenLineNumber TakeLineNumber(std::string& text);
// (The part of the next for a text that begins with a digit or a blank.)
bool TakeLineNumberFromDigitOrBlank(std::string_view& text, std::string& digits);
// The same on a view, which loses the number, with the digits put into
// `digits` (a buffer of the caller's); returns whether the front of the
// text was taken.
inline bool TakeLineNumber(std::string_view& text, std::string& digits) {
  // Most statements begin with neither: they have no number.
  if (text.empty() || (text.front() != ' ' && (text.front() < '0' || text.front() > '9'))) {
    digits.clear();
    return false;
  }
  return TakeLineNumberFromDigitOrBlank(text, digits);
}

// The line number as it is written back: its digits, then blanks up to a
// field of six characters, and always at least one blank so that a long
// number never runs into the statement.
std::string LineNumberField(std::string_view digits);

// Where the trailing comment starts: the leftmost "'" or "REM " (upper
// case, at the start of the text or after a blank, tab or colon, never at
// the end of a longer word) that stands outside a string literal, that is
// with an even number of double quotes from it to the end.
// npos when there is none.
std::size_t FindCommentStart(std::string_view text);

// The first word of a code part: up to its first blank or ":", upper case.
std::string FirstWordOf(std::string_view code);

struct SplitParts {
  std::string comment;     // "" when there is none
  std::string first_word;  // "" when the code part is empty
};
// Replaces `text` by its code part and returns the comment part and the
// first word. Both parts are trimmed of blanks and tabs.
SplitParts SplitStatement(std::string& text);
// The same on a view into strings of the caller's, whose buffers are kept
// from one statement to the next; returns the code part (a view into
// `text`). `comment_start` is `FindCommentStart(text)`, found by the caller.
std::string_view SplitStatement(std::string_view text, std::size_t comment_start, std::string& comment,
                                std::string& first_word);

// (The rest of the next test, for a statement that ends with ":".)
bool AppliesColonRulesAtColon(std::string_view statement);
// The colon rules look at a statement that ends with ":" and is not one of
// the "'*" comments; a colon inside a literal the line leaves open is text.
inline bool AppliesColonRules(std::string_view statement) {
  return statement.ends_with(':') && AppliesColonRulesAtColon(statement);
}
// A colon-separated line whose last statement is empty ("X = 1: Y = 2:").
bool IsQuestionableColonLine(std::string_view statement);
// A statement ending with ":" that may be a label (not a comment, not
// indented, not a REM with text).
bool IsLabelLineCandidate(std::string_view statement);
// What a label line made of a single colon becomes, after the comment mark.
inline constexpr std::string_view kSingleColonNote = " Note: Line was a single colon";

// After leading blanks: begins with "'" or, in any case, with "REM".
inline bool IsCommentLineText(std::string_view text) {
  const std::string_view bare = SkipLeadingBlanks(text);
  if (bare.starts_with('\'')) return true;
  return bare.size() >= 3 && UpperAscii(bare[0]) == 'R' && UpperAscii(bare[1]) == 'E' && UpperAscii(bare[2]) == 'M';
}
// "'*- " followed by a capital letter, or "'-- " followed by any letter.
bool IsHeadingCommentText(std::string_view text);
// "'*- " after leading blanks: a line of a heading box.
inline bool IsHeadingBoxText(std::string_view text) { return SkipLeadingBlanks(text).starts_with("'*- "); }
// (The rest of the next test, for a text that ends with ":".)
bool EndsWithColonTextAtColon(std::string_view text);
// Does not begin with "'" and ends with ":" outside a literal (a label
// line, or a REM comment that ends with a colon).
inline bool EndsWithColonText(std::string_view text) { return text.ends_with(':') && EndsWithColonTextAtColon(text); }
// A metacommand: "'$" after leading blanks.
inline bool IsMetacommandText(std::string_view text) { return SkipLeadingBlanks(text).starts_with("'$"); }

// TRUE when the text holds a comment mark or "REM " outside its literals.
bool HoldsTrailingComment(std::string_view text);
// TRUE when the text holds an odd number of double quotes: its last literal
// is still open at its end.
bool EndsInsideLiteral(std::string_view text);

// The number of blanks at the front of a text.
inline int LeadingBlankCount(std::string_view text) {
  return static_cast<int>(text.size() - SkipLeadingBlanks(text).size());
}
// Empty, or blanks only.
inline bool IsAllBlanks(std::string_view text) { return SkipLeadingBlanks(text).empty(); }
// After leading blanks, begins with a digit: a numbered source line.
inline bool BeginsWithDigit(std::string_view text) {
  const std::string_view bare = SkipLeadingBlanks(text);
  return !bare.empty() && bare.front() >= '0' && bare.front() <= '9';
}

}  // namespace qor
