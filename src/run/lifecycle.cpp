/*
 * Runs the program from start-up to its end. StartUp rebuilds the records, shows the title and
 * runs the request loop, round after round, until an exception leaves it: RestartFromStartUp is
 * caught and begins a new round, while EndProgram passes out to the top. Close then shows the
 * closing screens that exception asks for and throws the final EndProgram. Finish leads on to
 * FinalStop, whose status depends on RequestFailed in the shared run state; StopProgram skips the
 * title screen and has a fixed status.
 */
#include "run/lifecycle.h"

#include <initializer_list>

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "common/screen_colours.h"
#include "run/batch_requests.h"
#include "run/request_loop.h"

namespace qor {

using namespace colour;

namespace {
struct ColouredText {
  int foreground;
  const char* text;
};

// Prints pieces of one line, each in its own colour on black.
void PrintInColours(Console& console, std::initializer_list<ColouredText> pieces) {
  for (const ColouredText& piece : pieces) {
    console.SetColor(piece.foreground, kBlack);
    console.Print(piece.text);
  }
}
}  // namespace

void Lifecycle::StartUp() {
  // Set once, outside the loop, so a restart works with the request line as the thrower left it
  // and not with the command tail again.
  state_.RequestLine = state_.CommandTail;
  state_.TitleScreenWanted = true;
  for (;;) {
    try {
      RebuildRecords();
      if (state_.TitleScreenWanted) ShowTitleScreen(TitleMoment::StartUp);
      command_files_.WriteRepeatBat(state_.RequestLine);
      request_loop_.Run();
    } catch (const RestartFromStartUp&) {
      // Start-up again from unloading the form, with the request as it is.
    }
  }
}

// Clears what an earlier round may have left behind. The request line and RequestFailed are not
// reset here.
void Lifecycle::RebuildRecords() {
  RunState& state = state_;
  engine_.Reinitialise();
  notes_.Reinitialise();
  console_.ResetTextWindow();
  console_.SetScreenRows(25);
  state.ScreenRows = 25;
  texts_ = BuildFixedTexts();
  state.HeaderDone = false;
  state.ContinuationPrefix.clear();
  state.MainModuleOpen = true;
  state.BatchMode = false;
  procedures_.Reinitialise();
  // A batch file left open by a request that went back to start-up would
  // keep the next batch file from being opened.
  files_.Close(BatchRequests::kBatchChannel);
}


void Lifecycle::ShowTitleScreen(TitleMoment moment) {
  Console& c = console_;
  const FixedTexts& t = texts_;
  c.ResetTextWindow();
  c.SetColor(kGrey, kBlack);
  c.ClearScreen();

  c.SetColor(kLightRed, kBlack);
  // Read while light red is set, because PutText is given its colour as an attribute.
  const std::uint8_t frame = c.CurrentAttribute();
  // One corner, 78 bars and one corner fill the 80 columns. The sides run from row 3 to 22, which
  // leaves rows 1 and 24 outside the frame for the name and the prompt.
  c.PutText(2, 1, "\xC9" + Repeat(0xCD, 78) + "\xBB", frame);
  for (int row = 3; row <= 22; ++row) {
    c.PutText(row, 1, "\xBA", frame);
    c.PutText(row, 80, "\xBA", frame);
  }
  c.PutText(23, 1, "\xC8" + Repeat(0xCD, 78) + "\xBC", frame);

  c.SetColor(kLightCyan, kBlack);
  c.PrintAt(1, 47, t.ProgramName);
  std::string heading = t.ProgramName + " - " + t.ProductTitle;
  // Centres the heading on column 56: 40 characters start at column 36. The division is done in
  // floating point so that an odd length is rounded half to even: 37 gives 18.5, then 18, and
  // column 38.
  c.PrintAt(3, static_cast<int>(56 - RoundHalfEven(static_cast<double>(heading.size()) / 2.0)), heading);
  c.PrintAt(8, 39, t.VersionText);
  c.SetColor(kLightGreen, kBlack);
  c.PrintAt(11, 32, "Provides formating for the following:");
  c.PrintAt(13, 28, "Microsoft MS-DOS and PC-DOS BASIC, BASICA and QBASIC");
  c.PrintAt(14, 30, "Microsoft QuickBasic (thru Version 4.5) ");
  c.PrintAt(15, 26, "Microsoft Professional Development System (PDS)");
  c.PrintAt(16, 24, "Microsoft Visual Basic for Windows (thru Version 2.0)");
  c.PrintAt(17, 27, "Microsoft Visual Basic for DOS (Version 1.0)");
  c.SetColor(kBrightWhite, kBlack);
  c.PrintAt(19, 8, "Re-indents block statements, checks their nesting and documents listings");
  c.PrintAt(20, 15, "for printing. The source is kept as a .BAK backup.");
  c.SetColor(kGrey, kBlack);

  // The Finish moment has no prompt and no countdown, as FinalStop draws the screen again right
  // after it.
  if (moment == TitleMoment::StartUp) {
    c.Locate(24, 25);
    PrintInColours(c, {{kYellow, "Press "},
                       {kLightGreen, "ENTER to Continue"},
                       {kYellow, ", or "},
                       {kLightRed, "SPACEBAR to Hold"},
                       {kYellow, "...."}});
    // The seconds count down in the yellow of the prompt.
    waits_.CountdownPrompt(24, 73, 5);
  } else if (moment == TitleMoment::FinalStop) {
    c.Locate(24, 38);
    PrintInColours(c, {{kYellow, "Enter "}, {kBlink + kLightGreen, "CLS"}, {kYellow, " to Clear Screen"}});
    waits_.CountdownPrompt(24, 73, 2);
    c.Locate(22, 1);
  }
  c.Present();
}

int Lifecycle::ExitStatus() const {
  return state_.RequestFailed ? kExitRequestFailed : kExitOk;
}

void Lifecycle::Finish() {
  state_.StepMarker = "7.0";
  // The title screen is laid out for fixed rows down to 24, so the screen goes back to 25 rows
  // first.
  console_.SetScreenRows(25);
  state_.ScreenRows = 25;
  if (flags_.ShowHelpAtEnd) help_.ShowHelpScreen("qor00018");
  if (flags_.LowercaseApplied && !state_.ViewOnly) help_.ShowHelpScreen("vbx00050");
  console_.ResetTextWindow();
  console_.ClearScreen();
  ShowTitleScreen(TitleMoment::Finish);
  FinalStop();
}

void Lifecycle::FinalStop() {
  state_.StepMarker = "8.0";
  console_.ResetTextWindow();
  ShowTitleScreen(TitleMoment::FinalStop);
  console_.SetColor(kGrey, kBlack);
  console_.Locate(24, 1);
  console_.Print("");
  throw EndProgram{ExitStatus()};
}

void Lifecycle::StopProgram() {
  console_.SetColor(kGrey, kBlack);
  console_.Locate(24, 1);
  console_.Print("");
  // The status is fixed here, whether or not a request failed.
  throw EndProgram{kExitStopped};
}

void Lifecycle::EndBySignal(int signal) {
  // Files are closed first, so the work file is no longer open when it is deleted below.
  files_.CloseAll();
  std::string farewell = texts_.ProgramName + " ended by signal " + std::to_string(signal) + ".";
  if (pass_.WorkFileInProgress) {
    // Cleared before the delete, so the work file no longer counts as in progress whatever the
    // delete returns.
    pass_.WorkFileInProgress = false;
    const bool deleted = files_.Delete(pass_.WorkFileName) == 0;
    farewell += deleted ? " " + pass_.WorkFileName + " deleted;" : " " + pass_.WorkFileName + " is unfinished;";
    farewell += " " + pass_.FileSpec + " is unchanged.";
  }
  files_.ReleaseClaims();
  // With a base of 128, signal 2 ends the program with status 130.
  throw EndProgram{kExitSignalBase + signal, farewell};
}

void Lifecycle::Close(const EndProgram& end) {
  // The first three cases need no break because the functions they call throw. If one of them ever
  // returned, control would run on into the next way of ending.
  switch (end.way) {
    case EndProgram::Way::ThroughFinish:
      Finish();
    case EndProgram::Way::ThroughFinalStop:
      FinalStop();
    case EndProgram::Way::Stopped:
      StopProgram();
    case EndProgram::Way::Now:
      break;
  }
  // Reached for Way::Now: no screen is shown and the caller's own status goes out unchanged.
  throw end;
}

}  // namespace qor
