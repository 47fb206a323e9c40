/*
 * Eats the request line from the front, word by word, and spreads the words over the shared
 * settings, request and pass records. Command line requests first go through steps of their own
 * (batch file name, inline request, form override). Batch, command line and form requests then
 * meet in AnalyzeFromRecordedForm, which takes file name, indentation and options in that order.
 * As every word taken shortens the line, anything that needs the whole text must copy it
 * beforehand. A request leaves either with an Outcome for the request loop or by an exception that
 * ends the cycle or the program.
 */
#include "run/request_analysis.h"

#include "common/basic_text.h"
#include "common/control_flow.h"
#include "common/screen_colours.h"
#include "engine/binary_detection.h"
#include "options/language_suffix.h"
#include "options/option_check.h"

namespace qor {

using namespace colour;

namespace {
bool IsSeparator(char c) { return c == ' ' || c == ','; }

// The text is taken by value because NextWord erases what it reads. "A.BAS, 2" counts as 2, and
// blanks alone as 0.
int WordCount(std::string text) {
  int count = 0;
  while (!RequestAnalysis::NextWord(text).empty()) ++count;
  return count;
}

std::string FirstWord(std::string text) { return RequestAnalysis::NextWord(text); }

bool EndsInBat(const std::string& text) { return Right(Trim(text), 4) == ".BAT"; }
}  // namespace

// The separators after the word are erased with it, so what remains is empty or starts with a
// word, and callers may test it with empty(). " A.BAS, 2 /X" returns "A.BAS" and leaves "2 /X". An
// empty result means that no word was left.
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
  std::string& line = state_.RequestLine;
  RequestState& request = request_;

  if (state_.BatchMode) {
    // A batch entry is upper case and begins with the program's name; the
    // steps of the command line do not apply to it.
    if (Contains(line, "/I")) settings_.InlineOption = true;
  } else {
    // Only a backslash after a blank counts, so a path such as C:\DIR\A.BAS passes.
    if (Contains(line, " \\")) {
      dialogs_.Message("Change \"\\options\" to \"/options\" in Command Line", kMessageOk, "Opps!");
      console_.SetColor(kGrey, kBlack);
      console_.ClearScreen();
      throw EndProgram{kExitStopped};
    }
    // A batch file named on the command line is run, not handed to the form.
    if (std::string first = FirstWord(line); EndsInBat(first)) {
      BatchRequestName = Trim(first);
      return Outcome::OpenBatchFile;
    }
    // A bare file name, or a name and an indentation, go to the form; a
    // third word without "/" is the option string and is warned about below.
    if (!line.empty() && !Contains(line, "/") && WordCount(line) <= 2) line += " /O";
    // This comes before CurrentCommand is stored because it can replace the whole line with the
    // recorded request.
    if (Contains(line, "/I")) TakeInlineRequest();
    state_.CurrentCommand = line;
    request.OverrideFileSpec.clear();
    request.OverrideIndent.clear();
    SplitAtOverride();
  }

  request.RequestEcho = line;
  // The line is also empty after SplitAtOverride found an override. "A.BAS 2" gets " /O" appended
  // above, is split into the two override words and arrives here with nothing left.
  if (Trim(line).empty()) return Outcome::ShowForm;
  if (Right(line, 4) == ".BAT") {
    // In a batch run the whole entry, program name included, is the name.
    BatchRequestName = Trim(line);
    return Outcome::OpenBatchFile;
  }
  return AnalyzeFromRecordedForm();
}

RequestAnalysis::Outcome RequestAnalysis::AnalyzeFormRequest() { return AnalyzeFromRecordedForm(); }

RequestAnalysis::Outcome RequestAnalysis::AnalyzeFromRecordedForm() {
  std::string& line = state_.RequestLine;
  RequestState& request = request_;
  RunSettings& settings = settings_;
  const bool batch = state_.BatchMode;

  // Copied before NextWord starts to shorten the line. A batch entry already carries the program's
  // name, so it gets no prefix.
  request.RequestEcho = batch ? line : texts_.ProgramName + " " + line;

  std::string file = UpperCase(Trim(NextWord(line)));
  if (batch) {
    while (!file.empty() && file.starts_with(texts_.ProgramName)) file = UpperCase(Trim(NextWord(line)));
  }
  // All three names are preset because AnalyzeFileName changes only some of them. "PROG.BAS" cuts
  // BaseFileSpec to "PROG" and leaves the others, while "PROG" turns FileSpec and FileSpecCopy
  // into "PROG.BAS".
  pass_.FileSpec = file;
  pass_.FileSpecCopy = file;
  pass_.BaseFileSpec = file;
  if (!AnalyzeFileName(pass_.FileSpec)) {
    // Outside batch mode the empty line makes the next cycle show the form instead of analysing
    // the rejected request again.
    state_.RequestLine.clear();
    state_.RequestFailed = true;
    throw NextRequestCycle{};
  }

  request.IndentArgument = NextWord(line);
  if (request.IndentArgument.empty()) {
    request.IndentArgument = "1";
    state_.LanguageIndex = 1;
  }
  // The indentation may be left out: in "A.BAS /X" the second word is already the option string
  // and the indentation is 1. In "A.BAS 3 /X" the options are the third word.
  if (!request.IndentArgument.starts_with("/")) {
    settings.IndentColumns = CheckIndentation(request.IndentArgument);
    // Options written as several words keep only the first.
    settings.OptionString = NextWord(line);
  } else {
    settings.OptionString = UpperCase(request.IndentArgument);
    settings.IndentColumns = 1;
  }
  std::string& options = settings.OptionString;
  options = UpperCase(options);
  // The slash is added before the check below, which therefore gets "/AB" for a typed "AB". An
  // empty option string stays empty.
  if (!options.empty() && !options.starts_with("/")) {
    WarnOptionSlash(options);
    options = "/" + options;
  }
  ValidateOptions(settings_.OptionString, OptionCheckMode::System, dialogs_, console_);
  if (options == "/I") RecordInlineOnly();
  return Outcome::RunPass;
}

void RequestAnalysis::TakeInlineRequest() {
  std::string& line = state_.RequestLine;
  settings_.InlineOption = true;
  // Keeps the request as typed, since the line itself may be replaced below.
  request_.InlineCommandText = line;
  std::string file_name = FirstWord(line);
  pass_.FileSpecCopy = file_name;
  pass_.BaseFileSpec = file_name;
  // Besides checking the name this may append ".BAS" to file_name, and the completed name is the
  // one read below. A rejected name adds a message but does not stop the read.
  if (!AnalyzeFileName(file_name)) dialogs_.Message("Bad file name - " + file_name);
  const InlineCommandRead recorded = ReadInlineCommand(file_name);
  if (recorded.outcome == InlineCommandRead::Outcome::NoneRecorded) {
    // The listing has not been recorded yet (its first inline run): the
    // request is carried out as typed, and records itself.
    dialogs_.Message(std::string(kNoInlineCommand) + " in " + file_name + texts_.CrLf + texts_.CrLf +
                          "The request is carried out as given:" + texts_.CrLf + "   " +
                          texts_.ProgramName + " " + Trim(line),
                      kMessageOk, "Inline Request");
    return;
  }
  if (recorded.outcome == InlineCommandRead::Outcome::Unreadable) state_.RequestFailed = true;
  // For an unreadable file the recorded request is empty, so AnalyzeRequest finds an empty line
  // and returns ShowForm.
  line = recorded.request;
}

// Reads from the top until a line contains the program's name or a line is neither that nor a
// DECLARE. In the second case, or at the end of the file, the result stays NoneRecorded.
RequestAnalysis::InlineCommandRead RequestAnalysis::ReadInlineCommand(const std::string& file_name) {
  const std::string& name = texts_.ProgramName;
  switch (CheckInlineRequestFile(files_, file_name)) {
    case InlineFileCheck::Binary:
      ReportBinaryInlineFile(file_name);
      return {InlineCommandRead::Outcome::Unreadable, ""};
    case InlineFileCheck::NotFound:
      ReportInlineFileNotFound(file_name);
      return {InlineCommandRead::Outcome::Unreadable, ""};
    case InlineFileCheck::Fine:
      break;
  }
  const int channel = files_.FreeChannel();
  if (channel == 0 || files_.OpenInput(channel, file_name) != 0) {
    ReportInlineFileNotFound(file_name);
    return {InlineCommandRead::Outcome::Unreadable, ""};
  }
  InlineCommandRead result;
  bool failed = false;
  while (!files_.AtEnd(channel)) {
    std::string text;
    if (files_.ReadLine(channel, text) != 0) {
      failed = true;
      break;
    }
    if (long long at = InStr(text, name); at != 0) {
      request_.InlineCommandLine = text;
      // The request runs from after the name and its blank up to the blank
      // before the dashes that close the recorded line.
      long long start = at + static_cast<long long>(name.size()) + 1;
      long long dash = InStr(text, " -", start);
      // A line with the name but without closing dashes counts as unreadable, not as unrecorded,
      // so the caller does not run the request as typed.
      if (dash == 0) {
        failed = true;
      } else {
        // With the name "ABC" and the line "' ABC X.BAS 2 /S ---", at is 3, start is 7 and dash is
        // 17. The 11 characters taken are "X.BAS 2 /S " with the closing blank.
        result = {InlineCommandRead::Outcome::Found, Mid(text, start, dash - start + 1)};
      }
      break;
    }
    // The programming environment writes its DECLARE lines at the top of a
    // file, above the recorded request.
    if (!UpperCase(AfterIndentation(text)).starts_with("DECLARE")) break;
  }
  files_.Close(channel);
  if (failed) {
    ReportInlineFileNotFound(file_name);
    return {InlineCommandRead::Outcome::Unreadable, ""};
  }
  return result;
}

std::string RequestAnalysis::InlineCommandRead::Caption() const {
  switch (outcome) {
    case Outcome::Found:
      return request;
    case Outcome::NoneRecorded:
      return kNoInlineCommand;
    case Outcome::Unreadable:
      break;
  }
  return "";
}

void RequestAnalysis::ReportBinaryInlineFile(const std::string& file_name) {
  dialogs_.Message("Binary File Assumed." + texts_.CrLf + texts_.CrLf + file_name, kMessageOk,
                    "Request Ignored");
}

// Also reports a failed open, a read error and a recorded line without its dashes.
void RequestAnalysis::ReportInlineFileNotFound(const std::string& file_name) {
  if (Contains(file_name, ".BAT")) help_.ShowHelpScreen("qor00002");
  dialogs_.Message(file_name + " Not Found", kMessageOk, "Opps!");
}

void RequestAnalysis::SplitAtOverride() {
  std::string& line = state_.RequestLine;
  RequestState& request = request_;
  long long first_mark = 0;
  // The leftmost mark wins, whatever its place in this list. Positions count from 1, and 0 means
  // not found.
  for (const char* mark : {"/O", "/o", "/0"}) {
    long long at = InStr(line, mark);
    if (at != 0 && (first_mark == 0 || at < first_mark)) first_mark = at;
  }
  if (first_mark == 0) return;
  // In "A.BAS 2 /o" the mark is at 9. CurrentCommand becomes "A.BAS 2 /O", and the override words
  // are "A.BAS" and "2".
  line.replace(static_cast<std::size_t>(first_mark - 1), 2, "/O");
  state_.CurrentCommand = line;
  line = Left(line, first_mark - 1);
  request.OverrideFileSpec = NextWord(line);
  if (!line.empty()) request.OverrideIndent = NextWord(line);
  // What follows "/O" is not used.
  line.clear();
}

// Needs the file name, indentation and echo already set. With 2 columns, the echo "ABC X.BAS 2 /I"
// is cut before the slash and gets "/I" and the language suffix back.
void RequestAnalysis::RecordInlineOnly() {
  RunSettings& settings = settings_;
  std::string& echo = request_.RequestEcho;
  std::string& indent_text = state_.IndentText;
  if (settings.IndentColumns >= 1 && settings.IndentColumns <= 3) indent_text = std::to_string(settings.IndentColumns);
  if (!indent_text.empty()) {
    if (long long slash = InStr(echo, "/"); slash != 0) echo = Left(echo, slash - 1);
  } else {
    settings.IndentColumns = 1;
    echo = UpperCase(texts_.ProgramName + " " + pass_.FileSpec + " 1 ");
  }
  settings.OptionString = "/I";
  echo += "/I" + LanguageSuffix(state_.LanguageIndex);
}

// Only warns; the caller adds the slash afterwards, so the message shows the string as it was
// written.
void RequestAnalysis::WarnOptionSlash(const std::string& option_string) {
  state_.MessageTitle = "W A R N I N G";
  InfoBox box(InfoBox::Style::Warning);
  box.Start("The option string found (" + option_string + ") does not begin");
  box.Add("with a slash (/). A slash was appended prior");
  box.Add("option string found.");
  box.Add("");
  box.Add("Please correct this command to prevent this hold.");
  box.Finish("", dialogs_);
}

bool RequestAnalysis::AnalyzeFileName(std::string& name) {
  PassState& pass = pass_;
  // The first dot of the file name itself: a dotted directory does not cut it.
  long long dot = FileNameDot(name);
  if (dot != 0) {
    pass.BaseFileSpec = Left(name, dot - 1);
    pass.FileExtension = Mid(name, dot + 1);
    const std::string forbidden = "COM,EXE,OBJ";
    std::string extension = UpperCase(pass.FileExtension);
    // Each entry is three letters and a comma, hence the step of 4. The whole extension must
    // match, so "COMX" is accepted.
    for (std::size_t at = 0; at < forbidden.size(); at += 4) {
      std::string entry = forbidden.substr(at, 3);
      if (extension == entry) {
        dialogs_.Message("No *." + entry + " Files Permitted", kMessageOk,
                          "Invalid Extensions (" + forbidden + ")");
        request_.FileNameRejected = true;
        return false;
      }
    }
    request_.FileNameRejected = false;
    pass.BackupName = Trim(pass.BaseFileSpec) + ".BAK";
    return true;
  }
  pass.BackupName = Trim(name) + ".BAK";
  pass.BaseFileSpec = name;
  name = Trim(name) + ".BAS";
  pass.FileSpecCopy = name;
  request_.FileNameRejected = false;
  return true;
}

int RequestAnalysis::CheckIndentation(std::string& text) {
  if (text.starts_with("/")) return 1;
  // Halves go to the even number: 2.5 gives 2 columns and 3.5 gives 4.
  long long value = RoundHalfEven(Val(text));
  int columns = 1;
  const std::string title = "Undocument Indentatation Specification";
  if (value >= 1 && value <= 4) {
    columns = static_cast<int>(value);
  } else if (value == 0) {
    int answer = dialogs_.Message("Indentation Value is 0." + texts_.CrLf + texts_.CrLf +
                                       "Do you wish to remove all indentaion?",
                                   kMessageYesNo, title);
    if (answer == kAnswerYes) {
      columns = 0;
    } else {
      dialogs_.Message("Indentatiom set to minumum - 1 Column", kMessageOk, title);
    }
  } else {
    dialogs_.Message("Current Indentation Specified Is " + Str(value) + texts_.CrLf + texts_.CrLf +
                          "Indentatiom set to minumum - 1 Column",
                      kMessageOk, " Indentation Not Specified or Invalid ");
  }
  // The caller's text follows the corrected value, so 9 leaves both the text and the result at 1.
  text = Str(columns);
  return columns;
}

}  // namespace qor
