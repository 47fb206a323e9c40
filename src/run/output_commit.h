#pragma once
// What becomes of the work file at the end of a pass: it takes the place of
// the source (which becomes the backup), becomes an include listing, or, in
// view mode, is thrown away.
//
// The commit first makes sure the source is still the file the pass read.
// Then it puts the listing on the disk with the source's permission bits,
// deletes the old backup, makes the backup a second name of the source and
// renames the work file over the source, so the source's name is never
// missing; where the file system keeps no hard links it renames the source
// to the backup name and the work file to the source's name. A failed step
// is not undone: at every point the source or the backup holds the old text
// and the work file or the source the new one, and the failure's report
// says where they are. Its file steps contain no wait, so a signal that
// arrives meanwhile is acted on once they are done.
#include <string>

#include "common/dialogs.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "echo/echo_screen.h"
#include "echo/waiting.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "run/error_handlers.h"
#include "run/run_summary.h"

namespace qor {

class ListingFollow;

class OutputCommit {
 public:
  OutputCommit(const FixedTexts& texts, const RunSettings& settings, const RequestFlags& flags, RunState& state, PassState& pass, const ListingWriter& writer, DosFiles& files, Console& console, Dialogs& dialogs, Waits& waits, EchoScreen& echo_screen, ErrorHandlers& handlers, RunSummary& summary)
      : texts_(texts),
        settings_(settings),
        flags_(flags),
        state_(state),
        pass_(pass),
        writer_(writer),
        files_(files),
        console_(console),
        dialogs_(dialogs),
        waits_(waits),
        echo_screen_(echo_screen),
        handlers_(handlers),
        summary_(summary) {}

  // Entered at the end of a pass, after the source and the work file were
  // closed; `followed` holds what the pass found comparing the listing with
  // its source, when it did (nullptr: the files are compared here). Returns
  // to the request loop (the next batch entry or the exit question) unless a
  // failure ends the program.
  void CommitOutput(const ListingFollow* followed = nullptr);
  // Turns the work file into the include listing `CldName`.
  void WriteIncludeListing();

 private:
  void CompleteView();
  void ReplaceSource();
  // TRUE when the source is still the file the pass read, unchanged;
  // otherwise reported, with both texts kept.
  bool SourceStillAsRead();
  // The last check before anything is renamed: that the listing holds the
  // source's program. Reports and returns false to keep both texts.
  bool ListingHoldsProgram();
  // Reports why the commit does not go on; the source stays, the listing
  // stays in the work file, and the request has failed.
  void KeepBothTexts(const std::string& why);
  // The source's name as the formatted listing takes it: its directory as
  // requested, its own name spelled as on disk.
  std::string SourceNameAsOnDisk() const;
  // A DOS name with its last part spelled as on disk (the name itself
  // when there is no such file).
  std::string NameAsOnDisk(const std::string& name) const;
  // TRUE when both names stand for the same existing file.
  bool SameFile(const std::string& a, const std::string& b) const;

  const FixedTexts& texts_;
  const RunSettings& settings_;
  const RequestFlags& flags_;
  RunState& state_;
  PassState& pass_;
  const ListingWriter& writer_;
  DosFiles& files_;
  Console& console_;
  Dialogs& dialogs_;
  Waits& waits_;
  EchoScreen& echo_screen_;
  ErrorHandlers& handlers_;
  RunSummary& summary_;
  const ListingFollow* followed_ = nullptr;  // during CommitOutput
};

}  // namespace qor
