#include "engine/source_reader.h"

#include "common/basic_text.h"
#include "engine/binary_detection.h"
#include "engine/statement_scanner.h"

namespace qor {

namespace {
constexpr double kFirstStatement = -32768;

// A line that holds nothing but form feeds and blanks, or a comment.
bool IsPageBreakOnly(std::string_view text, std::string_view comment_mark) {
  const std::size_t first = text.find_first_not_of(" \t\x0C");
  return first == std::string_view::npos || text.substr(first).starts_with(comment_mark);
}
}  // namespace

bool SourceReader::AfterMark(std::string_view bare, std::string_view rest) const {
  const std::string_view mark = texts_.CommentMark;
  // Most lines are code: one byte tells.
  if (bare.empty() || mark.empty() || bare.front() != mark.front()) return false;
  return bare.starts_with(mark) && bare.substr(mark.size()).starts_with(rest);
}

SourceReader::Taken SourceReader::NextStatement() {
  for (;;) {
    pass_.SkipOwnLine = false;
    TakeLine();
    if (read_error_ != 0) return Taken::ReadError;
    if (pass_.AbortPass) return Taken::Binary;
    pass_.StatementCounter += 1;
    seams_.LineTaken(pass_.StatementCounter == kFirstStatement + 1);
    PrepareStatement();
    if (!IsOwnLine(pass_.StatementText)) break;
    pass_.SkipOwnLine = true;
  }
  if (AfterMark(SkipLeadingBlanks(pass_.StatementText), "-@")) {
    seams_.PageBreak(PageKind::New);
    pass_.StatementText.clear();
  }
  return Taken::Statement;
}

void SourceReader::PrepareStatement() {
  // Blanks and tabs at the end go with the blanks: they would only be asked
  // about and then trimmed by the scanner.
  pass_.StatementText.assign(WithoutTrailingBlanksAndTabs(SkipLeadingBlanks(pass_.SourceLine)));
  StripLeadingTabs(pass_.StatementText);
  // A page break of an earlier run is made again where it belongs; a form
  // feed in a line of code stays with its code.
  if (settings_.StripPageBreaks && pass_.StatementText.find('\x0C') != std::string::npos &&
      IsPageBreakOnly(pass_.StatementText, texts_.CommentMark)) {
    pass_.StatementText.clear();
  }
  if (!engine_.FormMode) seams_.CheckTabs(pass_.StatementText);
}

bool SourceReader::IsOwnLine(std::string_view statement) const {
  const std::string_view text = AfterIndentation(statement);
  if (text.empty() || (text.front() != '\'' && !text.starts_with(texts_.CommentMark))) return false;
  if (text.starts_with("'+@") || AfterMark(text, "\x0C") || text.starts_with("'Page")) return true;
  const std::size_t last = statement.find_last_not_of(' ');
  return text.starts_with(texts_.CommentMark) && last != std::string_view::npos && statement[last] == '~';
}

void SourceReader::TakeLine() {
  const FixedTexts& t = texts_;
  std::string& line = pass_.SourceLine;
  for (;;) {
    if (source_.AtEnd()) {
      line.clear();
      at_end_ = true;
      return;
    }
    if (int error = source_.ReadLine(line); error != 0) {
      // A failed read is not the end of the source.
      read_error_ = error;
      line.clear();
      at_end_ = true;
      return;
    }
    if (settings_.IndentStyle == StyleAsFound) engine_.LeadingSpaces = LeadingBlankCount(line);
    flags_.LinesRead += 1;
    seams_.LineRead();
    if (AfterMark(AfterIndentation(line), "|")) line.clear();
    if (AfterMark(AfterIndentation(line), "\\")) seams_.ToggleDropMode();
    if (settings_.RemoveNotesOption && AfterMark(AfterIndentation(line), "*NOTE")) line.clear();
    if (pass_.StatementCounter == kFirstStatement && BeginsLikeExecutable(line)) {
      seams_.BinaryFirstLine();
      pass_.AbortPass = true;
      return;
    }
    StripLeadingTabs(line);
    if (engine_.FormMode && AfterIndentation(line).starts_with(t.MarkerPrefixes[0])) {
      engine_.FormMode = false;
      pass_.PageNumber = 0;
      seams_.PageBreak(PageKind::New);
    }
    if (settings_.ColonOption) seams_.ConfirmColonComment(line);

    const std::string_view bare = AfterIndentation(line);
    if (line == t.PageBreakLine && pass_.PreviousOutputLine == t.PageBreakLine) {
      line = t.PageBreakMarker;
    } else if (AfterMark(bare, "#")) {
      line = t.CommentMark + "#" + "\x0C";
      seams_.PageBreak(PageKind::Perm);
      line = t.PageBreakMarker;
    } else if (bare == t.PageBreakLine) {
      if (settings_.StripPageBreaks) {
        line.clear();
      } else {
        seams_.PageBreak(PageKind::New);
        line = t.PageBreakMarker;
      }
    }
    if (AfterIndentation(line) == t.PageBreakLineAlt) {
      seams_.PageBreak(PageKind::New);
      line = t.PageBreakMarker;
    }
    seams_.CollectGapComment(line);
    if (line != t.PageBreakMarker) return;
  }
}

std::optional<std::string> EmbeddedRequestOptions(std::string_view line, std::string_view program_name) {
  if (!Contains(line, program_name) || !Contains(line, "/")) return std::nullopt;
  const long long slash = InStr(line, "/");
  const std::string digit = slash > 2 ? Mid(line, slash - 2, 1) : "";
  if (digit != "1" && digit != "2" && digit != "3" && digit != "4") return std::nullopt;
  const std::string rest = Mid(line, slash + 1);
  long long end = InStr(rest, " ");
  if (end == 0) end = InStr(rest, "-");
  if (end == 0) end = InStr(rest, ":");
  // A recorded request with nothing after its options: they run to the end
  // of the line.
  if (end == 0) end = static_cast<long long>(rest.size()) + 1;
  return Left(rest, end - 1);
}

}  // namespace qor
