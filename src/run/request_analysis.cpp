#include "run/request_analysis.h"

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "run/program.h"

namespace qor {

namespace {
bool IsSeparator(char c) { return c == ' ' || c == ','; }

int WordCount(std::string text) {
  int count = 0;
  while (!RequestAnalysis::NextWord(text).empty()) ++count;
  return count;
}

bool EndsInBat(const std::string& text) { return Right(Trim(text), 4) == ".BAT"; }
}  // namespace

std::string RequestAnalysis::NextWord(std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && IsSeparator(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !IsSeparator(text[end])) ++end;
  std::string word = text.substr(start, end - start);
  std::size_t rest = end;
  while (rest < text.size() && IsSeparator(text[rest])) ++rest;
  text.erase(0, rest);
  return word;
}

RequestAnalysis::Outcome RequestAnalysis::AnalyzeRequest() {
  Program& p = program_;
  std::string& line = p.state.RequestLine;
  RequestState& request = p.request;

  if (p.state.BatchMode == 1) {
    if (Contains(line, "/I")) p.settings.InlineOption = 1;
  } else {
    if (Contains(line, " \\")) {
      p.dialogs.Message("Change \"\\options\" to \"/options\" in Command Line", kMessageOk, "Opps!");
      p.console.SetColor(7, 0);
      p.console.ClearScreen();
      throw EndProgram{kExitStopped};
    }
    // A batch file named on the command line is run, not handed to the form.
    std::string first = line;
    if (EndsInBat(NextWord(first))) {
      BatchRequestName = Trim(line);
      return Outcome::OpenBatchFile;
    }
    // A bare file name, or a name and an indentation, go to the form.
    if (!line.empty() && !Contains(line, "/") && WordCount(line) <= 2) line += " /O";
  }

  p.state.CurrentCommand = line;
  request.OverrideFileSpec.clear();
  request.OverrideIndent.clear();

  if (p.state.BatchMode != 1) {
    long long sum = InStr(line, "/O") + InStr(line, "/o") + InStr(line, "/0");
    long long first_mark = 0;
    for (const char* mark : {"/O", "/o", "/0"}) {
      long long at = InStr(line, mark);
      if (at != 0 && (first_mark == 0 || at < first_mark)) first_mark = at;
    }
    // With several marks the sum of their positions points elsewhere; the
    // first mark is the one the user meant.
    long long p_mark = first_mark != 0 ? first_mark : sum;
    if (p_mark != 0) line.replace(static_cast<std::size_t>(p_mark - 1), 2, "/O");
    long long q = InStr(line, "/O");
    if (q != 0) {
      p.state.CurrentCommand = line;
      line = Left(line, q - 1);
      request.OverrideFileSpec = NextWord(line);
      if (!line.empty()) request.OverrideIndent = NextWord(line);
      line.clear();
    }
  }

  request.RequestEcho = line;
  if (Trim(line).empty()) return Outcome::ShowForm;
  if (Right(line, 4) == ".BAT") {
    BatchRequestName = Trim(line);
    return Outcome::OpenBatchFile;
  }
  request.RequestEcho = p.state.BatchMode == 1 ? line : p.texts.ProgramName + " " + line;

  std::string file = UpperCase(Trim(NextWord(line)));
  if (p.state.BatchMode == 1) {
    while (!file.empty() && file.starts_with(p.texts.ProgramName)) file = UpperCase(Trim(NextWord(line)));
  }
  p.pass.FileSpec = file;
  p.pass.FileSpecCopy = file;
  p.pass.BaseFileSpec = file;
  if (!AnalyzeFileName(p.pass.FileSpec)) {
    p.state.RequestLine.clear();
    p.state.RequestFailed = true;
    throw NextRequestCycle{};
  }

  request.IndentArgument = NextWord(line);
  if (request.IndentArgument.empty()) {
    request.IndentArgument = "1";
    p.state.LanguageIndex = 1;
  }
  if (!request.IndentArgument.starts_with("/")) {
    p.settings.IndentColumns = CheckIndentation(request.IndentArgument);
    p.settings.OptionString = NextWord(line);
  } else {
    p.settings.OptionString = UpperCase(request.IndentArgument);
    p.settings.IndentColumns = 1;
  }
  std::string& options = p.settings.OptionString;
  options = UpperCase(options);
  if (!options.empty() && !options.starts_with("/")) options = "/" + options;
  return Outcome::RunPass;
}

bool RequestAnalysis::AnalyzeFileName(std::string& name) {
  Program& p = program_;
  PassState& pass = p.pass;
  long long dot = FileNameDot(name);
  if (dot != 0) {
    pass.BaseFileSpec = Left(name, dot - 1);
    pass.FileExtension = Mid(name, dot + 1);
    const std::string forbidden = "COM,EXE,OBJ";
    std::string extension = UpperCase(pass.FileExtension);
    for (std::size_t at = 0; at < forbidden.size(); at += 4) {
      std::string entry = forbidden.substr(at, 3);
      if (extension == entry) {
        p.dialogs.Message("No *." + entry + " Files Permitted", kMessageOk,
                          "Invalid Extensions (" + forbidden + ")");
        p.request.FileNameRejected = kTrue;
        return false;
      }
    }
    p.request.FileNameRejected = kFalse;
    pass.BackupName = Trim(pass.BaseFileSpec) + ".BAK";
    return true;
  }
  pass.BackupName = Trim(name) + ".BAK";
  pass.BaseFileSpec = name;
  name = Trim(name) + ".BAS";
  pass.FileSpecCopy = name;
  p.request.FileNameRejected = kFalse;
  return true;
}

int RequestAnalysis::CheckIndentation(std::string& text) {
  Program& p = program_;
  if (text.starts_with("/")) return 1;
  long long value = RoundHalfEven(Val(text));
  int columns = 1;
  const std::string title = "Undocument Indentatation Specification";
  if (value >= 1 && value <= 4) {
    columns = static_cast<int>(value);
  } else if (value == 0) {
    int answer = p.dialogs.Message("Indentation Value is 0." + p.texts.CrLf + p.texts.CrLf +
                                       "Do you wish to remove all indentaion?",
                                   kMessageYesNo, title);
    if (answer == kAnswerYes) {
      columns = 0;
    } else {
      p.dialogs.Message("Indentatiom set to minumum - 1 Column", kMessageOk, title);
    }
  } else {
    p.dialogs.Message("Current Indentation Specified Is " + Str(value) + p.texts.CrLf + p.texts.CrLf +
                          "Indentatiom set to minumum - 1 Column",
                      kMessageOk, " Indentation Not Specified or Invalid ");
  }
  text = Str(columns);
  return columns;
}

}  // namespace qor
