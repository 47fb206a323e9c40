#include "options/option_letters.h"

#include <string_view>

#include "common/basic_text.h"

namespace qor {

int StatementsPerPageFor(int page_length) {
  // The page is filled to 85 percent, with 0.85 as a single-precision
  // constant: 0.85f is 0.8500000238, just above 0.85, and it is that excess
  // which turns 130 and 170 lines into 111 and 145 statements instead of the
  // exact halves 110.5 and 144.5. The product is taken in double, where it
  // is exact; a float product would round the excess away again.
  constexpr float kPageFill = 0.85f;
  return static_cast<int>(RoundHalfEven(page_length * static_cast<double>(kPageFill)));
}

void ApplyOptionLetters(RunSettings& settings) {
  const std::string_view letters = settings.OptionString;
  auto has = [letters](char letter) { return letters.find(letter) != std::string_view::npos; };

  settings.ColonOption = has(':') ? 1 : 0;
  settings.OpenBraceOption = has('{');
  settings.CloseBraceOption = has('}');
  settings.RemoveNotesOption = has('*');

  if (has('D')) settings.DocumentOption = true;
  if (has('U')) settings.UndocumentOption = true;
  if (has('I')) settings.InlineOption = true;
  if (has('L')) settings.LowercaseOption = true;
  if (has('M')) settings.MinimizeOption = true;

  if (has('N')) settings.EchoAllText = false;
  if (has('R')) {
    settings.EchoRoutinesOnly = true;
    settings.EchoAllText = false;
  }

  // Z leaves the page length of the request before; without Z a page
  // length is always set.
  if (has('Z')) {
    settings.StripPageBreaks = true;
  } else {
    settings.PageLength = kDefaultPageLength;
    for (const PageLengthLetter& entry : kPageLengthLetters) {
      if (has(entry.letter)) {
        settings.PaginationOn = true;
        settings.PageLength = entry.page_length;
        break;
      }
    }
  }

  settings.StatementsPerPage = StatementsPerPageFor(settings.PageLength);
  settings.PageOverflowLimit = settings.StatementsPerPage + 5;
}

}  // namespace qor
