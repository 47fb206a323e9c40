#pragma once
// The letter case of BASIC text. The /L option lowers every statement
// outside its string literals (the dialects' editors put their keywords back
// into capitals when they load the file); the echo shows the words that begin
// with a capital letter in bright white, so keywords stand out from names.
#include <string>
#include <string_view>
#include <vector>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "common/screen_colours.h"
#include "platform/console.h"

namespace qor {

// Lowers `statement` in place outside its string literals; a trailing
// comment is lowered too, a comment line (one that begins with the comment
// mark) is left alone — REM lines are not. TRUE when the statement ends
// inside a literal that was never closed: what follows its quote kept its
// case.
bool LowerOutsideLiterals(std::string& statement, std::string_view comment_mark);

// The warning written ahead of a statement whose literal is not closed. It
// ends with "~" so that the next pass drops it instead of adding another.
std::string UnclosedLiteralNote(std::string_view comment_mark);

// The /L step of a statement cycle: lowers the statement and, for an
// unclosed literal, writes the warning straight to the work file (counted on
// the page, not passed through the drop filter) and, with the echo on, shows
// it in yellow, followed by the statement as a comment.
class LetterCase {
 public:
  LetterCase(ListingWriter& writer, Console& console, const RunSettings& settings, RequestFlags& flags,
             const FixedTexts& texts)
      : writer_(writer), console_(console), settings_(settings), flags_(flags), texts_(texts) {}

  void LowercaseStatement(std::string& statement);

 private:
  ListingWriter& writer_;
  Console& console_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  const FixedTexts& texts_;
};

// The echo colour of every character of a code text: a word is bright white
// (15) from its capital letter to the next of " ()%$#!&", a type suffix
// right after a bright word is bright too, everything else is grey (7); a
// string literal, its quotes included, keeps the colour in force before it
// (`colour_before` for a text that begins with one).
std::vector<int> EchoCodeHighlighted(std::string_view code, int colour_before = colour::kGrey);

// The same colours as runs of an echoed line (the code part of a statement
// line, its indentation included).
std::vector<EchoSpan> HighlightedCodeSpans(std::string_view code, int colour_before = colour::kGrey);

}  // namespace qor
