#include "run/lifecycle.h"

#include <initializer_list>

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "common/screen_colours.h"
#include "run/program.h"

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
  Program& p = program_;
  p.state.RequestLine = p.state.CommandTail;
  p.state.TitleScreenWanted = true;
  for (;;) {
    try {
      RebuildRecords();
      if (p.state.TitleScreenWanted) ShowTitleScreen(TitleMoment::StartUp);
      p.command_files.WriteRepeatBat(p.state.RequestLine);
      p.request_loop.Run();
    } catch (const RestartFromStartUp&) {
      // Start-up again from unloading the form, with the request as it is.
    }
  }
}

void Lifecycle::RebuildRecords() {
  Program& p = program_;
  RunState& state = p.state;
  p.engine.Reinitialise();
  p.notes.Reinitialise();
  p.console.ResetTextWindow();
  p.console.SetScreenRows(25);
  state.ScreenRows = 25;
  p.texts = BuildFixedTexts();
  state.HeaderDone = false;
  state.ContinuationPrefix.clear();
  state.MainModuleOpen = true;
  state.BatchMode = false;
  p.procedures.Reinitialise();
  // A batch file left open by a request that went back to start-up would
  // keep the next batch file from being opened.
  p.files.Close(BatchRequests::kBatchChannel);
}


void Lifecycle::ShowTitleScreen(TitleMoment moment) {
  Program& p = program_;
  Console& c = p.console;
  const FixedTexts& t = p.texts;
  c.ResetTextWindow();
  c.SetColor(kGrey, kBlack);
  c.ClearScreen();

  c.SetColor(kLightRed, kBlack);
  const std::uint8_t frame = c.CurrentAttribute();
  c.PutText(2, 1, "\xC9" + Repeat(0xCD, 78) + "\xBB", frame);
  for (int row = 3; row <= 22; ++row) {
    c.PutText(row, 1, "\xBA", frame);
    c.PutText(row, 80, "\xBA", frame);
  }
  c.PutText(23, 1, "\xC8" + Repeat(0xCD, 78) + "\xBC", frame);

  c.SetColor(kLightCyan, kBlack);
  c.PrintAt(1, 47, t.ProgramName);
  std::string heading = t.ProgramName + " - " + t.ProductTitle;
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

  if (moment == TitleMoment::StartUp) {
    c.Locate(24, 25);
    PrintInColours(c, {{kYellow, "Press "},
                       {kLightGreen, "ENTER to Continue"},
                       {kYellow, ", or "},
                       {kLightRed, "SPACEBAR to Hold"},
                       {kYellow, "...."}});
    // The seconds count down in the yellow of the prompt.
    p.waits.CountdownPrompt(24, 73, 5);
  } else if (moment == TitleMoment::FinalStop) {
    c.Locate(24, 38);
    PrintInColours(c, {{kYellow, "Enter "}, {kBlink + kLightGreen, "CLS"}, {kYellow, " to Clear Screen"}});
    p.waits.CountdownPrompt(24, 73, 2);
    c.Locate(22, 1);
  }
  c.Present();
}

int Lifecycle::ExitStatus() const {
  return program_.state.RequestFailed ? kExitRequestFailed : kExitOk;
}

void Lifecycle::Finish() {
  Program& p = program_;
  p.state.StepMarker = "7.0";
  p.console.SetScreenRows(25);
  p.state.ScreenRows = 25;
  if (p.flags.ShowHelpAtEnd) p.help.ShowHelpScreen("qor00018");
  if (p.flags.LowercaseApplied && !p.state.ViewOnly) p.help.ShowHelpScreen("vbx00050");
  p.console.ResetTextWindow();
  p.console.ClearScreen();
  ShowTitleScreen(TitleMoment::Finish);
  FinalStop();
}

void Lifecycle::FinalStop() {
  Program& p = program_;
  p.state.StepMarker = "8.0";
  p.console.ResetTextWindow();
  ShowTitleScreen(TitleMoment::FinalStop);
  p.console.SetColor(kGrey, kBlack);
  p.console.Locate(24, 1);
  p.console.Print("");
  throw EndProgram{ExitStatus()};
}

void Lifecycle::StopProgram() {
  Program& p = program_;
  p.console.SetColor(kGrey, kBlack);
  p.console.Locate(24, 1);
  p.console.Print("");
  throw EndProgram{kExitStopped};
}

void Lifecycle::EndBySignal(int signal) {
  Program& p = program_;
  p.files.CloseAll();
  std::string farewell = p.texts.ProgramName + " ended by signal " + std::to_string(signal) + ".";
  if (p.pass.WorkFileInProgress) {
    p.pass.WorkFileInProgress = false;
    const bool deleted = p.files.Delete(p.pass.WorkFileName) == 0;
    farewell += deleted ? " " + p.pass.WorkFileName + " deleted;" : " " + p.pass.WorkFileName + " is unfinished;";
    farewell += " " + p.pass.FileSpec + " is unchanged.";
  }
  p.files.ReleaseClaims();
  throw EndProgram{kExitSignalBase + signal, farewell};
}

void Lifecycle::Close(const EndProgram& end) {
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
  throw end;
}

}  // namespace qor
