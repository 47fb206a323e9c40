#include "docs/pagination.h"
#include "common/screen_colours.h"

#include "common/basic_text.h"
#include "docs/comment_held_lines.h"
#include "docs/listing_echo.h"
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

Pagination::Pagination(DocsContext& context)
    : context_(context) {}

bool Pagination::BreakAllowedHere() const {
  const std::string& previous = context_.pass.PreviousOutputLine;
  if (context_.engine.BoxWidth > 0) return false;
  return !previous.ends_with('_') && !Contains(previous, ", _") && !Contains(previous, "\x0C");
}

void Pagination::PageBreak(PageKind kind) {
  // Nothing of this file may be left for the next one.
  if (kind == PageKind::Last) WriteCommentsStillHeld(context_, context_.echo_screen);
  if (!BreakAllowedHere()) return;

  const RunSettings& settings = context_.settings;
  Console& console = context_.console;
  const bool paginate = settings.PaginationOn;
  const bool blank_lines = !settings.MinimizeOption;
  if (paginate) {
    console.SetColor(kDarkGrey, kGreen);
    if (blank_lines) context_.writer.WriteOutputLine("");
    if (kind == PageKind::Last) {
      if (!settings.CloseBraceOption) {
        context_.writer.WriteOutputLine(LastPageLine(context_.texts));
        context_.writer.WriteOutputLine(LastBannerLine(context_.texts));
      }
      console.SetColor(kGrey, kBlack);
      return;
    }
    WriteBreakLines(kind);
  }
  console.SetColor(kGrey, kBlack);
  if (paginate && blank_lines) context_.writer.WriteOutputLine("");
  context_.flags.LinesOnPage = 0;
}

void Pagination::WriteBreakLines(PageKind kind) {
  PassState& pass = context_.pass;
  RequestFlags& flags = context_.flags;
  const FixedTexts& texts = context_.texts;
  if (kind == PageKind::Cont) {
    flags.PageSectionCount += 1;
  } else {
    pass.PageNumber += 1;
    flags.PageSectionCount = 0;
    pass.PageNumberText = std::to_string(pass.PageNumber);
  }
  // The next break sees this one and does not follow it directly.
  pass.PreviousOutputLine = texts.PageBreakLine;

  const bool short_form = context_.settings.CloseBraceOption;
  context_.writer.WriteDirect(BreakLine(kind, short_form, texts));
  if (short_form) return;
  PageHeader header;
  header.kind = kind;
  header.form_mode = context_.engine.FormMode;
  header.page_number_text = pass.PageNumberText;
  header.section_count = flags.PageSectionCount;
  header.routine_kind = context_.state.RoutineKind;
  header.procedure_name = context_.engine.ProcedureName;
  const std::string header_line = PageHeaderLine(header, texts);
  context_.writer.WriteDirect(header_line);
  if (ListingEchoed(context_)) {
    context_.console.PrintLine(BreakLineOnScreen(kind, texts));
    context_.console.PrintLine(header_line);
  }
}

void Pagination::CheckPageFill(StatementClassCode statement_class, bool is_heading_comment) {
  const RequestFlags& flags = context_.flags;
  if (flags.LinesOnPage <= 0) return;
  if (is_heading_comment || StartsPageWell(statement_class)) {
    PageBreak(PageKind::Auto);
  } else if (flags.LinesOnPage > context_.settings.PageOverflowLimit) {
    PageBreak(PageKind::Cont);
  }
}

void Pagination::CheckOverflow() {
  if (context_.flags.LinesOnPage > context_.settings.PageOverflowLimit &&
      !context_.pass.PreviousOutputLine.ends_with('_')) {
    PageBreak(PageKind::Cont);
  }
}

}  // namespace qor
