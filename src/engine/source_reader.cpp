#include "engine/source_reader.h"

#include <utility>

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

// The first character after the blanks and tabs that indent a line, or 0
// for a line of nothing else.
char FirstCharacter(std::string_view line) {
  for (std::size_t at = BlanksEnd(line, 0); at < line.size(); ++at) {
    if (line[at] != ' ' && line[at] != '\t') return line[at];
  }
  return 0;
}

bool UpperIs(char c, char upper) { return c == upper || c == upper - 'A' + 'a'; }

// The line begins with "REM " in any case at `at`.
bool RemAt(std::string_view line, std::size_t at) {
  return line.size() - at >= 4 && UpperIs(line[at], 'R') && UpperIs(line[at + 1], 'E') &&
         UpperIs(line[at + 2], 'M') && line[at + 3] == ' ';
}
}  // namespace

bool SourceReader::MayBeMarked(char first) const { return first == mark_ || first == '\'' || mark_ == '\0'; }

bool SourceReader::AfterMark(std::string_view bare, std::string_view rest) const {
  const std::string_view mark = texts_.CommentMark;
  // Most lines are code: one byte tells.
  if (bare.empty() || mark.empty() || bare.front() != mark.front()) return false;
  return bare.starts_with(mark) && bare.substr(mark.size()).starts_with(rest);
}

[[gnu::always_inline]] inline void SourceReader::PrepareStatement() {
  std::string& statement = pass_.StatementText;
  // The leading blanks go, then the tabs after them. Blanks and tabs at the
  // end go with the blanks: they would only be asked about and then trimmed
  // by the scanner.
  std::size_t start = BlanksEnd(statement, 0);
  pass_.SourceOpensWithRem = RemAt(statement, start);
  std::size_t end = statement.size();
  while (end > start && (statement[end - 1] == ' ' || statement[end - 1] == '\t')) --end;
  // Whatever follows the tabs ends before `end`: it is neither blank nor tab.
  while (start < end && statement[start] == '\t') ++start;
  if (end < statement.size()) statement.resize(end);
  if (start > 0) statement.erase(0, start);
  // A page break of an earlier run is made again where it belongs; a form
  // feed in a line of code stays with its code. (A plain line can be a page
  // break only when it begins with a form feed.)
  if (settings_.StripPageBreaks && (!plain_line_ || first_character_ == '\x0C') &&
      statement.find('\x0C') != std::string::npos &&
      IsPageBreakOnly(statement, texts_.CommentMark)) {
    statement.clear();
  }
  if (!engine_.FormMode && statement.find('\t') != std::string::npos) seams_.CheckTabs(statement);
}

bool SourceReader::IsOwnLine(std::string_view statement) const {
  // Most statements are code: their first character tells.
  if (!MayBeMarked(FirstCharacter(statement))) return false;
  const std::string_view text = AfterIndentation(statement);
  if (text.empty() || (text.front() != '\'' && !text.starts_with(texts_.CommentMark))) return false;
  if (text.starts_with("'+@") || AfterMark(text, "\x0C") || text.starts_with("'Page")) return true;
  const std::size_t last = statement.find_last_not_of(' ');
  return text.starts_with(texts_.CommentMark) && last != std::string_view::npos && statement[last] == '~';
}

[[gnu::always_inline]] inline void SourceReader::TakeLine() {
  std::string& line = pass_.StatementText;
  for (;;) {
    // The end of the source was just asked about and not reached: no need
    // to ask again.
    if (!std::exchange(more_lines_known_, false) && source_.AtEnd()) {
      line.clear();
      plain_line_ = true;
      first_character_ = 0;
      at_end_ = true;
      return;
    }
    if (int error = source_.ReadLine(line, more_lines_known_); error != 0) {
      // A failed read is not the end of the source.
      read_error_ = error;
      more_lines_known_ = false;
      line.clear();
      plain_line_ = true;
      first_character_ = 0;
      at_end_ = true;
      return;
    }
    if (settings_.IndentStyle == StyleAsFound) engine_.LeadingSpaces = LeadingBlankCount(line);
    flags_.LinesRead += 1;
    if (--lines_to_progress_ <= 0) {
      lines_to_progress_ = LinesToProgress(flags_.LinesRead);
      seams_.ReadingProgress();
    }
    // A line of code or a blank line: none of the filters concerns it,
    // since every line they look for begins with the comment mark.
    first_character_ = FirstCharacter(line);
    plain_line_ = !MayBeMarked(first_character_);
    if (!plain_line_) {
      if (FilterMarkedLine()) return;
      continue;
    }
    if (pass_.StatementCounter == kFirstStatement && BeginsLikeExecutable(line)) {
      seams_.BinaryFirstLine();
      pass_.AbortPass = true;
      return;
    }
    if (!line.empty() && line.front() == '\t') StripLeadingTabs(line);
    return;
  }
}

bool SourceReader::FilterMarkedLine() {
  const FixedTexts& t = texts_;
  std::string& line = pass_.StatementText;
  if (AfterMark(AfterIndentation(line), "|")) line.clear();
  if (AfterMark(AfterIndentation(line), "\\")) seams_.ToggleDropMode();
  if (settings_.RemoveNotesOption && AfterMark(AfterIndentation(line), "*NOTE")) line.clear();
  if (pass_.StatementCounter == kFirstStatement && BeginsLikeExecutable(line)) {
    seams_.BinaryFirstLine();
    pass_.AbortPass = true;
    return true;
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
  // A page-break marker stands for a break already made: the next line is
  // taken instead.
  return line != t.PageBreakMarker;
}

// TakeLine and PrepareStatement run once a line; inlined into the one
// caller, they cost no call of their own.
SourceReader::Taken SourceReader::NextStatement() {
  for (;;) {
    TakeLine();
    if (read_error_ != 0) return Taken::ReadError;
    if (pass_.AbortPass) return Taken::Binary;
    pass_.StatementCounter += 1;
    const bool first = pass_.StatementCounter == kFirstStatement + 1;
    if (first || pass_.PreviousStatementContinued) seams_.LineTaken(first);
    PrepareStatement();
    // Preparing keeps the first character after the indentation (the tab
    // prompt turns only tabs that follow text into blanks).
    // One of the program's own lines: the next line is taken instead.
    if (plain_line_ || !IsOwnLine(pass_.StatementText)) break;
  }
  if (plain_line_) return Taken::Statement;
  if (AfterMark(SkipLeadingBlanks(pass_.StatementText), "-@")) {
    seams_.PageBreak(PageKind::New);
    pass_.StatementText.clear();
  }
  return Taken::Statement;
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
