#include "docs/tab_checks.h"
#include "common/screen_colours.h"

#include "common/basic_text.h"
#include "engine/statement_scanner.h"

namespace qor {

using namespace colour;

namespace {

void ShowTabQuestion(const std::string& statement, std::size_t position, Console& console) {
  console.SetForeground(kLightRed);
  console.PrintLine(Repeat('<', 20));
  console.PrintLine(" Following line contains tabs. Remove them ( Y or N ) ?");
  console.NewLine();
  console.PrintLine(statement);
  // The caret stands under the tab.
  const auto column = static_cast<long long>(position);
  console.PrintLine(Spaces(column - 1) + "^ (" + PrintNumber(column) + ") ");
  console.NewLine();
}

// Y or N; every other key is passed over without a sound.
bool AnswerIsYes(Waits& waits) {
  for (;;) {
    const Key key = waits.WaitForKey();
    if (key.kind == KeyKind::EndOfInput) return false;
    if (key.kind != KeyKind::Character) continue;
    const std::string answer = UpperCase(std::string(1, static_cast<char>(key.ch)));
    if (answer == "Y") return true;
    if (answer == "N") return false;
  }
}
}  // namespace

bool ListingKeepsTab(std::string_view statement, std::size_t at) {
  // The scanner trims blanks and tabs at both ends of the code and of the
  // trailing comment: a tab in the run before the comment or at the end of
  // the statement goes whatever the answer.
  const std::size_t comment = FindCommentStart(statement);
  const std::size_t part_end = comment == std::string_view::npos || comment < at ? statement.size() : comment;
  const bool text_before = statement.substr(0, at).find_first_not_of(" \t") != std::string_view::npos;
  const bool text_after = statement.substr(at, part_end - at).find_first_not_of(" \t") != std::string_view::npos;
  return text_before && text_after;
}

void ConfirmTabs(std::string& statement, Console& console, Waits& waits) {
  for (std::size_t at = statement.find('\t'); at != std::string::npos; at = statement.find('\t', at + 1)) {
    if (!ListingKeepsTab(statement, at)) continue;
    ShowTabQuestion(statement, at + 1, console);
    if (AnswerIsYes(waits)) statement[at] = ' ';
  }
}

}  // namespace qor
