#pragma once
// One formatting pass over one source file: opens the source and the work
// file, runs one statement cycle per physical line — the reading filters
// drop and convert the lines an earlier run wrote, the first line may carry
// an embedded request — and hands every surviving statement to the
// statement engine. The source itself is never written here.
#include <string>
#include <utility>

#include "engine/binary_detection.h"
#include "engine/source_reader.h"
#include "engine/page_kind.h"
#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "docs/comment_notes.h"
#include "docs/listing_header.h"
#include "docs/pagination.h"
#include "echo/echo_screen.h"
#include "echo/waiting.h"
#include "engine/drop_region.h"
#include "engine/statement_engine.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "run/error_handlers.h"
#include "run/listing_follow.h"
#include "run/output_commit.h"
#include "run/run_summary.h"

namespace qor {

class PassDriver {
 public:
  PassDriver(const FixedTexts& texts, RunSettings& settings, RequestFlags& flags, RunState& state,
             RequestState& request, PassState& pass, EchoState& echo, RunSummary& summary, DosFiles& files,
             Console& console, Dialogs& dialogs, Waits& waits, HelpService& help, ListingWriter& writer,
             DropRegion& drop_region, EchoScreen& echo_screen, StatementEngine& engine, CommentNotes& notes,
             Pagination& pages, ListingHeader& header, ErrorHandlers& handlers, OutputCommit& commit)
      : texts_(texts),
        settings_(settings),
        flags_(flags),
        state_(state),
        request_(request),
        pass_(pass),
        echo_(echo),
        summary_(summary),
        files_(files),
        console_(console),
        dialogs_(dialogs),
        waits_(waits),
        help_(help),
        writer_(writer),
        drop_region_(drop_region),
        echo_screen_(echo_screen),
        engine_(engine),
        notes_(notes),
        pages_(pages),
        header_(header),
        handlers_(handlers),
        commit_(commit) {}

  static constexpr int kSourceChannel = 1;
  static constexpr int kWorkChannel = 2;
  static constexpr int kIncludeChannel = 4;

  // Runs the pass to the end of the source and then the commit. Ends the
  // program (Finish) when the source is binary or the user aborts. Returns
  // with the request failed, the source untouched and no work file left,
  // when the source cannot be read, is not a file, or another run is
  // writing its work file.
  void RunPass();

  // The notice shown while a batch runs without the echo.
  void ShowProcessingNotice();
  // The user confirmed Esc: the work file is deleted, the source left as it
  // was, and the program ends through Finish.
  [[noreturn]] void AbortByUser();

  // The line ends of the listing: those of its source.
  LineEnd ListingLineEnd() const { return line_end_; }
  // TRUE once after a pass that put the request into view-only mode (the
  // user's own view-only choice stays).
  bool TakeViewOnlySetForRequest() { return std::exchange(view_only_set_for_request_, false); }
  // TRUE once a pass whose listing is kept in memory has come to the end of
  // its source.
  bool ListingComplete() const { return listing_complete_; }

 private:
  class ChannelSource;
  class PassReading;
  enum class CycleResult { Continue, SourceExhausted };
  // The statement cycles of the pass, on a source reader over channel #1.
  void ReadStatements();
  CycleResult StatementCycle();
  // A line after a continued statement in a dialect without continuations.
  void CheckContinuation();
  void CheckEmbeddedRequest();
  void RestartOutput();
  void ProcessStatement();
  // The banner of a pass that does not echo the listing, before its first
  // statement.
  void ShowFirstDisplay();
  void EndOfPass();
  // A source that is a symbolic link: the file it leads to is formatted,
  // with its work file and backup beside it, and the link stays a link.
  void FollowSourceLink();
  // Opens the work file for this run alone; false (reported) when it
  // cannot be had.
  bool ClaimWorkFile(LineEnd line_end);
  // A failed read of the source fails the pass: reported, and the work
  // file deleted.
  void FailRead(int error_number);
  void RefuseNonFile();

  // Places where later subsystems join the pass; each does nothing or the
  // least its caller needs until that subsystem exists.
  bool ScanForBinary(const BinaryScan& scan);
  void WriteListingHeader();
  void PageBreak(PageKind kind);
  void ToggleDropMode();
  void ConfirmColonComment(std::string& line);
  void CollectGapComment(std::string& line);
  void LowerCaseStatement();
  void CommitOutput();

  const FixedTexts& texts_;
  RunSettings& settings_;
  RequestFlags& flags_;
  RunState& state_;
  RequestState& request_;
  PassState& pass_;
  EchoState& echo_;
  RunSummary& summary_;
  DosFiles& files_;
  Console& console_;
  Dialogs& dialogs_;
  Waits& waits_;
  HelpService& help_;
  ListingWriter& writer_;
  DropRegion& drop_region_;
  EchoScreen& echo_screen_;
  StatementEngine& engine_;
  CommentNotes& notes_;
  Pagination& pages_;
  ListingHeader& header_;
  ErrorHandlers& handlers_;
  OutputCommit& commit_;
  // The check of the listing against its source, made while the pass reads
  // and writes; the commit takes its finding.
  ListingFollow follow_;
  SourceReader* reader_ = nullptr;  // while the statements are read
  // The read error that ended taking lines, 0 while the source reads well.
  int read_error_ = 0;
  LineEnd line_end_ = LineEnd::CrLf;
  bool listing_complete_ = false;
  bool view_only_set_for_request_ = false;
};

}  // namespace qor
