#include "docs/comment_notes.h"

#include <utility>

#include "common/basic_text.h"
#include "common/screen_colours.h"
#include "docs/comment_held_lines.h"
#include "docs/comment_lines.h"
#include "docs/listing_echo.h"
#include "engine/block_label_families.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

using namespace colour;

namespace {

constexpr int kCountdownSeconds = 10;

// A comment in the brackets of the family's block labels: an old label.
bool IsOldLabel(std::string_view comment, std::string_view mark, BlockLabelKind family) {
  const BlockLabelBrackets brackets = BracketsOf(family);
  return comment.starts_with(mark) && comment.substr(mark.size()).starts_with(brackets.open) &&
         comment.find(brackets.close) != std::string_view::npos;
}

}  // namespace

CommentNotes::CommentNotes(const FixedTexts& texts, const RunSettings& settings, RequestFlags& flags,
                           const RunState& state, const PassState& pass, ListingWriter& writer, Console& console,
                           Waits& waits, EchoScreen& echo_screen)
    : texts_(texts),
      settings_(settings),
      flags_(flags),
      state_(state),
      pass_(pass),
      writer_(writer),
      console_(console),
      waits_(waits),
      echo_screen_(echo_screen) {}

void CommentNotes::StartPass() {
  // Lines held by a pass that did not reach its end belong to a listing
  // that was never written; the source still has them.
  ClearHeldLines();
  holding_comments_ = false;
  gap_count_ = 0;
  moved_comment_.clear();
}

void CommentNotes::Reinitialise() {
  held_lines_ = {};
  holding_comments_ = false;
}

void CommentNotes::ClearHeldLines() {
  for (std::string& line : held_lines_) line.clear();
}

// --- the reading loop ---------------------------------------------------------

void CommentNotes::ConfirmColonComment(std::string& source_line) {
  const std::string_view trimmed = WithoutTrailingBlanksAndTabs(AfterIndentation(source_line));
  if (!trimmed.starts_with(texts_.CommentMark) || !trimmed.ends_with(':')) return;
  if (Contains(source_line, ") PAGE ")) {
    source_line.clear();
    return;
  }
  Console& console = console_;
  const std::string rule(79, '-');
  console.SetForeground(kLightRed);
  console.NewLine();
  console.PrintLine(rule);
  console.PrintLine("?? Remove following statement (Y or N) ??");
  console.SetForeground(kBlinkingWhite);
  std::string shown = Left(source_line, 50);
  if (source_line.size() > 50) shown += "...." + Right(Mid(source_line, 50), 20);
  console.PrintLine(shown);
  console.SetForeground(kLightRed);
  console.PrintLine(rule);
  for (;;) {
    const Key key = waits_.WaitForKey();
    // With nothing more to read the line is kept: dropping a user's line
    // needs a Yes.
    if (key.kind == KeyKind::EndOfInput || key.IsChar('N') || key.IsChar('n')) return;
    if (key.IsChar('Y') || key.IsChar('y')) {
      source_line.clear();
      return;
    }
    console.Bell();
  }
}

void CommentNotes::CollectGapComment(std::string& source_line) {
  if (!holding_comments_) return;
  const FixedTexts& texts = texts_;
  // A page-break marker is passed over by the reading loop itself.
  if (source_line == texts.PageBreakMarker) return;
  const std::string_view bare = WithoutTrailingBlanksAndTabs(AfterIndentation(source_line));
  if (!bare.starts_with(texts.CommentMark)) return;
  if (bare.ends_with('~')) {
    // An earlier run's documentation line: made again where it belongs.
    source_line.clear();
    return;
  }
  if (!IsHeldCommentLine(source_line, texts)) return;
  ++gap_count_;
  if (gap_count_ > kHeldCommentCapacity) return;
  // Held as read: the indentation by blanks stays (the As Found style
  // keeps it); only the blanks and tabs at its end go.
  source_line.resize(WithoutTrailingBlanksAndTabs(source_line).size());
  held_lines_[gap_count_] = std::move(source_line);
  source_line.clear();
}

// --- notes before a statement ---------------------------------------------

void CommentNotes::QuestionableColonNote(const std::string& statement) {
  const FixedTexts& texts = texts_;
  if (!AppliesColonRules(statement) || !IsQuestionableColonLine(statement)) return;
  ListingWriter& writer = writer_;
  writer.WriteOutputLine(LongBorder(texts));
  writer.WriteOutputLine(texts.CommentMark + "Questionable line follows (due to terminal colon)" + "~");
  // The copy is a documentation line too: the next pass drops it and makes
  // it again while the line still ends so.
  writer.WriteOutputLine(texts.CommentMark + statement + "~");
  WriteRemovalBorder();
  if (ListingEchoed(writer_)) {
    console_.Print("...Wait...");
    waits_.CountdownPrompt(0, 0, kCountdownSeconds);
    console_.NewLine();
  } else if (ScreenWatched(console_)) {
    console_.PrintLine(texts.CommentMark + "<>:" + "...Wait...");
  }
}

void CommentNotes::WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                                      bool last_written_was_comment_line) {
  if (!state_.MainModuleOpen || previous_class == ClassEnd) return;
  const std::string code = UpperCase(TrimLeft(last_mainline_code));
  for (const char* declaration : {"COM", "DEC", "DIM"}) {
    if (code.starts_with(declaration)) return;
  }
  writer_.WriteOutputLine("");
  if (!last_written_was_comment_line) return;
  const std::string& mark = texts_.CommentMark;
  WriteColouredLine(mark + "*NOTE: The end of the mainline module is assumed before the next statement." + "~",
                    kLightRed);
  WriteColouredLine(mark + "*NOTE: Comments prior to this procedure may belong to this procedure." + "~",
                    kLightRed);
}

void CommentNotes::WriteGapComments(StatementClassCode statement_class) {
  if (held_lines_[1].empty() || holding_comments_) return;
  if (statement_class == ClassUnknown || IsProcedureHeader(statement_class)) return;
  const std::string& mark = texts_.CommentMark;
  // The two notes are ordinary comments: they stay until the "*" option
  // removes them.
  WriteColouredLine(mark + "*NOTE: These comments where found after the last and before " + "this procedure.",
                    kYellow);
  WriteHeldCommentLines();
  WriteColouredLine(mark + "*NOTE: These NOTE comments can be removed with " + "*" + " (asterisk) option.",
                    kYellow);
}

void CommentNotes::StartGapCollection() {
  // Lines still held from before this END SUB or END FUNCTION wait for the
  // next procedure with the ones that follow; counting again would write
  // the new lines over them.
  holding_comments_ = true;
  if (held_lines_[1].empty()) gap_count_ = 0;
}

void CommentNotes::EndGapCollection() { holding_comments_ = false; }

// --- trailing comments ------------------------------------------------------

CommentNotes::CommentFate CommentNotes::DecideFate(const ClassifiedStatement& statement, std::string_view code,
                                                   std::string_view comment) const {
  const FixedTexts& texts = texts_;
  const bool undocument = settings_.UndocumentOption;
  // In any case, without an upper-case copy of a long line's code.
  const bool holds_exit_do = ContainsUpper(code, "EXIT DO");
  // The EXIT DO label is made anew on every pass, whatever the class.
  if (holds_exit_do && IsOldLabel(comment, texts.CommentMark, LabelKindDo)) return CommentFate::Drop;
  // The block statements' trailing comments move below them, by the family
  // of block labels they carry (an old label of the family is dropped
  // instead, since the statement gets a new one).
  std::optional<BlockLabelKind> family;
  if (const std::optional<LabelledClass> labelled = LabelledClassOf(statement.StatementClass)) {
    family = labelled->kind;
  }
  // Any other statement holding EXIT DO gets the EXIT DO label, and its
  // comment makes room for it as on an EXIT DO of its own.
  if (!family && holds_exit_do && !undocument) family = LabelKindDo;
  if (!family) {
    // The undocument option takes trailing comments off; otherwise (a
    // procedure header or end) the comment is the user's and stays.
    return undocument ? CommentFate::Drop : CommentFate::Stay;
  }
  // A SELECT or CASE written on one line with its statements: the comment
  // belongs to the whole line. Such a statement gets no label, so a comment
  // in label brackets on it is the user's, not an old label.
  if (*family == LabelKindSelect && Contains(statement.StatementText, ":")) return CommentFate::Stay;
  if (IsOldLabel(comment, texts.CommentMark, *family)) return CommentFate::Drop;
  if (MustStayOnStatement(comment, texts)) return CommentFate::Stay;
  return CommentFate::Move;
}

void CommentNotes::TakeTrailingComment(ClassifiedStatement& statement) {
  std::string& text = statement.StatementText;
  const FixedTexts& texts = texts_;
  // A comment line has no trailing comment to take: a "'" inside it is its
  // own text.
  if (statement.IsCommentLine) return;
  if (pass_.SourceOpensWithRem && !text.ends_with('~')) return;
  const std::size_t mark = FindTrailingCommentMark(text, texts.CommentMark);
  if (mark == std::string::npos) return;
  // Views into the statement, which is cut only at the end.
  const std::string_view code = std::string_view(text).substr(0, mark);
  if (HoldsRemStatement(code)) return;
  const std::string_view comment = std::string_view(text).substr(mark);

  switch (DecideFate(statement, code, comment)) {
    case CommentFate::Stay:
      return;
    case CommentFate::Drop:
      break;
    case CommentFate::Move:
      moved_comment_ = comment;
      AnnounceMovedComment(text);
      break;
  }
  // The code without the blanks before its comment.
  std::size_t end = mark;
  while (end > 0 && text[end - 1] == ' ') --end;
  text.resize(end);
  statement.CommentPart.clear();
}

void CommentNotes::AnnounceMovedComment(const std::string& statement_text) {
  const FixedTexts& texts = texts_;
  ListingWriter& writer = writer_;
  // The note block goes straight into the listing: the drop filter leaves it
  // alone, so it stands in the first column.
  const std::string border = LongBorder(texts);
  const std::string note = texts.CommentMark + "Note: The comment on the next stmt was written following it." + "~";
  writer.WriteDirect(border);
  writer.WriteDirect(note);
  writer.WriteDirect(moved_comment_ + "~");
  flags_.LinesOnPage += 3;
  // Display mode A also puts a removal border into the listing, whether or
  // not anyone watches the screen.
  if (!settings_.EchoAllText) return;
  if (!ListingEchoed(writer_)) {
    WriteRemovalBorder();
    flags_.ShowHelpAtEnd = true;
    return;
  }

  Console& console = console_;
  console.SetForeground(kLightRed);
  console.PrintLine(border);
  console.PrintLine(note);
  // The statement as it still stands: its code grey, its comment green.
  const std::size_t first_mark = statement_text.find(texts.CommentMark);
  console.SetColor(kGrey, kBlack);
  console.Print(statement_text.substr(0, first_mark));
  console.SetForeground(kGreen);
  if (first_mark != std::string::npos) console.Print(statement_text.substr(first_mark));
  console.NewLine();
  console.PrintLine(moved_comment_ + "~");
  console.SetForeground(kLightRed);
  WriteRemovalBorder();
  flags_.ShowHelpAtEnd = true;
  console.Print(std::string("Wait, or ") + "Press any key...");
  waits_.CountdownPrompt(0, 0, kCountdownSeconds);
  console.NewLine();
}

void CommentNotes::WriteMovedComment() {
  if (moved_comment_.empty()) return;
  writer_.WriteOutputLine(MovedCommentHeading(texts_));
  flags_.ShowHelpAtEnd = true;
  WriteColouredLine(moved_comment_, kGreen);
  console_.SetForeground(kYellow);
  WriteRemovalBorder();
  moved_comment_.clear();
}

void CommentNotes::WriteCommentsStillHeld() {
  WriteHeldCommentLines();
  holding_comments_ = false;
}

void CommentNotes::WriteHeldCommentLines() {
  for (int index = 1; index <= kHeldCommentCapacity && !held_lines_[index].empty(); ++index) {
    WriteColouredLine(held_lines_[index], kGreen);
    echo_screen_.EchoPause();
    held_lines_[index].clear();
  }
  // Elements after a gap in the store are never filled, but the store is
  // left empty whatever it held.
  ClearHeldLines();
}

void CommentNotes::WriteRemovalBorder() {
  const std::string border = RemovalBorder(texts_);
  writer_.WriteDirect(border);
  flags_.LinesOnPage += 1;
  if (ListingEchoed(writer_)) console_.PrintLine(border);
}

void CommentNotes::WriteColouredLine(std::string_view line, int foreground) {
  // The colour is set for screens that show lines in the current colour,
  // and given with the line for those that colour it themselves.
  console_.SetForeground(foreground);
  LineEcho echo;
  echo.spans.push_back(EchoSpan{line.size(), foreground, false});
  writer_.WriteOutputLine(line, echo);
}

}  // namespace qor
