#pragma once
// Printer pages: page breaks of five kinds with their header lines, the
// page fill and overflow checks, and the last-page trailer.
//
// Every break goes through `PageBreak`. A break never splits a statement
// continued with "_", never stands inside a heading box and never follows
// another break directly; such a request is skipped without a trace.
// Without pagination no line is written, but the page count still starts
// again. The last break ("last") also writes the comment lines still held
// between procedures, so that they stay in the listing they came from.
#include <string_view>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "docs/comment_notes.h"
#include "engine/engine_state.h"
#include "engine/page_kind.h"
#include "platform/console.h"
#include "docs/page_lines.h"
#include "engine/statement_class.h"

namespace qor {

class Pagination {
 public:
  Pagination(const FixedTexts& texts, const RunSettings& settings, RequestFlags& flags, const RunState& state,
             PassState& pass, const EngineState& engine, ListingWriter& writer, Console& console,
             CommentNotes& notes);

  void PageBreak(PageKind kind);
  // Before a statement when the page is full enough, and before a label:
  // an automatic page before a heading comment or a statement that opens a
  // block or a declaration, a continued page for any other statement once
  // the page overflows.
  void CheckPageFill(StatementClassCode statement_class, bool is_heading_comment);
  // After a statement line has been written, and before a heading box.
  void CheckOverflow();

 private:
  bool BreakAllowedHere() const;
  void WriteBreakLines(PageKind kind);

  const FixedTexts& texts_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  const RunState& state_;
  PassState& pass_;
  const EngineState& engine_;
  ListingWriter& writer_;
  Console& console_;
  // Writes the comment lines still held at the last page.
  CommentNotes& notes_;
};

}  // namespace qor
