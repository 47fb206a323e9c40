/*
 * Formats one listing by running a whole request of the program and gathering what it produces.
 * The source is read from the directory or served from given text, and the request comes from the
 * job or the listing's own header. The listing arrives through a line sink, the diagnostics
 * through a callback and the messages through the console's transcript; sink, callback and
 * language are set before RunOneRequest does the work. Each call builds its own files, console,
 * dialogs and Program. The other functions read a recorded request and compare listings.
 */
#include "run/in_memory_format.h"

#include "common/line_sink.h"
#include "options/language_suffix.h"
#include "platform/dos_errors.h"
#include "platform/dos_files.h"
#include "platform/virtual_console.h"
#include "run/program.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {

namespace {

constexpr std::string_view kOptionsMark = "{ Last Indentation and Options Specified -";
constexpr std::string_view kDateLineStart = "'   Fomatting Date: ";
// The header stands at the top; a recorded request further down is text.
constexpr int kHeaderSearchLines = 16;

// The lines of a text, each with its line end, and the last one without.
std::vector<std::string_view> LinesWithEnds(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      end = text.size();
    } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      end += 2;
    } else {
      end += 1;
    }
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// Every line gets the line end, the last one too.
std::string JoinLines(const std::vector<std::string>& lines, LineEnd line_end) {
  const std::string_view end = line_end == LineEnd::Lf ? "\n" : "\r\n";
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += end;
  }
  return text;
}

std::string ReadProblem(int error) {
  switch (error) {
    case dos_error::kFileNotFound: return "cannot be read: no such file";
    case dos_error::kPathNotFound: return "cannot be read: no such folder";
    case dos_error::kPathFileAccess: return "cannot be read: access denied, or a folder";
    case dos_error::kBadFileName: return "cannot be read: bad file name";
    default: return "cannot be read: DOS error " + std::to_string(error);
  }
}

}  // namespace

std::optional<RecordedRequest> ReadRecordedRequest(std::string_view listing) {
  int line_number = 0;
  for (std::string_view line : LinesWithEnds(listing)) {
    if (++line_number > kHeaderSearchLines) break;
    const std::size_t mark = line.find(kOptionsMark);
    // The mark counts only in a line that starts as a comment, so the same words inside a
    // statement are passed over.
    if (mark == std::string_view::npos || !line.starts_with("'")) continue;
    std::string_view rest = line.substr(mark + kOptionsMark.size());
    // Without a closing brace the rest of the line is taken, since find then gives npos.
    rest = rest.substr(0, rest.find('}'));
    RecordedRequest recorded;
    ReadLanguageIndex(rest, recorded.language_index);
    std::string_view letters = OptionLettersPart(rest);
    std::string words;
    std::size_t at = 0;
    while (at < letters.size()) {
      const std::size_t start = letters.find_first_not_of(' ', at);
      if (start == std::string_view::npos) break;
      // The last word has no space after it; min turns that npos into the end of the letters. Runs
      // of spaces shrink to one, so "  3   /D " becomes "3 /D".
      const std::size_t end = std::min(letters.find(' ', start), letters.size());
      if (!words.empty()) words += ' ';
      words += letters.substr(start, end - start);
      at = end;
    }
    // A header with no options in it ends the search; later lines are not tried.
    if (words.empty()) return std::nullopt;
    recorded.request = words;
    return recorded;
  }
  return std::nullopt;
}

bool SameListing(std::string_view source, std::string_view listing) {
  const std::vector<std::string_view> a = LinesWithEnds(source);
  const std::vector<std::string_view> b = LinesWithEnds(listing);
  // The lines carry their line ends, so a changed line end counts as a difference as well as a
  // changed text.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (!(a[i].starts_with(kDateLineStart) && b[i].starts_with(kDateLineStart))) return false;
    // The same line ends: only the date and time may differ.
    if (a[i].size() != b[i].size() || a[i].back() != b[i].back()) return false;
  }
  return true;
}

InMemoryResult FormatInMemory(const InMemoryJob& job) {
  InMemoryResult result;
  DosFiles files(job.directory, job.help_directory);
  if (job.source_text) {
    result.source = *job.source_text;
    // Served under the name the request analysis will open: a name
    // without a dot is a ".BAS" file.
    const bool dotted = job.file_name.find('.') != std::string::npos;
    files.ServeInput(dotted ? job.file_name : job.file_name + ".BAS", *job.source_text);
  } else if (int error = files.ReadAll(job.file_name, result.source); error != 0) {
    result.problem = ReadProblem(error);
    return result;
  }

  std::string request = job.request;
  int language_index = 0;
  // The header is consulted only when the job names no request. A request given by the job
  // therefore runs with language index 0, even if the listing records another.
  if (request.empty()) {
    if (std::optional<RecordedRequest> recorded = ReadRecordedRequest(result.source)) {
      request = recorded->request;
      language_index = recorded->language_index;
    } else {
      request = "1";
    }
  }

  VirtualConsole console;
  // The screen of a listing formatted in memory is shown to no one.
  console.SetScreenWatched(false);
  if (job.date_time) {
    console.SetDateTimeTexts(job.date_time->first, job.date_time->second);
  } else {
    console.UseRealDateTime(true);
  }
  ToolkitDialogs dialogs(console);
  Program program(console, files, dialogs, "");
  MemoryLineSink sink;
  program.KeepListingInMemory(sink);
  if (job.style) {
    const int style = *job.style;
    // The style is captured by value and set by the hook on the settings of the request.
    program.SetRequestStartHook(
        [style](RunSettings& settings) { settings.IndentStyle = static_cast<IndentStyleCode>(style); });
  }
  // The callback writes into result, which is declared before the program and so outlives it.
  program.ReportDiagnostics([&result](const std::string&, const Diagnostic& d) { result.diagnostics.push_back(d); });
  program.SetLanguage(language_index);

  // The request line is put together as a user would type it, for example "A.BAS 3 /D".
  const bool complete = program.RunOneRequest(job.file_name + " " + request);
  for (const DialogRecord& record : console.Transcript()) {
    if (record.kind != DialogRecord::Kind::Bell) result.messages.push_back(DialogLine(record));
  }
  if (!complete) {
    // The last message shown is taken as the reason. Diagnostics and messages gathered so far stay
    // in the result, while the listing stays empty.
    result.problem = result.messages.empty() ? "not formatted" : "not formatted: " + result.messages.back();
    return result;
  }
  result.formatted = true;
  result.listing = JoinLines(sink.Lines(), program.ListingLineEnd());
  result.listing_lines = sink.Lines().size();
  return result;
}

}  // namespace qor
