#include "docs/comment_held_lines.h"

#include "common/basic_text.h"
#include "docs/comment_lines.h"
#include "engine/statement_scanner.h"

namespace qor {

bool IsHeldCommentLine(std::string_view line, const FixedTexts& texts) {
  const std::string_view bare = AfterIndentation(line);
  const std::string& mark = texts.CommentMark;
  if (!bare.starts_with(mark)) return false;
  if (Contains(line, "\x0C") || Contains(line, ") PAGE ")) return false;
  // The program's own notes stay where they stand: held, a note the last
  // pass wrote into a gap would move after the next procedure header and be
  // indented again on the pass after.
  for (std::string_view prefix : {std::string_view("$"), std::string_view("\\"), std::string_view("-@"),
                                  std::string_view("*NOTE"), kSingleColonNote}) {
    if (bare.starts_with(mark + std::string(prefix))) return false;
  }
  return true;
}

}  // namespace qor
