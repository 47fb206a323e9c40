#include "engine/procedure_name.h"

#include "common/basic_text.h"
#include "common/logical.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

namespace {

// Where `upper_word` first occurs in `text` in any letter case (1-based, 0
// for nowhere): the text is not copied to upper case to be searched.
long long InStrAnyCase(std::string_view text, std::string_view upper_word) {
  if (upper_word.size() > text.size()) return 0;
  for (std::size_t at = 0; at + upper_word.size() <= text.size(); ++at) {
    std::size_t same = 0;
    while (same < upper_word.size() && UpperAscii(text[at + same]) == upper_word[same]) ++same;
    if (same == upper_word.size()) return static_cast<long long>(at) + 1;
  }
  return 0;
}

// Where `what` first occurs in `text` (1-based, 0 for nowhere), as `InStr`
// answers for a word that is not empty, searched in place.
long long PositionOf(std::string_view text, std::string_view what) {
  const std::size_t found = text.find(what);
  return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

// `Mid` without a copy.
std::string_view MidView(std::string_view text, long long start, long long count) {
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > text.size()) return {};
  return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

}  // namespace

std::optional<ProcedureNameFound> FindProcedureName(std::string_view header, StatementClassCode statement_class) {
  if (!IsProcedureHeader(statement_class)) return std::nullopt;
  const long long paren = PositionOf(header, "(");
  long long end = static_cast<long long>(header.size());
  if (paren > 0) {
    end = paren - 2;
  } else {
    // A "STATIC" after the keyword ends the name; one in front of it does not.
    const long long static_word = StartsWith(header, "STATIC") != kFalse ? 0 : InStrAnyCase(header, "STATIC");
    if (static_word > 0) end = static_word - 2;
  }

  ProcedureNameFound found;
  long long begin = 0;
  if (statement_class == ClassSub) {
    found.kind = "SUB";
    begin = PositionOf(header, "SUB") + 4;
  } else {
    found.kind = "FUNCTION";
    begin = PositionOf(header, "FUNCTION") + 9;
  }
  if (end > begin) found.name = MidView(header, begin, end - begin + 1);
  return found;
}

}  // namespace qor
