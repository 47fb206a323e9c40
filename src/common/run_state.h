#pragma once
// Program-wide state: lives for the whole run and survives from one request
// to the next, except where start-up or a re-initialisation rebuilds it.
#include <array>
#include <string>
#include <vector>

#include "common/logical.h"
#include "common/message_kinds.h"
#include "platform/dos_files.h"

namespace qor {

// Texts built once at start-up.
struct FixedTexts {
  std::string ProgramName = "QORBASIC";
  std::string VersionText = "Version 1.78  6-28-1993";
  std::string ProductTitle = "BASIC Listing Formatter ";
  std::string TitleText;
  std::string BannerText;
  std::string CrLf = "\r\n";
  std::string ConfirmTitle = "Confirm";
  std::string CommentMark = "'";
  std::string RemKeyword = "REM";
  std::string CloseOpenParen = ")(";
  std::array<std::string, 6> MarkerPrefixes;
  std::string PageBreakLine;
  std::string PageBreakLineAlt;
  std::string PageBreakMarker;
  std::array<std::string, 4> DirCommands;
  std::array<std::string, 12> LanguageNames;  // 1..11 used
  std::string ScreenTitleText;
  std::string ScreenFooterText;
};

// Builds every fixed text from the program's own constants.
FixedTexts BuildFixedTexts();

// The codes the form leaves in `FormCommand` for the request loop.
enum FormCommandCode : int {
  kFormShowAgain = 0,        // form load: the form is shown again
  kFormCommandDeclined = 1000,  // Format or View answered No
  kFormQuit = 1001,          // Quit answered Yes: the program ends
  kFormDirectory = 1002,     // DIR: the request loop runs the DIR command
  kFormBatchHelp = 1005,     // Batch: the form is shown again
  kFormRunRequest = 1006,    // Format or View: run the request built on the form
};

struct RunState {
  std::string RequestLine;       // the request now being analysed
  std::string CommandTail;       // the command tail as typed, upper case
  std::string CurrentCommand;
  bool BatchMode = false;
  std::string BatchFileName;
  int LanguageIndex = 0;
  std::string MonitorLetter;
  int ScreenRows = 25;
  bool TitleScreenWanted = true;
  std::string StepMarker;
  FormCommandCode FormCommand = kFormShowAgain;
  bool ViewOnly = false;
  bool HomeDirPresent = false;
  bool HeaderDone = false;
  bool MainModuleOpen = true;
  // "main" until the first procedure header of the run, then "SUB" or
  // "FUNCTION" from the latest one (page headers show it); not set back
  // per file, only at start-up and re-initialisation.
  std::string RoutineKind = "main";
  std::string ContinuationPrefix;
  // Written by the block labels alone.
  std::array<int, 11> BlockCounters{};
  std::array<std::string, 11> BlockLabelStacks{};
  // The title and text the next box is given (the answer of the last one
  // is kept by the dialogs).
  std::string MessageTitle;
  std::string MessageText;
  // The form's indentation text, kept for recorded inline requests.
  std::string IndentText;
  // Exit status bookkeeping: a request that could not be carried out.
  bool RequestFailed = false;
  int RequestsCarriedOut = 0;
};

// The request as the analysis left it.
struct RequestState {
  std::string RequestEcho;
  std::string InlineCommandText;
  std::string OverrideFileSpec;
  std::string OverrideIndent;
  std::string InlineCommandLine;
  std::string IndentArgument;
  bool FileNameRejected = false;
};

// The state of one formatting pass.
struct PassState {
  std::string FileSpec;
  std::string FileSpecCopy;
  std::string BaseFileSpec;
  std::string FileExtension;
  std::string BackupName;
  std::string OpenName;
  std::string WorkFileName;
  std::string CldName;
  // The line being read: as the reading filters leave it until it is
  // prepared (trimmed in place, so that a long line is never copied), then
  // the statement handed to the engine.
  std::string StatementText;
  // The line, after its leading blanks, began with "REM " in any case: a
  // REM statement, whose "'" is its own text.
  bool SourceOpensWithRem = false;
  // Counts statements from -32768, so that -32767 marks the first one (the
  // line that may hold a recorded request); a double holds every count a
  // listing can reach.
  double StatementCounter = -32768;
  int PageNumber = 1;
  std::string PageNumberText = "1";
  std::string PageNumberDash = " 1-";
  bool AbortPass = false;
  bool EmbeddedRequestFound = false;
  int InlinePosition = 0;
  bool ContinuationDialect = false;
  std::string PreviousOutputLine;
  // The statement of the previous cycle ended with "_" (for the
  // continuation check).
  bool PreviousStatementContinued = false;
  // The source as the pass opened it: the commit replaces it only while it
  // is still that file, unchanged.
  FileIdentity SourceIdentity;
  // The work file is being written and holds nothing anyone needs yet: a
  // run that ends now deletes it.
  bool WorkFileInProgress = false;
};

// Echo speed and the keys caught during the pause after a statement.
struct EchoState {
  long long EchoDelay = 10000;
  bool AbortRequested = false;
  bool PauseRequested = false;
};

}  // namespace qor
