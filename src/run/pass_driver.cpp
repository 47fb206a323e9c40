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
#include "run/program.h"

namespace qor {

using namespace colour;

void PassDriver::RunPass() {
  Program& p = program_;
  PassState& pass = p.pass;
  p.files.Close(kSourceChannel);
  p.files.Close(kWorkChannel);
  p.files.Close(kIncludeChannel);
  p.files.ReleaseClaims();
  listing_complete_ = false;
  pass.WorkFileInProgress = false;
  read_error_ = 0;
  FollowSourceLink();

  pass.OpenName = Trim(pass.FileSpec);
  if (int error = p.files.OpenInput(kSourceChannel, pass.OpenName); error != 0) {
    if (error == dos_error::kDeviceUnavailable) return RefuseNonFile();
    p.handlers.FileAccessHandler(error);
  }
  const BinaryScan scan = ScanChannelForBinary(p.files, kSourceChannel, p.texts.ProgramName);
  p.files.Close(kSourceChannel);
  if (scan.read_error != 0) return FailRead(scan.read_error);
  if (!ScanForBinary(scan)) {
    p.summary.LeftUnchanged(pass.FileSpec, "taken for a binary file");
    p.state.RequestLine.clear();
    p.state.RequestFailed = true;
    throw NextRequestCycle{};
  }
  if (p.state.BatchMode && !p.settings.EchoAllText) ShowProcessingNotice();

  pass.OpenName = Trim(pass.FileSpec);
  pass.PageNumber = 1;
  pass.PageNumberText = "1";
  pass.PageNumberDash = Str(1) + "-";
  if (int error = p.files.OpenInput(kSourceChannel, pass.OpenName); error != 0) {
    if (error == dos_error::kDeviceUnavailable) return RefuseNonFile();
    p.handlers.OpenHandler(error);
  }
  if (int error = p.files.Identify(kSourceChannel, pass.SourceIdentity); error != 0) return FailRead(error);
  // The listing keeps the line ends of its source.
  line_end_ = p.files.InputLineEnd(kSourceChannel);
  pass.WorkFileName = pass.BaseFileSpec + ".@$@";
  pass.OpenName = Trim(pass.WorkFileName);
  if (p.writer.WritesWorkFile() && !ClaimWorkFile(line_end_)) return;
  p.writer.RestartListing();

  p.engine.StartPass(Trim(pass.FileSpec));
  p.notes.StartPass();
  pass.InlinePosition = static_cast<int>(InStr(p.settings.OptionString, "I"));
  pass.StatementCounter = -32768;
  pass.PageNumberText = "1";
  pass.PreviousOutputLine.clear();
  pass.PreviousStatement.clear();

  SelectScreenRows(p.state, p.console);
  if (!p.state.HeaderDone) WriteListingHeader();
  p.echo_screen.ShowEchoScreen();
  pass.ContinuationDialect =
      (p.state.LanguageIndex == 4 || p.state.LanguageIndex == 7) ? p.state.LanguageIndex : 0;

  ReadStatements();
  EndOfPass();
}

// The source as the reader sees it: channel #1.
class PassDriver::ChannelSource : public LineSource {
 public:
  explicit ChannelSource(DosFiles& files) : files_(files) {}
  bool AtEnd() override { return files_.AtEnd(kSourceChannel); }
  int ReadLine(std::string& line) override { return files_.ReadLine(kSourceChannel, line); }

 private:
  DosFiles& files_;
};

// What the reading filters start beside the listing in a run.
class PassDriver::PassReading : public ReadingSeams {
 public:
  explicit PassReading(PassDriver& driver) : driver_(driver) {}

  void LineRead() override {
    Program& p = driver_.program_;
    if (p.settings.EchoAllText || p.settings.EchoRoutinesOnly) return;
    if (p.flags.LinesRead == 1) p.echo.EchoDelay = 1;
    if (static_cast<long long>(p.flags.LinesRead) % 100 == 0 && p.console.ScreenWatched()) {
      p.console.SetColor(kYellow, kBlack);
      p.echo_screen.ShowLinesRead(p.flags.LinesRead);
    }
  }
  void ToggleDropMode() override { driver_.ToggleDropMode(); }
  void BinaryFirstLine() override {
    ShowBinaryFileDetected(driver_.program_.dialogs);
    driver_.program_.files.Close(kSourceChannel);
  }
  void PageBreak(PageKind kind) override { driver_.PageBreak(kind); }
  void ConfirmColonComment(std::string& line) override { driver_.ConfirmColonComment(line); }
  void CollectGapComment(std::string& line) override { driver_.CollectGapComment(line); }
  void LineTaken(bool first) override {
    driver_.CheckContinuation();
    if (first) driver_.CheckEmbeddedRequest();
  }
  void CheckTabs(std::string& statement) override {
    Program& p = driver_.program_;
    ConfirmTabs(statement, p.console, p.waits);
  }

 private:
  PassDriver& driver_;
};

void PassDriver::ReadStatements() {
  Program& p = program_;
  ChannelSource source(p.files);
  PassReading seams(*this);
  SourceReader reader(p.settings, p.flags, p.pass, p.texts, p.engine.State(), p.state, source, seams);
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
  Program& p = program_;
  PassState& pass = p.pass;
  if (p.echo_screen.PollKeyboard() == EchoScreen::PollResult::AbortConfirmed) AbortByUser();
  pass.AbortPass = false;
  switch (reader_->NextStatement()) {
    case SourceReader::Taken::ReadError:
      return CycleResult::SourceExhausted;
    case SourceReader::Taken::Binary:
      p.summary.LeftUnchanged(pass.FileSpec, "taken for a binary file");
      p.state.RequestFailed = true;
      throw EndProgram::ThroughFinish();
    case SourceReader::Taken::Statement:
      break;
  }
  if (p.settings.LowercaseOption) {
    LowerCaseStatement();
    p.flags.LowercaseApplied = true;
  }
  ProcessStatement();
  // Only a dialect without continuations looks back at it.
  if (pass.ContinuationDialect != 0) pass.PreviousStatement = pass.StatementText;
  // The pass ends with the cycle that took the last line; no empty cycle
  // follows it.
  return reader_->Exhausted() ? CycleResult::SourceExhausted : CycleResult::Continue;
}

void PassDriver::CheckContinuation() {
  Program& p = program_;
  PassState& pass = p.pass;
  if (pass.ContinuationDialect == 0 || !pass.PreviousStatement.ends_with('_')) return;
  p.dialogs.Message("Illegal continuation characters found for VBWIN");
  p.help.ShowHelpScreen("vbx00000");
  // A view chosen by the user stays the user's; one set here ends with
  // this request.
  if (!p.state.ViewOnly) view_only_set_for_request_ = true;
  p.state.ViewOnly = true;
  p.echo_screen.ShowEchoScreen();
  // Once for each continued statement, however many own lines follow it.
  pass.PreviousStatement.clear();
}

void PassDriver::CheckEmbeddedRequest() {
  Program& p = program_;
  PassState& pass = p.pass;
  RunSettings& settings = p.settings;
  StripLeadingTabs(pass.SourceLine);
  const std::optional<std::string> recorded = EmbeddedRequestOptions(pass.SourceLine, p.texts.ProgramName);
  pass.EmbeddedRequestFound = recorded.has_value();
  if (recorded && settings.OptionString.empty()) {
    settings.OptionString = "/" + *recorded;
    ApplyOptionLetters(p.settings);
  }
  if (!settings.OptionString.empty() && !pass.EmbeddedRequestFound &&
      Contains(settings.OptionString, "I")) {
    pass.InlinePosition = 1;
  }
  if (pass.InlinePosition == 0 && !pass.EmbeddedRequestFound) return;

  RestartOutput();
  settings.InlineOption = true;
  if (pass.InlinePosition == 0) {
    std::string& echo = p.request.RequestEcho;
    // The rebuild works on the request without the language suffix the
    // header of this pass may already have put at its end; the header puts
    // it back at the end of the rebuilt request.
    if (std::size_t suffix = echo.rfind(" `"); suffix != std::string::npos &&
                                               echo.find_first_not_of("0123456789", suffix + 2) == std::string::npos) {
      echo.resize(suffix);
    }
    if (!Contains(echo, "/")) {
      if (echo.size() >= 2 && echo[echo.size() - 2] == ' ') {
        char& indentation = echo.back();
        if (indentation < '1' || indentation > '4') indentation = '1';
        echo += " /";
      } else {
        echo = TrimRight(echo) + " 1 /";
      }
    }
    echo += Spaces(8);
    std::string options = settings.OptionString + " ";
    std::size_t at = echo.find('/');
    // The options are written over the recorded ones; a longer option
    // string lengthens the line rather than losing letters.
    if (echo.size() < at + options.size()) echo.resize(at + options.size(), ' ');
    echo.replace(at, options.size(), options);
    echo = TrimRight(echo);
  }
  p.console.ClearScreen();
  WriteListingHeader();
}

void PassDriver::RestartOutput() {
  Program& p = program_;
  if (p.writer.WritesWorkFile()) {
    // The work file stays this run's own: it is emptied, not made anew.
    if (int error = p.files.Rewrite(kWorkChannel); error != 0) p.handlers.OpenHandler(error);
  }
  p.writer.RestartListing();
}

void PassDriver::ShowProcessingNotice() {
  Program& p = program_;
  RequestFlags& flags = p.flags;
  if (!flags.ProcessingNoticeShown) {
    p.console.SetColor(kYellow, kBlack);
    p.console.PrintLine(p.texts.TitleText);
    flags.ProcessingNoticeShown = true;
    p.console.NewLine();
    p.console.Print("Processing " + p.pass.FileSpec);
    if (p.console.CursorColumn() < 65) p.console.Print(Spaces(65 - p.console.CursorColumn()));
    p.console.PrintLine("Please Wait...");
  }
  flags.ProcessingNoticeCount += 1;
  if (flags.ProcessingNoticeCount > 20) {
    flags.ProcessingNoticeShown = false;
    flags.ProcessingNoticeCount = 0;
  }
}

void PassDriver::ProcessStatement() {
  Program& p = program_;
  if (p.flags.FirstDisplayPending) {
    p.flags.FirstDisplayPending = false;
    if (!p.settings.EchoAllText) {
      p.echo.EchoDelay = 1;
      p.echo_screen.ShowProgressBanner(p.pass.FileSpec);
      if (p.settings.EchoRoutinesOnly) {
        p.console.SetColor(kBlinkingWhite, kBlack);
        p.console.Print(Spaces(30) + "Displaying Routines Only");
        p.console.SetColor(kGrey, kBlack);
        p.console.PrintLine("(main module)");
      }
    }
  }
  // The engine pauses after each statement it writes (the echo pause).
  p.engine.ProcessStatement(p.pass.StatementText);
}

void PassDriver::AbortByUser() {
  Program& p = program_;
  p.flags.ShowHelpAtEnd = false;
  p.summary.LeftUnchanged(p.pass.FileSpec, "formatting aborted");
  p.files.Close(kSourceChannel);
  if (p.writer.WritesWorkFile()) {
    p.files.Close(kWorkChannel);
    p.files.Delete(p.pass.WorkFileName);
  }
  p.pass.WorkFileInProgress = false;
  p.state.RequestFailed = true;
  throw EndProgram::ThroughFinish();
}

void PassDriver::EndOfPass() {
  Program& p = program_;
  PassState& pass = p.pass;
  if (read_error_ != 0) return FailRead(read_error_);
  PageBreak(PageKind::Last);
  p.engine.EndPass();
  p.engine.ReleaseBuffers();
  for (std::string* text : {&pass.SourceLine, &pass.StatementText, &pass.PreviousOutputLine, &pass.PreviousStatement}) {
    text->shrink_to_fit();
  }
  p.state.StepMarker = "6.0";
  p.files.Close(kSourceChannel);
  if (!p.writer.WritesWorkFile()) {
    // A listing kept in memory is only looked at: nothing is committed.
    listing_complete_ = true;
    return;
  }
  int close_error = p.files.Close(kWorkChannel);
  int write_error = p.writer.WriteError() != 0 ? p.writer.WriteError() : close_error;
  long long dot = FileNameDot(pass.FileSpecCopy);
  pass.CldName = (dot != 0 ? Left(pass.FileSpecCopy, dot - 1) : pass.FileSpecCopy) + ".CLD";
  if (write_error != 0) {
    // An incomplete listing is never committed; the source stays as it was.
    p.dialogs.Message("Error" + Str(write_error) + ErrorHandlers::DescribeError(write_error) +
                          " while writing file - " + pass.WorkFileName + p.texts.CrLf + p.texts.CrLf +
                          "The File (" + pass.FileSpec + ") Remains Unchanged",
                      kMessageOk, "I/O Error");
    p.files.Delete(pass.WorkFileName);
    p.files.ReleaseClaims();
    pass.WorkFileInProgress = false;
    p.summary.LeftUnchanged(pass.FileSpec, "the listing could not be written" + ErrorHandlers::DescribeError(write_error));
    p.state.RequestFailed = true;
    return;
  }
  CommitOutput();
}

void PassDriver::FollowSourceLink() {
  PassState& pass = program_.pass;
  std::string target;
  if (!program_.files.LinkTarget(Trim(pass.FileSpec), target)) return;
  pass.FileSpec = target;
  pass.FileSpecCopy = target;
  const long long dot = FileNameDot(target);
  pass.BaseFileSpec = dot != 0 ? Left(target, dot - 1) : target;
  pass.BackupName = Trim(pass.BaseFileSpec) + ".BAK";
}

bool PassDriver::ClaimWorkFile(LineEnd line_end) {
  Program& p = program_;
  PassState& pass = p.pass;
  const OutputClaim claim = p.files.ClaimOutput(kWorkChannel, pass.OpenName, line_end);
  if (claim.in_use) {
    p.files.Close(kSourceChannel);
    p.dialogs.Message(pass.WorkFileName + " is being written by another run of " + p.texts.ProgramName + "." +
                          p.texts.CrLf + p.texts.CrLf + "The File (" + pass.FileSpec + ") Remains Unchanged",
                      kMessageOk, "File In Use");
    p.summary.LeftUnchanged(pass.FileSpec, "another run is writing " + pass.WorkFileName);
    p.state.RequestFailed = true;
    return false;
  }
  if (claim.error != 0) p.handlers.OpenHandler(claim.error);
  pass.WorkFileInProgress = true;
  if (claim.replaced_stale) {
    p.dialogs.Message("Replaced " + pass.WorkFileName + ", left by a run that did not finish.", kMessageOk,
                      "Notice");
  }
  return true;
}

void PassDriver::FailRead(int error_number) {
  Program& p = program_;
  PassState& pass = p.pass;
  p.files.Close(kSourceChannel);
  p.files.Close(kWorkChannel);
  if (pass.WorkFileInProgress) p.files.Delete(pass.WorkFileName);
  p.files.ReleaseClaims();
  pass.WorkFileInProgress = false;
  p.dialogs.Message("Error" + Str(error_number) + ErrorHandlers::DescribeError(error_number, pass.FileSpec) +
                        " while reading file - " + pass.FileSpec + p.texts.CrLf + p.texts.CrLf + "The File (" +
                        pass.FileSpec + ") Remains Unchanged",
                    kMessageOk, "I/O Error");
  p.summary.LeftUnchanged(pass.FileSpec, "it could not be read" + ErrorHandlers::DescribeError(error_number));
  p.state.RequestFailed = true;
}

void PassDriver::RefuseNonFile() {
  Program& p = program_;
  p.dialogs.Message(p.pass.FileSpec + " is a pipe, a device or a socket, not a file." + p.texts.CrLf +
                        "It is not read; only files can be formatted.",
                    kMessageOk, "Request Ignored");
  p.summary.LeftUnchanged(p.pass.FileSpec, "it is not a file");
  p.state.RequestFailed = true;
}

// --- places where later subsystems join the pass --------------------------

bool PassDriver::ScanForBinary(const BinaryScan& scan) {
  Program& p = program_;
  if (scan.share_warning) ShowBinaryShareWarning(p.dialogs, p.texts, p.pass.OpenName);
  if (!IsSuspectRatio(scan.ratio)) return true;
  return ConfirmFormattingBinary(p.dialogs, p.texts, p.pass.OpenName);
}

void PassDriver::WriteListingHeader() { program_.header.WriteListingHeader(); }

void PassDriver::PageBreak(PageKind kind) { program_.pages.PageBreak(kind); }

void PassDriver::ToggleDropMode() { program_.drop_region.Toggle(program_.pass.PreviousOutputLine); }

void PassDriver::ConfirmColonComment(std::string& line) { program_.notes.ConfirmColonComment(line); }

void PassDriver::CollectGapComment(std::string& line) { program_.notes.CollectGapComment(line); }

void PassDriver::LowerCaseStatement() {
  Program& p = program_;
  LetterCase(p.writer, p.console, p.settings, p.flags, p.texts).LowercaseStatement(p.pass.StatementText);
}

void PassDriver::CommitOutput() { program_.commit.CommitOutput(); }

}  // namespace qor
