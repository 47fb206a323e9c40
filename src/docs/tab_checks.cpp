#include "docs/tab_checks.h"
#include "common/screen_colours.h"

#include "common/basic_text.h"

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

void ConfirmTabs(std::string& statement, Console& console, Waits& waits) {
  for (std::size_t at = statement.find('\t'); at != std::string::npos; at = statement.find('\t', at + 1)) {
    ShowTabQuestion(statement, at + 1, console);
    if (AnswerIsYes(waits)) statement[at] = ' ';
  }
}

}  // namespace qor
