/*
 * Decides where a listing breaks into pages and writes the break. The two checks compare the
 * shared line count with the overflow limit or look at the coming statement, then ask for a break,
 * which may still be refused because of the line written before it. An accepted break moves the
 * page or section number first, writes its lines from that and sets the line count back to 0. The
 * last page instead ends with a trailer and leaves the numbers and the count alone.
 */
#include "docs/pagination.h"
#include "common/screen_colours.h"

#include "common/basic_text.h"
#include "docs/listing_echo.h"
#include "engine/quick_text_tests.h"
#include "engine/statement_class.h"

namespace qor {

using namespace colour;

namespace {


// The statements a new page is best started before: those that open a
// block or a declaration, or call a routine.
bool StartsPageWell(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassDo:
    case ClassSelect:
    case ClassSub:
    case ClassFunction:
    case ClassCase:
    case ClassDefSeg:
    case ClassLineIf:
    case ClassBlockIf:
    case ClassDeclare:
    case ClassConst:
    case ClassDim:
    case ClassCall:
    case ClassGosub:
    case ClassWhile:
    case ClassType:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Only references are kept, so every object passed in must outlive this one.
Pagination::Pagination(const FixedTexts& texts, const RunSettings& settings, RequestFlags& flags,
                       const RunState& state, PassState& pass, const EngineState& engine, ListingWriter& writer,
                       Console& console, CommentNotes& notes)
    : texts_(texts),
      settings_(settings),
      flags_(flags),
      state_(state),
      pass_(pass),
      engine_(engine),
      writer_(writer),
      console_(console),
      notes_(notes) {}

bool Pagination::BreakAllowedHere() const {
  const std::string& previous = pass_.PreviousOutputLine;
  if (engine_.BoxWidth > 0) return false;
  // Looked for by their rare characters: "_" and the form feed.
  return !previous.ends_with('_') && !HoldsWord(previous, ", _", 2) &&
         previous.find('\x0C') == std::string::npos;
}

void Pagination::PageBreak(PageKind kind) {
  // Nothing of this file may be left for the next one.
  if (kind == PageKind::Last) notes_.WriteCommentsStillHeld();
  // A refused break leaves the line count and page numbers as they were, so a later check can ask
  // again. The held comments are written before this test and come out even when the trailer is
  // refused.
  if (!BreakAllowedHere()) return;

  const RunSettings& settings = settings_;
  Console& console = console_;
  const bool paginate = settings.PaginationOn;
  const bool blank_lines = !settings.MinimizeOption;
  if (paginate) {
    console.SetColor(kDarkGrey, kGreen);
    if (blank_lines) writer_.WriteOutputLine("");
    if (kind == PageKind::Last) {
      if (!settings.CloseBraceOption) {
        writer_.WriteOutputLine(LastPageLine(texts_));
        writer_.WriteOutputLine(LastBannerLine(texts_));
      }
      console.SetColor(kGrey, kBlack);
      return;
    }
    WriteBreakLines(kind);
  }
  console.SetColor(kGrey, kBlack);
  if (paginate && blank_lines) writer_.WriteOutputLine("");
  flags_.LinesOnPage = 0;
}

void Pagination::WriteBreakLines(PageKind kind) {
  PassState& pass = pass_;
  RequestFlags& flags = flags_;
  const FixedTexts& texts = texts_;
  // A continued page keeps its number and counts sections: after page 3 come 3.1 and 3.2, then the
  // next numbered page is 4 with the section count back at 0.
  if (kind == PageKind::Cont) {
    flags.PageSectionCount += 1;
  } else {
    pass.PageNumber += 1;
    flags.PageSectionCount = 0;
    pass.PageNumberText = std::to_string(pass.PageNumber);
  }
  // The next break sees this one and does not follow it directly.
  pass.PreviousOutputLine = texts.PageBreakLine;

  const bool short_form = settings_.CloseBraceOption;
  writer_.WriteDirect(BreakLine(kind, short_form, texts));
  // The short form ends here with its numbers already moved on, but without a header line or
  // screen echo.
  if (short_form) return;
  PageHeader header;
  header.kind = kind;
  header.form_mode = engine_.FormMode;
  header.page_number_text = pass.PageNumberText;
  header.section_count = flags.PageSectionCount;
  header.routine_kind = state_.RoutineKind;
  header.procedure_name = engine_.ProcedureName;
  const std::string header_line = PageHeaderLine(header, texts);
  writer_.WriteDirect(header_line);
  if (ListingEchoed(writer_)) {
    console_.PrintLine(BreakLineOnScreen(kind, texts));
    console_.PrintLine(header_line);
  }
}

void Pagination::CheckPageFill(StatementClassCode statement_class, bool is_heading_comment) {
  const RequestFlags& flags = flags_;
  // Nothing stands on the page yet, so a break would leave an empty one.
  if (flags.LinesOnPage <= 0) return;
  // This is tested before the overflow, so a SUB on an overfull page starts a new numbered page
  // and not a continued one. The fill itself is not tested here: one line on the page is enough,
  // and the caller decides when to ask.
  if (is_heading_comment || StartsPageWell(statement_class)) {
    PageBreak(PageKind::Auto);
  } else if (flags.LinesOnPage > settings_.PageOverflowLimit) {
    PageBreak(PageKind::Cont);
  }
}

void Pagination::CheckOverflow() {
  // The limit itself still fits: with a limit of 60 the break comes at 61. After a line ending in
  // "_" the count stays over the limit, so the check succeeds once the continued statement is
  // complete.
  if (flags_.LinesOnPage > settings_.PageOverflowLimit &&
      !pass_.PreviousOutputLine.ends_with('_')) {
    PageBreak(PageKind::Cont);
  }
}

}  // namespace qor
