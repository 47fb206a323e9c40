/*
 * Runs one pass over a source, from the binary scan to the commit of its listing. RunPass opens
 * the source twice, claims the work file, writes the header and loops over StatementCycle, in
 * which the reader takes a statement and the engine processes it. While it reads, the reader calls
 * back through PassReading for prompts, page breaks and embedded requests, and ChannelSource gives
 * each line read to the listing's check. EndOfPass then closes the files and commits, or reports
 * why it cannot. A failed request leaves by return or by exception, with RequestFailed set on the
 * paths handled here.
 */
#include "run/pass_driver.h"

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "run/screen_rows.h"
#include "common/screen_colours.h"
#include "docs/tab_checks.h"
#include "engine/binary_detection.h"
#include "engine/letter_case.h"
#include "engine/source_reader.h"
#include "options/option_letters.h"
#include "platform/dos_errors.h"

namespace qor {

using namespace colour;

void PassDriver::RunPass() {
  PassState& pass = pass_;
  files_.Close(kSourceChannel);
  files_.Close(kWorkChannel);
  files_.Close(kIncludeChannel);
  files_.ReleaseClaims();
  listing_complete_ = false;
  // Cleared before the first possible FailRead, which deletes WorkFileName when this is set; the
  // name may still be that of an earlier pass.
  pass.WorkFileInProgress = false;
  read_error_ = 0;
  // Comes before any name is used, since the work file's name is built below from the base name
  // this may change.
  FollowSourceLink();

  pass.OpenName = Trim(pass.FileSpec);
  if (int error = files_.OpenInput(kSourceChannel, pass.OpenName); error != 0) {
    if (error == dos_error::kDeviceUnavailable) return RefuseNonFile();
    handlers_.FileAccessHandler(error);
  }
  const BinaryScan scan = ScanChannelForBinary(files_, kSourceChannel, texts_.ProgramName);
  // The scan has read from the channel, so the source is closed and opened again for the pass to
  // begin at its first line.
  files_.Close(kSourceChannel);
  if (scan.read_error != 0) return FailRead(scan.read_error);
  if (!ScanForBinary(scan)) {
    summary_.LeftUnchanged(pass.FileSpec, "taken for a binary file");
    state_.RequestLine.clear();
    state_.RequestFailed = true;
    throw NextRequestCycle{};
  }
  if (state_.BatchMode && !settings_.EchoAllText) ShowProcessingNotice();

  pass.OpenName = Trim(pass.FileSpec);
  pass.PageNumber = 1;
  pass.PageNumberText = "1";
  pass.PageNumberDash = Str(1) + "-";
  if (int error = files_.OpenInput(kSourceChannel, pass.OpenName); error != 0) {
    if (error == dos_error::kDeviceUnavailable) return RefuseNonFile();
    handlers_.OpenHandler(error);
  }
  // The identity is taken from the open channel, so it belongs to the file that is read; the
  // commit compares it with whatever bears the name by then.
  if (int error = files_.Identify(kSourceChannel, pass.SourceIdentity); error != 0) return FailRead(error);
  // The listing keeps the line ends of its source.
  line_end_ = files_.InputLineEnd(kSourceChannel);
  pass.WorkFileName = pass.BaseFileSpec + ".@$@";
  pass.OpenName = Trim(pass.WorkFileName);
  // A refused claim has already been reported and the source closed, so the pass just ends.
  if (writer_.WritesWorkFile() && !ClaimWorkFile(line_end_)) return;
  if (writer_.WritesWorkFile()) {
    // The watcher is in place before the header is written, so no line of the listing escapes the
    // comparison.
    follow_.Start(settings_.LowercaseOption);
    writer_.WatchWorkFile(&follow_);
  } else {
    follow_.Stop();
    writer_.WatchWorkFile(nullptr);
  }
  writer_.RestartListing();

  engine_.StartPass(Trim(pass.FileSpec));
  notes_.StartPass();
  // Zero means that the options hold no letter I; CheckEmbeddedRequest tests for zero and does not
  // use the position itself.
  pass.InlinePosition = static_cast<int>(InStr(settings_.OptionString, "I"));
  pass.StatementCounter = -32768;
  pass.PageNumberText = "1";
  pass.PreviousOutputLine.clear();
  pass.PreviousStatementContinued = false;

  SelectScreenRows(state_, console_);
  if (!state_.HeaderDone) WriteListingHeader();
  echo_screen_.ShowEchoScreen();
  // Zero turns the continuation check off, both where StatementCycle records a trailing underscore
  // and where CheckContinuation looks for one.
  pass.ContinuationDialect =
      (state_.LanguageIndex == 4 || state_.LanguageIndex == 7) ? state_.LanguageIndex : 0;

  ReadStatements();
  EndOfPass();
}

// The source as the reader sees it: channel #1. Every line read goes to the
// check of the listing as it is.
class PassDriver::ChannelSource : public LineSource {
 public:
  ChannelSource(DosFiles& files, ListingFollow& follow) : files_(files), follow_(follow) {}
  bool AtEnd() override {
    const bool at_end = files_.AtEnd(kSourceChannel);
    // The check learns of the end only when the reader asks for it; a reader that stops earlier
    // leaves the comparison in doubt, and the commit reads both files again.
    if (at_end) follow_.SourceEnded();
    return at_end;
  }
  int ReadLine(std::string& line, bool& more) override {
    const int error = files_.ReadLine(kSourceChannel, line, more);
    // A line whose read failed is not passed on, and a good one goes to the check before the
    // reader can change its text.
    if (error == 0) follow_.SourceLine(line);
    return error;
  }

 private:
  DosFiles& files_;
  ListingFollow& follow_;
};

// What the reading filters start beside the listing in a run.
class PassDriver::PassReading : public ReadingSeams {
 public:
  explicit PassReading(PassDriver& driver) : driver_(driver) {}

  void ReadingProgress() override {
    PassDriver& d = driver_;
    if (d.settings_.EchoAllText || d.settings_.EchoRoutinesOnly) return;
    if (d.flags_.LinesRead == 1) d.echo_.EchoDelay = 1;
    // With no echo on the screen, the count is renewed at every hundredth line: 200 shows it, 250
    // does not.
    if (static_cast<long long>(d.flags_.LinesRead) % 100 == 0 && d.console_.ScreenWatched()) {
      d.console_.SetColor(kYellow, kBlack);
      d.echo_screen_.ShowLinesRead(d.flags_.LinesRead);
    }
  }
  void ToggleDropMode() override { driver_.ToggleDropMode(); }
  // Only reports and closes the source; the program is ended by StatementCycle when the reader
  // answers Binary.
  void BinaryFirstLine() override {
    ShowBinaryFileDetected(driver_.dialogs_);
    driver_.files_.Close(kSourceChannel);
  }
  void PageBreak(PageKind kind) override { driver_.PageBreak(kind); }
  void ConfirmColonComment(std::string& line) override { driver_.ConfirmColonComment(line); }
  void CollectGapComment(std::string& line) override { driver_.CollectGapComment(line); }
  void LineTaken(bool first) override {
    // Looks at the flag the previous statement left, so an own line after a continued statement is
    // caught before this line is processed.
    if (driver_.pass_.PreviousStatementContinued) driver_.CheckContinuation();
    if (first) driver_.CheckEmbeddedRequest();
  }
  void CheckTabs(std::string& statement) override { ConfirmTabs(statement, driver_.console_, driver_.waits_); }

 private:
  PassDriver& driver_;
};

// The reader and its two helpers live only in this call, so reader_ is cleared on both ways out,
// and the read error is copied before the reader is gone.
void PassDriver::ReadStatements() {
  ChannelSource source(files_, follow_);
  PassReading seams(*this);
  SourceReader reader(settings_, flags_, pass_, texts_, engine_.State(), state_, source, seams);
  reader_ = &reader;
  try {
    while (StatementCycle() == CycleResult::Continue) {
    }
  } catch (...) {
    reader_ = nullptr;
    throw;
  }
  read_error_ = reader.ReadError();
  reader_ = nullptr;
}

PassDriver::CycleResult PassDriver::StatementCycle() {
  PassState& pass = pass_;
  if (echo_screen_.PollKeyboard() == EchoScreen::PollResult::AbortConfirmed) AbortByUser();
  pass.AbortPass = false;
  switch (reader_->NextStatement()) {
    case SourceReader::Taken::ReadError:
      // A read error ends the loop like the end of the source; EndOfPass tells them apart by
      // read_error_.
      return CycleResult::SourceExhausted;
    case SourceReader::Taken::Binary:
      summary_.LeftUnchanged(pass.FileSpec, "taken for a binary file");
      state_.RequestFailed = true;
      throw EndProgram::ThroughFinish();
    case SourceReader::Taken::Statement:
      break;
  }
  // Lowering comes before the engine sees the statement, under the same setting that the listing's
  // check was started with.
  if (settings_.LowercaseOption) {
    LowerCaseStatement();
    flags_.LowercaseApplied = true;
  }
  ProcessStatement();
  // Only a dialect without continuations looks back at it.
  if (pass.ContinuationDialect != 0) pass.PreviousStatementContinued = pass.StatementText.ends_with('_');
  // The pass ends with the cycle that took the last line; no empty cycle
  // follows it.
  return reader_->Exhausted() ? CycleResult::SourceExhausted : CycleResult::Continue;
}

// Puts the request into view mode when a continued statement is followed by an own line, so that
// the commit never replaces the source with this listing.
void PassDriver::CheckContinuation() {
  PassState& pass = pass_;
  if (pass.ContinuationDialect == 0 || !pass.PreviousStatementContinued) return;
  dialogs_.Message("Illegal continuation characters found for VBWIN");
  help_.ShowHelpScreen("vbx00000");
  // A view chosen by the user stays the user's; one set here ends with
  // this request.
  if (!state_.ViewOnly) view_only_set_for_request_ = true;
  state_.ViewOnly = true;
  echo_screen_.ShowEchoScreen();
  // Once for each continued statement, however many own lines follow it.
  pass.PreviousStatementContinued = false;
}

void PassDriver::CheckEmbeddedRequest() {
  PassState& pass = pass_;
  RunSettings& settings = settings_;
  // The line is not yet prepared as a statement: the request is looked for
  // in the line as read.
  StripLeadingTabs(pass.StatementText);
  const std::optional<std::string> recorded = EmbeddedRequestOptions(pass.StatementText, texts_.ProgramName);
  pass.EmbeddedRequestFound = recorded.has_value();
  // Options given with the request win: recorded ones are applied only when there are none, so a
  // recorded "AB" becomes "/AB".
  if (recorded && settings.OptionString.empty()) {
    settings.OptionString = "/" + *recorded;
    ApplyOptionLetters(settings_);
  }
  if (!settings.OptionString.empty() && !pass.EmbeddedRequestFound &&
      Contains(settings.OptionString, "I")) {
    pass.InlinePosition = 1;
  }
  if (pass.InlinePosition == 0 && !pass.EmbeddedRequestFound) return;

  // The header may already be in the listing, so the output is emptied before it is written again
  // with the inline option set.
  RestartOutput();
  settings.InlineOption = true;
  // Zero at this point means that the request was found in the line, so the echoed request is
  // rebuilt with the options in force.
  if (pass.InlinePosition == 0) {
    std::string& echo = request_.RequestEcho;
    // The rebuild works on the request without the language suffix the
    // header of this pass may already have put at its end; the header puts
    // it back at the end of the rebuilt request.
    if (std::size_t suffix = echo.rfind(" `"); suffix != std::string::npos &&
                                               echo.find_first_not_of("0123456789", suffix + 2) == std::string::npos) {
      echo.resize(suffix);
    }
    if (!Contains(echo, "/")) {
      // A single last character after a blank is taken as the indentation and forced into 1 to 4:
      // "P.BAS 3" becomes "P.BAS 3 /", "P.BAS 7" becomes "P.BAS 1 /", and plain "P.BAS" also
      // becomes "P.BAS 1 /".
      if (echo.size() >= 2 && echo[echo.size() - 2] == ' ') {
        char& indentation = echo.back();
        if (indentation < '1' || indentation > '4') indentation = '1';
        echo += " /";
      } else {
        echo = TrimRight(echo) + " 1 /";
      }
    }
    // Room for the options after the slash: "P.BAS 2 /" with "/AB" ends as "P.BAS 2 /AB" once the
    // spare blanks are trimmed.
    echo += Spaces(8);
    std::string options = settings.OptionString + " ";
    std::size_t at = echo.find('/');
    // The options are written over the recorded ones; a longer option
    // string lengthens the line rather than losing letters.
    if (echo.size() < at + options.size()) echo.resize(at + options.size(), ' ');
    echo.replace(at, options.size(), options);
    echo = TrimRight(echo);
  }
  console_.ClearScreen();
  WriteListingHeader();
}

void PassDriver::RestartOutput() {
  if (writer_.WritesWorkFile()) {
    // The work file stays this run's own: it is emptied, not made anew.
    if (int error = files_.Rewrite(kWorkChannel); error != 0) handlers_.OpenHandler(error);
  }
  writer_.RestartListing();
}

// Prints on the first of 21 calls: the 21st takes the count past 20 and resets both flags, so the
// 22nd prints again.
void PassDriver::ShowProcessingNotice() {
  RequestFlags& flags = flags_;
  if (!flags.ProcessingNoticeShown) {
    console_.SetColor(kYellow, kBlack);
    console_.PrintLine(texts_.TitleText);
    flags.ProcessingNoticeShown = true;
    console_.NewLine();
    console_.Print("Processing " + pass_.FileSpec);
    // A name that already reaches column 65 gets no padding, as the count would not be positive.
    if (console_.CursorColumn() < 65) console_.Print(Spaces(65 - console_.CursorColumn()));
    console_.PrintLine("Please Wait...");
  }
  flags.ProcessingNoticeCount += 1;
  if (flags.ProcessingNoticeCount > 20) {
    flags.ProcessingNoticeShown = false;
    flags.ProcessingNoticeCount = 0;
  }
}

void PassDriver::ProcessStatement() {
  if (flags_.FirstDisplayPending) ShowFirstDisplay();
  // The engine pauses after each statement it writes (the echo pause).
  engine_.ProcessStatement(pass_.StatementText);
}

void PassDriver::ShowFirstDisplay() {
  // Cleared before the echo test, so the first display is dealt with once even when nothing is
  // shown.
  flags_.FirstDisplayPending = false;
  if (settings_.EchoAllText) return;
  echo_.EchoDelay = 1;
  echo_screen_.ShowProgressBanner(pass_.FileSpec);
  if (settings_.EchoRoutinesOnly) {
    console_.SetColor(kBlinkingWhite, kBlack);
    console_.Print(Spaces(30) + "Displaying Routines Only");
    console_.SetColor(kGrey, kBlack);
    console_.PrintLine("(main module)");
  }
}

// Called before a statement is taken, so an abort falls between statements. The work file is
// closed and deleted, and the exception passes through ReadStatements, which clears reader_.
void PassDriver::AbortByUser() {
  flags_.ShowHelpAtEnd = false;
  summary_.LeftUnchanged(pass_.FileSpec, "formatting aborted");
  files_.Close(kSourceChannel);
  if (writer_.WritesWorkFile()) {
    files_.Close(kWorkChannel);
    files_.Delete(pass_.WorkFileName);
  }
  pass_.WorkFileInProgress = false;
  state_.RequestFailed = true;
  throw EndProgram::ThroughFinish();
}

void PassDriver::EndOfPass() {
  PassState& pass = pass_;
  if (read_error_ != 0) return FailRead(read_error_);
  // The last page break and the engine's end come while the work file is open and watched, so
  // whatever they write is still part of the listing and its check.
  PageBreak(PageKind::Last);
  engine_.EndPass();
  engine_.ReleaseBuffers();
  for (std::string* text : {&pass.StatementText, &pass.PreviousOutputLine}) {
    text->shrink_to_fit();
  }
  state_.StepMarker = "6.0";
  files_.Close(kSourceChannel);
  if (!writer_.WritesWorkFile()) {
    // A listing kept in memory is only looked at: nothing is committed.
    listing_complete_ = true;
    return;
  }
  // The digest is fetched before the channel is closed; the commit later compares the work file's
  // bytes with it.
  follow_.ListingEnded(files_.WrittenDigest(kWorkChannel));
  writer_.WatchWorkFile(nullptr);
  int close_error = files_.Close(kWorkChannel);
  // The writer's error comes first, but a failure that shows only at the close still stops the
  // commit.
  int write_error = writer_.WriteError() != 0 ? writer_.WriteError() : close_error;
  long long dot = FileNameDot(pass.FileSpecCopy);
  // The dot's position counts from 1, with 0 for none: "PROG.BAS" has it at 5, so 4 characters are
  // kept and give "PROG.CLD"; "PROG" gives the same.
  pass.CldName = (dot != 0 ? Left(pass.FileSpecCopy, dot - 1) : pass.FileSpecCopy) + ".CLD";
  if (write_error != 0) {
    // An incomplete listing is never committed; the source stays as it was.
    dialogs_.Message("Error" + Str(write_error) + ErrorHandlers::DescribeError(write_error) +
                          " while writing file - " + pass.WorkFileName + texts_.CrLf + texts_.CrLf +
                          "The File (" + pass.FileSpec + ") Remains Unchanged",
                      kMessageOk, "I/O Error");
    // Deleted while the claim is still held, so a run that claims the name afterwards does not
    // lose its file.
    files_.Delete(pass.WorkFileName);
    files_.ReleaseClaims();
    pass.WorkFileInProgress = false;
    summary_.LeftUnchanged(pass.FileSpec, "the listing could not be written" + ErrorHandlers::DescribeError(write_error));
    state_.RequestFailed = true;
    return;
  }
  CommitOutput();
}

// Replaces the names of a linked source by those of its target. A link to "B.BAS" gives the base
// "B" and the backup "B.BAK", so the commit's renames act on the target and leave the link in
// place.
void PassDriver::FollowSourceLink() {
  PassState& pass = pass_;
  std::string target;
  if (!files_.LinkTarget(Trim(pass.FileSpec), target)) return;
  pass.FileSpec = target;
  pass.FileSpecCopy = target;
  const long long dot = FileNameDot(target);
  pass.BaseFileSpec = dot != 0 ? Left(target, dot - 1) : target;
  pass.BackupName = Trim(pass.BaseFileSpec) + ".BAK";
}

bool PassDriver::ClaimWorkFile(LineEnd line_end) {
  PassState& pass = pass_;
  const OutputClaim claim = files_.ClaimOutput(kWorkChannel, pass.OpenName, line_end);
  if (claim.in_use) {
    files_.Close(kSourceChannel);
    dialogs_.Message(pass.WorkFileName + " is being written by another run of " + texts_.ProgramName + "." +
                          texts_.CrLf + texts_.CrLf + "The File (" + pass.FileSpec + ") Remains Unchanged",
                      kMessageOk, "File In Use");
    summary_.LeftUnchanged(pass.FileSpec, "another run is writing " + pass.WorkFileName);
    state_.RequestFailed = true;
    return false;
  }
  if (claim.error != 0) handlers_.OpenHandler(claim.error);
  // Set only once the claim is this run's, so FailRead cannot delete a work file that another run
  // is writing.
  pass.WorkFileInProgress = true;
  if (claim.replaced_stale) {
    dialogs_.Message("Replaced " + pass.WorkFileName + ", left by a run that did not finish.", kMessageOk,
                      "Notice");
  }
  return true;
}

// Serves failures before and after the claim: WorkFileInProgress decides whether there is a work
// file to delete. It returns normally, so callers must leave the pass themselves.
void PassDriver::FailRead(int error_number) {
  PassState& pass = pass_;
  files_.Close(kSourceChannel);
  files_.Close(kWorkChannel);
  if (pass.WorkFileInProgress) files_.Delete(pass.WorkFileName);
  files_.ReleaseClaims();
  pass.WorkFileInProgress = false;
  dialogs_.Message("Error" + Str(error_number) + ErrorHandlers::DescribeError(error_number, pass.FileSpec) +
                        " while reading file - " + pass.FileSpec + texts_.CrLf + texts_.CrLf + "The File (" +
                        pass.FileSpec + ") Remains Unchanged",
                    kMessageOk, "I/O Error");
  summary_.LeftUnchanged(pass.FileSpec, "it could not be read" + ErrorHandlers::DescribeError(error_number));
  state_.RequestFailed = true;
}

// Reached when an open is refused, before the work file is claimed, so there is nothing to delete.
void PassDriver::RefuseNonFile() {
  dialogs_.Message(pass_.FileSpec + " is a pipe, a device or a socket, not a file." + texts_.CrLf +
                        "It is not read; only files can be formatted.",
                    kMessageOk, "Request Ignored");
  summary_.LeftUnchanged(pass_.FileSpec, "it is not a file");
  state_.RequestFailed = true;
}

// --- places where later subsystems join the pass --------------------------

bool PassDriver::ScanForBinary(const BinaryScan& scan) {
  if (scan.share_warning) ShowBinaryShareWarning(dialogs_, texts_, pass_.OpenName);
  // An unsuspicious ratio passes without a question; otherwise the user's answer decides, and
  // FALSE makes RunPass drop the request.
  if (!IsSuspectRatio(scan.ratio)) return true;
  return ConfirmFormattingBinary(dialogs_, texts_, pass_.OpenName);
}

void PassDriver::WriteListingHeader() { header_.WriteListingHeader(); }

void PassDriver::PageBreak(PageKind kind) { pages_.PageBreak(kind); }

void PassDriver::ToggleDropMode() { drop_region_.Toggle(pass_.PreviousOutputLine); }

void PassDriver::ConfirmColonComment(std::string& line) { notes_.ConfirmColonComment(line); }

void PassDriver::CollectGapComment(std::string& line) { notes_.CollectGapComment(line); }

void PassDriver::LowerCaseStatement() {
  // Built anew for each statement, so the object itself carries nothing from one statement to the
  // next.
  LetterCase(writer_, console_, settings_, flags_, texts_).LowercaseStatement(pass_.StatementText);
}

void PassDriver::CommitOutput() {
  commit_.CommitOutput(&follow_);
  // Only after the commit, which still needs the result of the comparison that this drops.
  follow_.Stop();
}

}  // namespace qor
