/*
 * Two scans that track string literals by toggling on each double quote. One lowers a statement
 * and reports whether a literal was left open, which decides if LowercaseStatement writes its
 * warning. The other works out a colour per character, and HighlightedCodeSpans folds equal
 * neighbours into runs.
 */
#include "engine/letter_case.h"
#include "common/screen_colours.h"

#include "common/basic_text.h"

namespace qor {

using namespace colour;

namespace {

// Only A to Z change; any other byte, accented letters included, passes through as it is.
char LowerLetter(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }
bool IsWordDelimiter(char ch) { return std::string_view(" ()%$#!&").find(ch) != std::string_view::npos; }
bool IsTypeSuffix(char ch) { return std::string_view("%$#!&").find(ch) != std::string_view::npos; }
}  // namespace

bool LowerOutsideLiterals(std::string& statement, std::string_view comment_mark) {
  if (StartsWith(statement, comment_mark)) return false;
  bool inside_literal = false;
  for (char& ch : statement) {
    if (ch == '"') inside_literal = !inside_literal;
    if (!inside_literal) ch = LowerLetter(ch);
  }
  return inside_literal;
}

std::string UnclosedLiteralNote(std::string_view comment_mark) {
  return std::string(comment_mark) + "<><>Possible literal conversation error. " +
         "Cannot find end of a literal found.~";
}

void LetterCase::LowercaseStatement(std::string& statement) {
  if (!LowerOutsideLiterals(statement, texts_.CommentMark)) return;
  const std::string note = UnclosedLiteralNote(texts_.CommentMark);
  writer_.WriteDirect(note);
  flags_.LinesOnPage += 1;
  if (writer_.EchoesListing()) {
    console_.SetForeground(kYellow);
    console_.PrintLine(note);
    // The statement was changed in place above, so the echo shows it already lowered up to its
    // open quote.
    console_.PrintLine(texts_.CommentMark + statement);
  }
}

std::vector<int> EchoCodeHighlighted(std::string_view code, int colour_before) {
  std::vector<int> colours;
  colours.reserve(code.size());
  int colour = colour_before;
  bool inside_literal = false;
  bool in_word = false;
  bool bright = false;
  for (char ch : code) {
    if (ch == '"') inside_literal = !inside_literal;
    if (!inside_literal) {
      if (ch != ' ' && !in_word && ch >= 'A' && ch <= 'Z') in_word = true;
      if (in_word && IsWordDelimiter(ch)) in_word = false;
      // Here `bright` still tells how the previous character came out. In "A$" the "$" ends the
      // word but stays bright, while in "a$" it is grey.
      if (in_word || (bright && IsTypeSuffix(ch))) {
        colour = kBrightWhite;
        bright = true;
      } else {
        colour = kGrey;
        bright = false;
      }
    }
    colours.push_back(colour);
  }
  return colours;
}

std::vector<EchoSpan> HighlightedCodeSpans(std::string_view code, int colour_before) {
  std::vector<EchoSpan> spans;
  for (int colour : EchoCodeHighlighted(code, colour_before)) {
    // A new run starts at length 0 because the next line counts its first character, so the
    // lengths add up to the size of the code.
    if (spans.empty() || spans.back().foreground != colour) spans.push_back(EchoSpan{0, colour, false});
    spans.back().length += 1;
  }
  return spans;
}

}  // namespace qor
