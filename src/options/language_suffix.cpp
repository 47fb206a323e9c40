#include "options/language_suffix.h"

#include <algorithm>

#include "common/basic_text.h"

namespace qor {

std::string LanguageSuffix(int language_index) {
  std::string suffix = " ";
  suffix += kLanguageMark;
  suffix += std::to_string(language_index);
  return suffix;
}

std::string_view OptionLettersPart(std::string_view text) {
  return text.substr(0, text.find(kLanguageMark));
}

bool ReadLanguageIndex(std::string_view text, int& language_index) {
  const auto mark = text.find(kLanguageMark);
  if (mark == std::string_view::npos) return false;
  // The number lands in a 16-bit integer; keep absurd digit strings from
  // overflowing it.
  const double value = std::clamp(Val(text.substr(mark + 1)), -32768.0, 32767.0);
  language_index = static_cast<int>(RoundHalfEven(value));
  return true;
}

}  // namespace qor
