#include "docs/comment_notes.h"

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
bool IsOldLabel(const std::string& comment, const std::string& mark, BlockLabelKind family) {
  const BlockLabelBrackets brackets = BracketsOf(family);
  return comment.starts_with(mark + brackets.open) && comment.find(brackets.close) != std::string::npos;
}

}  // namespace

CommentNotes::CommentNotes(DocsContext& context)
    : context_(context) {}

void CommentNotes::StartPass() {
  // Lines held by a pass that did not reach its end belong to a listing
  // that was never written; the source still has them.
  for (std::string& line : context_.state.HeldCommentLines) line.clear();
  context_.state.HoldingComments = 0;
  gap_count_ = 0;
  moved_comment_.clear();
}

// --- the reading loop ---------------------------------------------------------

void CommentNotes::ConfirmColonComment(std::string& source_line) {
  const std::string trimmed = TrimBlanksAndTabs(source_line);
  if (!trimmed.starts_with(context_.texts.CommentMark) || !trimmed.ends_with(':')) return;
  if (Contains(source_line, ") PAGE ")) {
    source_line.clear();
    return;
  }
  Console& console = context_.console;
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
    const Key key = context_.waits.WaitForKey();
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
  const FixedTexts& texts = context_.texts;
  // A page-break marker is passed over by the reading loop itself.
  if (source_line == texts.PageBreakMarker) return;
  const std::string bare = TrimBlanksAndTabs(source_line);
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
  context_.state.HeldCommentLines[gap_count_] = TrimRightBlanksAndTabs(source_line);
  source_line.clear();
}

// --- notes before a statement ---------------------------------------------

void CommentNotes::QuestionableColonNote(const std::string& statement) {
  const FixedTexts& texts = context_.texts;
  if (!AppliesColonRules(statement) || !IsQuestionableColonLine(statement)) return;
  ListingWriter& writer = context_.writer;
  writer.WriteOutputLine(LongBorder(texts));
  writer.WriteOutputLine(texts.CommentMark + "Questionable line follows (due to terminal colon)" + "~");
  // The copy is a documentation line too: the next pass drops it and makes
  // it again while the line still ends so.
  writer.WriteOutputLine(texts.CommentMark + statement + "~");
  WriteRemovalBorder(context_);
  if (ListingEchoed(context_)) {
    context_.console.Print("...Wait...");
    context_.waits.CountdownPrompt(0, 0, kCountdownSeconds);
    context_.console.NewLine();
  } else {
    context_.console.PrintLine(texts.CommentMark + "<>:" + "...Wait...");
  }
}

void CommentNotes::WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                                      bool last_written_was_comment_line) {
  if (!context_.state.MainModuleOpen || previous_class == ClassEnd) return;
  const std::string code = UpperCase(TrimLeft(last_mainline_code));
  for (const char* declaration : {"COM", "DEC", "DIM"}) {
    if (code.starts_with(declaration)) return;
  }
  context_.writer.WriteOutputLine("");
  if (!last_written_was_comment_line) return;
  const std::string& mark = context_.texts.CommentMark;
  WriteColouredLine(context_, mark + "*NOTE: The end of the mainline module is assumed before the next statement." + "~",
                    kLightRed);
  WriteColouredLine(context_, mark + "*NOTE: Comments prior to this procedure may belong to this procedure." + "~",
                    kLightRed);
}

void CommentNotes::WriteGapComments(StatementClassCode statement_class) {
  RunState& state = context_.state;
  if (state.HeldCommentLines[1].empty() || state.HoldingComments != 0) return;
  if (statement_class == ClassUnknown || IsProcedureHeader(statement_class)) return;
  const std::string& mark = context_.texts.CommentMark;
  // The two notes are ordinary comments: they stay until the "*" option
  // removes them.
  WriteColouredLine(context_, mark + "*NOTE: These comments where found after the last and before " + "this procedure.",
                    kYellow);
  WriteHeldCommentLines(context_, context_.echo_screen);
  WriteColouredLine(context_, mark + "*NOTE: These NOTE comments can be removed with " + "*" + " (asterisk) option.",
                    kYellow);
}

void CommentNotes::StartGapCollection() {
  // Lines still held from before this END SUB or END FUNCTION wait for the
  // next procedure with the ones that follow; counting again would write
  // the new lines over them.
  if (context_.state.HeldCommentLines[1].empty()) gap_count_ = 0;
}

// --- trailing comments ------------------------------------------------------

CommentNotes::CommentFate CommentNotes::DecideFate(const ClassifiedStatement& statement, const std::string& code,
                                                   const std::string& comment) const {
  const FixedTexts& texts = context_.texts;
  const bool undocument = context_.settings.UndocumentOption;
  const bool holds_exit_do = Contains(UpperCase(code), "EXIT DO");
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
  const FixedTexts& texts = context_.texts;
  // A comment line has no trailing comment to take: a "'" inside it is its
  // own text.
  if (statement.IsCommentLine) return;
  if (UpperCase(TrimLeft(context_.pass.SourceLine)).starts_with("REM ") && !text.ends_with('~')) return;
  const std::size_t mark = FindTrailingCommentMark(text, texts.CommentMark);
  if (mark == std::string::npos) return;
  const std::string code = text.substr(0, mark);
  if (HoldsRemStatement(code)) return;
  const std::string comment = text.substr(mark);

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
  text = TrimRight(code);
  statement.CommentPart.clear();
}

void CommentNotes::AnnounceMovedComment(const std::string& statement_text) {
  const FixedTexts& texts = context_.texts;
  ListingWriter& writer = context_.writer;
  // The note block goes straight into the listing: the drop filter leaves it
  // alone, so it stands in the first column.
  const std::string border = LongBorder(texts);
  const std::string note = texts.CommentMark + "Note: The comment on the next stmt was written following it." + "~";
  writer.WriteDirect(border);
  writer.WriteDirect(note);
  writer.WriteDirect(moved_comment_ + "~");
  context_.flags.LinesOnPage += 3;
  if (!ListingEchoed(context_)) return;

  Console& console = context_.console;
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
  WriteRemovalBorder(context_);
  context_.flags.ShowHelpAtEnd = true;
  console.Print(std::string("Wait, or ") + "Press any key...");
  context_.waits.CountdownPrompt(0, 0, kCountdownSeconds);
  console.NewLine();
}

void CommentNotes::WriteMovedComment() {
  if (moved_comment_.empty()) return;
  context_.writer.WriteOutputLine(MovedCommentHeading(context_.texts));
  context_.flags.ShowHelpAtEnd = true;
  WriteColouredLine(context_, moved_comment_, kGreen);
  context_.console.SetForeground(kYellow);
  WriteRemovalBorder(context_);
  moved_comment_.clear();
}

}  // namespace qor
