#include "engine/statement_engine.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "common/basic_text.h"
#include "common/screen_colours.h"
#include "engine/echo_colours.h"
#include "engine/heading_box.h"
#include "engine/long_statement_split.h"
#include "engine/output_line.h"
#include "engine/output_steps.h"
#include "engine/quick_text_tests.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

using namespace colour;

namespace {

// A block label goes only on a line shorter than this.
constexpr std::size_t kLabelLineLimit = 70;

// Starts `statement` afresh: every field as in a new record, its strings
// keeping the buffers of the statement before. The statement text is
// written by the indentation, from the driver's text.
void StartStatement(ClassifiedStatement& statement) {
  statement.StatementText.clear();
  statement.LineNumberText.clear();
  statement.CodePart.clear();
  statement.HasCode = false;
  statement.CommentPart.clear();
  statement.FirstWord.clear();
  statement.StatementClass = ClassNeutral;
  statement.IndentEffect = 0;
  statement.AlignWithOpener = false;
  statement.IsCommentLine = false;
  statement.IsHeadingComment = false;
  statement.EndsWithColon = false;
  statement.Classified = false;
  statement.LosesTerminalColon = false;
}

}  // namespace

StatementEngine::StatementEngine(const RunSettings& settings, RequestFlags& flags, RunState& run, PassState& pass,
                                 const FixedTexts& texts, ListingWriter& writer, EngineSeams& seams)
    : settings_(settings),
      flags_(flags),
      run_(run),
      pass_(pass),
      texts_(texts),
      writer_(writer),
      seams_(seams),
      labels_(run),
      indentation_(state_, settings) {}

void StatementEngine::StartPass(const std::string& procedure_name) {
  StartPassValues(state_, procedure_name);
  statement_ = ClassifiedStatement{};
}

void StatementEngine::MeasureLeadingSpaces(std::string_view source_line) {
  state_.LeadingSpaces = LeadingBlankCount(source_line);
}

void StatementEngine::ReleaseBuffers() {
  statement_ = ClassifiedStatement{};
  classified_code_ = ClassifiedCodeFacts{};
  echo_ = LineEcho{};
  state_.LastMainlineCode.shrink_to_fit();
}

void StatementEngine::EndPass() { indentation_.EndPass(); }

void StatementEngine::ProcessStatement(const std::string& statement_text) {
  StartStatement(statement_);
  classified_code_ = ClassifiedCodeFacts{};
  split_ = false;
  label_length_ = 0;
  ScanAndIndent(statement_text, BeginsWithDigit(statement_text));
  ProcessAndWrite();
}

void StatementEngine::ScanAndIndent(std::string_view statement_text, bool numbered_line) {
  // Up to the indentation the statement is read in the driver's text.
  std::string_view source = statement_text;
  bool number_taken = false;
  // The line after a continued line never loses a leading number: it is
  // part of the statement above.
  if (!pass_.PreviousOutputLine.ends_with('_')) number_taken = TakeLineNumber(source, statement_.LineNumberText);

  // The colon rules read past the blanks a line number leaves behind, as the
  // number field written back puts several there.
  bool label_line_candidate = false;
  {
    const std::string_view colon_text = number_taken ? SkipLeadingBlanks(source) : source;
    if (AppliesColonRules(colon_text)) {
      if (IsQuestionableColonLine(colon_text)) seams_.QuestionableColonNote(std::string(colon_text));
      label_line_candidate = IsLabelLineCandidate(colon_text);
    }
  }

  const std::string_view code = indentation_.SplitStatementParts(statement_, source);
  // Whether the statement is a comment line is seen from the front of its
  // code part, or of its comment when it has no code: the steps below put
  // only blanks before them and take only blanks and a final colon away.
  const bool comment_line = IsCommentLineText(statement_.HasCode ? code : std::string_view(statement_.CommentPart));
  // A code part that begins with a colon has no first word; it is still
  // code and is classified (as `ClassOther`) rather than dropped.
  if (statement_.HasCode) ClassifyAndCarryOut(code);
  indentation_.ApplyIndentation(statement_, code, label_line_candidate);
  std::string& text = statement_.StatementText;
  const StatementClassCode cls = statement_.StatementClass;

  if (IsProcedureHeader(cls)) {
    DropLeadingBlanks(text);
    seams_.WriteMainlineNotes(state_.LastMainlineCode, state_.PreviousClass, state_.LastWrittenWasCommentLine);
  }
  seams_.WriteGapComments(cls);

  // A keyword statement loses its terminal colon. A colon that ends a
  // trailing comment is the comment's and stays.
  if (statement_.LosesTerminalColon && text.ends_with(':')) {
    WriteNoteLine(texts_.CommentMark + "*NOTE: Terminal colon removed from the next statement.", kYellow);
    text.pop_back();
    // What stood before the colon is read back trimmed by the next pass.
    DropTrailingBlanks(text);
  }

  if (IsProcedureHeader(cls)) {
    seams_.CheckProcedureLevel(state_.IndentLevel);
    if (state_.IndentLevel != 0) {
      indentation_.KeepExtraUnit();
      DropTrailingBlanks(text);
      DropLeadingBlanks(text);
    }
  }

  // Numbered lines are written without block indentation.
  if (numbered_line) DropLeadingBlanks(text);

  statement_.IsCommentLine = comment_line;
  if (comment_line) {
    if (IsHeadingCommentText(text)) {
      statement_.IsHeadingComment = true;
      DropLeadingBlanks(text);
    } else if (!statement_.Classified) {
      // The indentation gave a comment line its level only; the main-module
      // and SELECT units come here. A comment line that was classified (a
      // bare REM) has had them already.
      const int columns = settings_.IndentColumns;
      std::string units;
      if (!state_.InProcedures && state_.LabelExtra == 1) units += IndentPad(1, columns);
      if (state_.SelectDepth > 0) units += IndentPad(1, columns);
      text.insert(0, units);
    }
  }
  statement_.EndsWithColon = EndsWithColonText(text) && !statement_.HasTrailingComment();
}

void StatementEngine::ClassifyAndCarryOut(std::string_view code) {
  const ClassifiedCode found = ClassifyStatement(code, statement_.CommentPart, statement_.FirstWord, state_.FormMode);
  const Classification& c = found.classification;
  statement_.StatementClass = c.statement_class;
  statement_.IndentEffect = c.effect;
  statement_.AlignWithOpener = c.align_with_opener;
  statement_.LosesTerminalColon = found.loses_terminal_colon;
  statement_.Classified = true;
  const StatementClassCode cls = c.statement_class;
  // What the later steps ask of the code, found while it is at hand; the
  // EXIT DO test only for the documentation, the one step that reads it.
  classified_code_.holds_next = cls == ClassFor && ContainsUpper(found.code, "NEXT");
  classified_code_.holds_exit_do = settings_.DocumentOption && ContainsUpper(found.code, "EXIT DO");
  if (cls == ClassOther) return;

  if (c.enters_form_mode) state_.FormMode = true;
  if (c.lowers_level_at_once) indentation_.LowerLevelAtOnce();
  if (c.closes_select && state_.SelectDepth > 0) state_.SelectDepth -= 1;
  if (IsProcedureHeader(cls)) StartProcedure();
  // The first real statement after a form description ends form mode, and
  // its code starts again at page 1.
  if (state_.FormMode && cls != ClassUnknown && cls != ClassBegin && cls != ClassEndBegin) {
    state_.FormMode = false;
    pass_.PageNumber = 0;
    seams_.PageBreak(PageKind::New);
  }
  if (OpensNestedBlock(cls)) {
    seams_.OpenBlock(cls);
  } else if (ContinuesNestedBlock(cls)) {
    seams_.CheckBlock(cls, found.code);
  } else if (ClosesNestedBlock(cls)) {
    seams_.CloseBlock(cls, found.code);
  }
}

void StatementEngine::StartProcedure() {
  state_.SelectDepth = 0;
  // (A header met at a level other than 0 keeps the extra unit, see the
  // procedure-level check.)
  indentation_.EndMainModuleUnit();
  labels_.EmptyStacks();
  const std::string& word = statement_.FirstWord;
  if (word == "SUB" || word == "PROCEDURE" || word == "FUNCTION") seams_.RestartNesting();
}

namespace {

// Blank or empty; a text that ends in another character is neither, which
// answers at once for nearly every statement.
bool IsBlankText(std::string_view text) {
  return text.empty() || (text.back() == ' ' && SkipLeadingBlanks(text).empty());
}

}  // namespace

StatementEngine::LineStart StatementEngine::LineStartOf(std::string_view text, std::string_view comment_mark) {
  const std::string_view bare = SkipLeadingBlanks(text);
  LineStart start;
  // Most statements are code: their first character tells.
  const char first = bare.empty() ? '\0' : bare.front();
  start.comment = (comment_mark.empty() || first == comment_mark.front()) && bare.starts_with(comment_mark);
  if (!start.comment && first != '\'') return start;
  start.box_line = bare.starts_with("'*- ");
  start.rule_comment = start.comment && bare.substr(comment_mark.size()).starts_with("= ");
  return start;
}

void StatementEngine::ProcessAndWrite() {
  using namespace output_step;
  std::string& text = statement_.StatementText;
  const StatementClassCode cls = statement_.StatementClass;
  const OutputSteps steps = OutputStepsOf(cls);

  // A metacommand is a comment line; the text is still the one that was
  // tested for a comment line.
  if (statement_.IsCommentLine && SkipLeadingBlanks(text).starts_with("'$")) {
    DropLeadingBlanks(text);
    if (settings_.IncludeListingOption && Contains(UpperCase(text), texts_.CommentMark + "$INCLUDE:") &&
        seams_.ListIncludedModule(text)) {
      text.clear();
    }
  }
  if (statement_.EndsWithColon) {
    DropLeadingBlanks(text);
    if (!statement_.IsCommentLine) seams_.CheckPageFill(cls, statement_.IsHeadingComment);
  }
  // Blank source lines disappear: the blank lines of the listing are the
  // ones the engine makes. A line number alone is still a line.
  if (!statement_.LineNumberText.empty()) {
    if (IsBlankText(text)) {
      text.assign(statement_.LineNumberText);
    } else {
      text.insert(0, LineNumberField(statement_.LineNumberText));
    }
  } else if (IsBlankText(text)) {
    return;
  }
  if (flags_.LinesOnPage > settings_.StatementsPerPage) seams_.CheckPageFill(cls, statement_.IsHeadingComment);

  if (steps & kBegin) seams_.LookupControlSize(text);
  if ((steps & kFor) && classified_code_.holds_next) {
    seams_.ConstraintWarning(Constraint::ForNextOnOneLine);
  }

  if (settings_.UndocumentOption && !SkipLeadingBlanks(text).starts_with(texts_.CommentMark)) {
    TakeTrailingComment();
  }
  if (settings_.DocumentOption) DocumentStatement();

  if (statement_.EndsWithColon && text.ends_with(':')) WriteLabelBorder();
  // From here to the output line only blanks change in front of the text,
  // but at a procedure header: how it begins is read once. Only a comment
  // line, the last piece of a split statement (a cut may leave a literal's
  // "'" in front) and a label line (a lone ":" became a note) can begin with
  // the comment mark: the steps before change the end of any other
  // statement, or put blanks or its line number in front.
  LineStart start;
  if (statement_.IsCommentLine || split_ || statement_.EndsWithColon) start = LineStartOf(text, texts_.CommentMark);
  HandleHeadingBox(start.box_line);

  if (steps & kProcedureHeader) {
    ProcedureHeaderSteps();
    start = LineStartOf(text, texts_.CommentMark);
  }
  if ((steps & kProcedureEnd) && settings_.IndentColumns != 0) {
    // Normally the level is -1 here: the line stands at its body's level.
    text.insert(0, IndentPad(state_.IndentLevel + 2, settings_.IndentColumns));
  }

  AssembleAndWrite(start);
  seams_.EchoPause();
  // Only a statement whose trailing comment was taken can have one to move.
  if (comment_taken_) {
    comment_taken_ = false;
    seams_.WriteMovedComment();
  }
  CheckOverflow();

  if ((steps & kBlankAfter) && !settings_.MinimizeOption) WriteBlankLine();
  if (steps & kProcedureEnd) {
    state_.ProcedureName.clear();
    seams_.StartGapCollection();
  }
  EndOfStatement(start.box_line);
}

void StatementEngine::DocumentStatement() {
  using namespace output_step;
  std::string& text = statement_.StatementText;
  const StatementClassCode cls = statement_.StatementClass;
  const OutputSteps steps = OutputStepsOf(cls);
  // A REM statement is a comment in any letter case, also where the comment
  // search missed it ("rem" after the lower-case option, a bare "REM").
  const bool exit_do = classified_code_.holds_exit_do && statement_.FirstWord != "REM";
  // The trailing comment goes first, so that the statement is measured and
  // labelled without it; the labels come last.
  if ((steps & kMovesCommentUnderD) || exit_do) TakeTrailingComment();
  if ((steps & kCase) && exit_do) seams_.ConstraintWarning(Constraint::ExitDoInCase);
  // A control block is fitted on its page before the statement is split,
  // so that the blank line before it does not fall between its pieces.
  if (steps & kFitsOnPage) seams_.FitControlBlockOnPage(cls);
  // A statement within the line limit is never cut: the splitter is not
  // asked (a procedure header is, in its own steps).
  if (!(steps & kProcedureHeader) && text.size() > kLineLimit) split_ = seams_.SplitLongStatement(statement_);
  if (steps & kRoutineEnd) DropLeadingBlanks(text);

  BlockLabels::Statement labelled;
  labelled.statement_class = cls;
  labelled.split = split_;
  // After a split the label goes on the last piece, which is what is left.
  labelled.shows_exit_do = exit_do && !statement_.EndsWithColon &&
                           (!split_ || ContainsUpper(std::string_view(text).substr(0, FindCommentStart(text)), "EXIT DO"));
  // Most statements belong to no block family: they neither take nor show
  // a number.
  if (!labelled.shows_exit_do && !(steps & kLabelled)) return;
  labelled.holds_colon = text.find(':') != std::string::npos;
  const StatementLabels found = labels_.Labels(labelled);
  const std::string_view labels = found.Text();
  // A label after a comment that stays would stand inside the comment; one
  // after a literal that the line does not close, inside the literal.
  if (labels.empty() || text.size() >= kLabelLineLimit || text.ends_with('_') ||
      (MayHoldComment(text) && HoldsTrailingComment(text)) || HoldsOddQuotes(text)) {
    return;
  }
  text += labels;
  label_length_ = labels.size();
}

void StatementEngine::WriteLabelBorder() {
  std::string& text = statement_.StatementText;
  if (text == ":") text = texts_.CommentMark + std::string(kSingleColonNote);
  const std::size_t length = std::max<std::size_t>(text.size(), 3);
  if (flags_.PageSectionCount > 0 && settings_.StatementsPerPage < flags_.LinesOnPage) seams_.PageBreak(PageKind::Auto);
  if (settings_.MinimizeOption) return;
  WriteBlankLine();
  writer_.WriteOutputLine(texts_.CommentMark + std::string(length - 2, '-') + "~");
}

void StatementEngine::HandleHeadingBox(bool box_line) {
  // The first line of a group of box lines is set off by a blank line; the
  // page may break before it, never inside the group.
  if (box_line && !state_.PreviousWasBoxLine) {
    CheckOverflow();
    if (!settings_.MinimizeOption) WriteBlankLine();
  }
  ShapeHeadingBoxLine(statement_.StatementText, box_line, state_);
}

void StatementEngine::ProcedureHeaderSteps() {
  std::string& text = statement_.StatementText;
  const StatementClassCode cls = statement_.StatementClass;
  flags_.DropMode = false;
  if (run_.MainModuleOpen) {
    run_.MainModuleOpen = false;
    if (!Contains(pass_.PreviousOutputLine, "\x0C")) seams_.PageBreak(PageKind::Auto);
  }
  TakeTrailingComment();
  // The routines-only display shows the header as it was, not its last
  // piece (nor the output line the text becomes).
  if (settings_.EchoRoutinesOnly) routine_header_ = text;
  if (!Contains(text, texts_.CommentMark)) split_ = seams_.SplitLongStatement(statement_);
  seams_.ExtractProcedureName(text, cls, state_.ProcedureName);
}

// Once a statement, from one place: made part of its caller.
[[gnu::always_inline]] inline void StatementEngine::AssembleAndWrite(const LineStart& start) {
  std::string& text = statement_.StatementText;
  if (IsBlankText(text)) return;
  const StatementClassCode cls = split_ ? ClassOther : statement_.StatementClass;
  const bool blank_before = (OutputStepsOf(cls) & output_step::kBlankBefore) != 0;
  const bool minimize = settings_.MinimizeOption;

  if (!minimize && blank_before) WriteBlankLine();
  const bool continues_previous = state_.LastCharacter == '_';
  if (continues_previous) run_.ContinuationPrefix = kContinuationPrefix;

  // The text becomes the line: nothing reads the statement's text after it
  // is written (the routines-only display keeps its own copy).
  std::string& line = text;
  LineEcho& echo = echo_;
  echo.spans.clear();
  echo.bypass_drop = false;
  // Most lines stand as the indentation left them.
  if (!run_.ContinuationPrefix.empty() || blank_before || settings_.IndentStyle == StyleAsFound ||
      settings_.IndentStyle == StyleClassic) {
    OutputLineLayout layout = StatementLineLayout(statement_, settings_);
    layout.statement_class = cls;
    layout.class_steps = !split_;
    // The last piece of a split statement stands where the splitter put it,
    // not at the indentation found for the whole statement.
    layout.leading_spaces = split_ ? 0 : state_.LeadingSpaces;
    // A line that keeps the indentation found in the source is written as
    // found: the drop filter would make it walk left pass after pass.
    echo.bypass_drop = AssembleOutputLineInPlace(line, run_.ContinuationPrefix, layout);
  }

  state_.LastCharacter = line.back();
  if (run_.MainModuleOpen && !start.comment) {
    // A statement continued over several lines is remembered by its first
    // line, whether this pass split it or an earlier one: a long DECLARE
    // stays a DECLARE for the mainline notes. They look at its first word
    // only, so its first characters are all that is kept.
    if (split_) {
      KeepMainlineStart(statement_.CodePart);
    } else if (!continues_previous) {
      KeepMainlineStart(line);
    }
  }
  if (!minimize && !continues_previous && start.rule_comment) WriteBlankLine();

  if (writer_.EchoesListing()) echo.spans = StatementLineColours(line, continues_previous, label_length_);
  writer_.WriteOutputLine(line, echo);
  run_.ContinuationPrefix.clear();
  // The line is the one written last from now on; its buffer changes
  // places with the one before, so that no line is copied.
  pass_.PreviousOutputLine.swap(line);
  text.clear();

  state_.LastWrittenWasCommentLine = statement_.IsCommentLine;
  state_.PreviousClass = statement_.StatementClass;
}

void StatementEngine::KeepMainlineStart(std::string_view code) {
  // The notes compare the first three characters after the blanks.
  state_.LastMainlineCode.assign(SkipLeadingBlanks(code).substr(0, 3));
}

// Once a statement, from one place: made part of its caller.
[[gnu::always_inline]] inline void StatementEngine::EndOfStatement(bool box_line) {
  const OutputSteps steps = OutputStepsOf(statement_.StatementClass);
  if (steps & output_step::kSelect) state_.SelectDepth += 1;
  if (steps & output_step::kProcedureHeader) {
    indentation_.EnterProcedureBody();
    state_.InProcedures = true;
    seams_.EndGapCollection();
    if (settings_.EchoRoutinesOnly) seams_.EchoRoutineHeader(routine_header_);
  }
  indentation_.EndOfStatement();
  state_.PreviousWasBoxLine = box_line;
  statement_.StatementClass = ClassNeutral;
}

void StatementEngine::WriteBlankLine() { writer_.WriteOutputLine(""); }

void StatementEngine::WriteNoteLine(const std::string& line, int foreground) {
  LineEcho echo;
  echo.spans.push_back(EchoSpan{line.size(), foreground, false});
  writer_.WriteOutputLine(line, echo);
}

}  // namespace qor
