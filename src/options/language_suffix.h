#pragma once
// The language suffix that follows an option string wherever a request is
// recorded: a blank, the backquote and the dialect number.
#include <string>
#include <string_view>

namespace qor {

inline constexpr char kLanguageMark = '`';

// " `" followed by `language_index` in decimal, e.g. " `1".
std::string LanguageSuffix(int language_index);

// The option letters of a text that may carry a language suffix: everything
// before the backquote (the whole text when it has none).
std::string_view OptionLettersPart(std::string_view text);

// The dialect number after the backquote of `text`, read as BASIC's VAL
// and rounded to an integer (0 when no digits follow); nothing when the text
// has no backquote.
bool ReadLanguageIndex(std::string_view text, int& language_index);

}  // namespace qor
