#pragma once
// The option letters of a request turned into its settings.
#include <array>

#include "common/run_settings.h"

namespace qor {

// A page-length letter and the printer page it stands for. The letters are
// looked for in this order and the first one present decides, so "/26"
// gives 55 lines.
struct PageLengthLetter {
  char letter;
  int page_length;
};
inline constexpr std::array<PageLengthLetter, 6> kPageLengthLetters = {{
    {'9', 88}, {'8', 77}, {'7', 66}, {'6', 55}, {'1', 130}, {'2', 170}}};
inline constexpr int kDefaultPageLength = 55;

// The statements that fill a page of `page_length` lines.
int StatementsPerPageFor(int page_length);

// Reads `settings.OptionString` and sets the settings its letters stand
// for. Letters that are absent leave the values of the per-request reset,
// except ":", "{", "}" and "*", which are rewritten either way.
void ApplyOptionLetters(RunSettings& settings);

}  // namespace qor
