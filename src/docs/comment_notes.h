#pragma once
// The program's notes and the comments it moves: trailing comments taken
// off block statements, comment lines between procedures, the notes on
// questionable lines and at the end of the main module.
//
// No user comment is lost on the way: a trailing comment that the program
// does not move stays on its statement (unless the undocument option asks
// for trailing comments to go), and the comment lines held between
// procedures are always written into the listing they were read from —
// after the next procedure header, or at the end of that listing.
//
// Calling contract:
//   - `StartPass` once before the first line of every pass: what an earlier
//     pass held (one that was aborted) is forgotten, and no gap between
//     procedures is open yet.
//   - Reading loop: `ConfirmColonComment` for each line when the colon
//     option is on; `CollectGapComment` for each line (it takes lines only
//     between procedures).
//   - Statement engine: the seams named below, in its order.
//   - End of the pass: the last page break writes the lines still held
//     (`WriteCommentsStillHeld`).
//
// The held comment lines and whether the pass is between procedures are
// this class's own: nothing else changes them.
#include <array>
#include <string>
#include <string_view>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "echo/echo_screen.h"
#include "echo/waiting.h"
#include "engine/classified_statement.h"
#include "platform/console.h"

namespace qor {

class CommentNotes {
 public:
  CommentNotes(const FixedTexts& texts, const RunSettings& settings, RequestFlags& flags, const RunState& state,
               const PassState& pass, ListingWriter& writer, Console& console, Waits& waits,
               EchoScreen& echo_screen);

  void StartPass();
  // Start-up and re-initialisation: no line is held.
  void Reinitialise();

  // Reading loop.
  void ConfirmColonComment(std::string& source_line);
  void CollectGapComment(std::string& source_line);
  // Statement engine.
  void QuestionableColonNote(const std::string& statement);
  void WriteMainlineNotes(const std::string& last_mainline_code, StatementClassCode previous_class,
                          bool last_written_was_comment_line);
  void WriteGapComments(StatementClassCode statement_class);
  // An END SUB or END FUNCTION: the pass is between procedures.
  void StartGapCollection();
  // A SUB or FUNCTION header has been written: no more lines are collected;
  // those held are written at the statement after it.
  void EndGapCollection();
  void TakeTrailingComment(ClassifiedStatement& statement);
  void WriteMovedComment();
  // The end of a source file: the lines still held (collected after its
  // last procedure) are written into this listing, and the file's gap ends
  // with it, so that nothing of one file is carried into the next.
  void WriteCommentsStillHeld();

  // The trailing comment taken off the current block statement ("" between
  // statements).
  const std::string& MovedComment() const { return moved_comment_; }
  // Comment lines counted in the current gap between procedures.
  int GapCount() const { return gap_count_; }

 private:
  enum class CommentFate { Stay, Drop, Move };
  CommentFate DecideFate(const ClassifiedStatement& statement, std::string_view code,
                         std::string_view comment) const;
  void AnnounceMovedComment(const std::string& statement_text);
  // Writes the held lines in order, as they were read, in green, each
  // followed by the echo pause, and empties the store.
  void WriteHeldCommentLines();
  void ClearHeldLines();
  // The removal border written straight into the listing (past the drop
  // filter), counted on the page, and shown on the screen when the listing
  // is echoed.
  void WriteRemovalBorder();
  // A line written through the listing writer whose echo has one colour.
  void WriteColouredLine(std::string_view line, int foreground);

  const FixedTexts& texts_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  const RunState& state_;
  const PassState& pass_;
  ListingWriter& writer_;
  Console& console_;
  Waits& waits_;
  EchoScreen& echo_screen_;

  std::string moved_comment_;
  int gap_count_ = 0;
  // Elements 1 to 100 hold the comment lines of the current gap between
  // procedures.
  std::array<std::string, 101> held_lines_{};
  bool holding_comments_ = false;
};

}  // namespace qor
