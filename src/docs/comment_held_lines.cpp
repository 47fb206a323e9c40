#include "docs/comment_held_lines.h"
#include "common/screen_colours.h"

#include <array>

#include "common/basic_text.h"
#include "docs/comment_lines.h"
#include "engine/statement_scanner.h"

namespace qor {

using namespace colour;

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

int WriteHeldCommentLines(DocsContext& context, EchoScreen& echo) {
  std::array<std::string, 101>& held = context.state.HeldCommentLines;
  int written = 0;
  for (int index = 1; index <= kHeldCommentCapacity && !held[index].empty(); ++index) {
    WriteColouredLine(context, held[index], kGreen);
    echo.EchoPause();
    held[index].clear();
    ++written;
  }
  // Elements after a gap in the store are never filled, but the store is
  // left empty whatever it held.
  for (std::string& line : held) line.clear();
  return written;
}

void WriteCommentsStillHeld(DocsContext& context, EchoScreen& echo) {
  WriteHeldCommentLines(context, echo);
  context.state.HoldingComments = 0;
}

}  // namespace qor
