#pragma once
// The statement engine: scans, classifies, indents, lays out and writes one
// statement at a time.
//
// Calling contract for the pass driver:
//   - Once per pass, before the first line is read: `StartPass` with the
//     source's name (the engine values of a new pass).
//   - For every physical line read while the As Found style is chosen
//     (`StyleAsFound`): `MeasureLeadingSpaces` with the line as read.
//   - For every statement that survived the reading filters:
//     `ProcessStatement` with `StatementText` as the driver left it: prepared
//     (trimmed, leading tabs removed, emptied for a form feed), after the
//     literal and tab checks, the own-line test, the "'-@" page request and
//     the /L lower-casing. Empty statements are handed over too; they write
//     nothing.
//   - At the end of the source: `EndPass`.
//   - A "'*- " line read in form mode ends form mode: the driver clears
//     `State().FormMode` and makes its page break; the page headers read
//     `State().ProcedureName`.
// What `ProcessStatement` does, in this order: takes the line number; the
// colon rules (questionable-line note, label lines); splits off the trailing
// comment, classifies, carries out what the class does (form mode, level
// changes, the form's page break, the nesting analysis) and indents; at a
// procedure header the mainline notes; the gap comments; the terminal-colon
// note; the procedure-level check; the numbered-line rule; the comment-line
// and heading tests. Then the statement processing and output: metacommands,
// label lines, the line number field, page checks, the constraint warnings,
// moved comments, long statements and block labels (/D), label borders and
// heading boxes, the procedure header and end steps, the output line with its
// echo colours, the echo pause (`EngineSeams::EchoPause`, which also asks
// the abort question), the moved comment, the overflow check, and the blank
// line after END SUB, END FUNCTION and END TYPE. Every line goes through the
// listing writer; every call into another subsystem goes through the seams.
#include <string>
#include <string_view>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/block_labels.h"
#include "engine/classified_statement.h"
#include "engine/engine_seams.h"
#include "engine/engine_state.h"
#include "engine/indentation.h"
#include "engine/output_line.h"
#include "engine/statement_classifier.h"

namespace qor {

class StatementEngine {
 public:
  StatementEngine(const RunSettings& settings, RequestFlags& flags, RunState& run, PassState& pass,
                  const FixedTexts& texts, ListingWriter& writer, EngineSeams& seams);
  StatementEngine(const StatementEngine&) = delete;
  StatementEngine& operator=(const StatementEngine&) = delete;

  void StartPass(const std::string& procedure_name);
  void MeasureLeadingSpaces(std::string_view source_line);
  void ProcessStatement(const std::string& statement_text);
  void EndPass();
  // Start-up and re-initialisation: the block labels of the run start again.
  void Reinitialise() { labels_.Reinitialise(); }
  // A subsystem wrote `line` for the current statement (the include
  // listing's metacommand): the next statement follows it, and no heading
  // box is open any more.
  void TakeWrittenLine(const std::string& line) {
    state_.LastCharacter = line.back();
    state_.BoxWidth = 0;
  }
  // The buffers kept from statement to statement are given back: after a
  // long line they are large, and the commit that follows reads the files
  // again.
  void ReleaseBuffers();

  EngineState& State() { return state_; }
  const EngineState& State() const { return state_; }

 private:
  // The statement's shape: line number, colon rules, split, class and
  // indentation, and the notes and checks that stand between the
  // classification and the output.
  // `statement_text` is the statement as the driver handed it; the steps
  // before the indentation read it in place.
  void ScanAndIndent(std::string_view statement_text, bool numbered_line);
  // Classifies the statement from its code part `code` (not empty) and
  // carries out what its class does to the engine: form mode begins and
  // ends, END SUB and END FUNCTION lower the level at once, END SELECT
  // closes a SELECT, a procedure header starts afresh, and the nesting
  // analysis sees every block statement.
  void ClassifyAndCarryOut(std::string_view code);
  void StartProcedure();
  // The statement's documentation and layout, and its output line with
  // what is written around it.
  void ProcessAndWrite();
  void DocumentStatement();
  void WriteLabelBorder();
  // How a statement's text begins after its blanks.
  struct LineStart {
    bool box_line = false;      // a heading box line ("'*- ")
    bool comment = false;       // a comment line
    bool rule_comment = false;  // a "'= " line, set off by a blank line
  };
  static LineStart LineStartOf(std::string_view text, std::string_view comment_mark);
  void HandleHeadingBox(bool box_line);
  void ProcedureHeaderSteps();
  void AssembleAndWrite(const LineStart& start);
  // What the mainline notes need of the last code line of the main module.
  void KeepMainlineStart(std::string_view code);
  void EndOfStatement(bool box_line);
  // The trailing comment may be dropped or moved under the statement; a
  // moved one is written after the statement's line.
  void TakeTrailingComment() {
    comment_taken_ = true;
    seams_.TakeTrailingComment(statement_);
  }
  // The page overflow check, asked for only once the page holds more lines
  // than the overflow limit: below it the check does nothing.
  void CheckOverflow() {
    if (flags_.LinesOnPage > settings_.PageOverflowLimit) seams_.CheckOverflow();
  }

  void WriteBlankLine();
  void WriteNoteLine(const std::string& line, int foreground);

  const RunSettings& settings_;
  RequestFlags& flags_;
  RunState& run_;
  PassState& pass_;
  const FixedTexts& texts_;
  ListingWriter& writer_;
  EngineSeams& seams_;

  EngineState state_;
  BlockLabels labels_;
  Indentation indentation_;

  // The current statement and what the steps learn about it.
  ClassifiedStatement statement_;
  // What the steps after the classification ask of the code as classified
  // (upper case); all false for a statement without code.
  struct ClassifiedCodeFacts {
    bool holds_next = false;     // "NEXT" (asked of a FOR)
    bool holds_exit_do = false;  // "EXIT DO" (asked under the documentation option)
  };
  ClassifiedCodeFacts classified_code_;
  bool split_ = false;           // its leading pieces have been written
  std::size_t label_length_ = 0;  // the block labels at its end
  LineEcho echo_;                 // how its line goes out, its buffer kept
  bool comment_taken_ = false;    // its trailing comment went to the seams
  // A procedure header as it was before it was split and laid out (only
  // for the routines-only display).
  std::string routine_header_;
};

}  // namespace qor
