#pragma once
// The front door of the engine: takes the physical lines of a source one at
// a time and passes them through the reading filters of a pass — the lines
// an earlier run wrote are dropped or turned back into what they stood for
// (documentation lines, page breaks, drop-region marks, removed notes), tabs
// and blanks are trimmed — until a statement is left for the engine. It
// reads from any line source (the source file in a run, a vector of lines in
// tests and benchmarks); what the filters start beside the listing (page
// breaks, prompts, progress) goes through `ReadingSeams`.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/engine_state.h"
#include "engine/page_kind.h"

namespace qor {

// Where the lines of a source come from.
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual bool AtEnd() = 0;
  // The next line without its line end; a DOS error number, 0 when read.
  // `more` is set when the source already knows that another line follows
  // (AtEnd would be FALSE): most lines then cost no second call. Clear, it
  // tells nothing, and AtEnd is asked.
  virtual int ReadLine(std::string& line, bool& more) = 0;
};

// The lines of a source held in memory.
class VectorLineSource : public LineSource {
 public:
  explicit VectorLineSource(const std::vector<std::string>& lines) : lines_(lines) {}
  bool AtEnd() override { return next_ >= lines_.size(); }
  int ReadLine(std::string& line, bool& more) override {
    line = lines_[next_++];
    more = next_ < lines_.size();
    return 0;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// What the reading filters hand to the rest of the pass. Each does nothing
// here: the engine's tests read a listing without a screen or notes.
class ReadingSeams {
 public:
  virtual ~ReadingSeams() = default;
  // The first line was read and counted in `LinesRead`, or another hundred
  // (the progress display).
  virtual void ReadingProgress() {}
  // A "'\" line: drop mode goes on or off.
  virtual void ToggleDropMode() {}
  // The first line begins like an executable; the pass then ends.
  virtual void BinaryFirstLine() {}
  // A new page or a permanent break.
  virtual void PageBreak(PageKind kind) { (void)kind; }
  // The colon-comment prompt (colon option 1) and the comments held
  // between procedures; each may change the line. Only lines that begin,
  // after their indentation, with the comment mark come here: no other
  // line can be a comment.
  virtual void ConfirmColonComment(std::string& line) { (void)line; }
  // Every such line; it is collected only between procedures.
  virtual void CollectGapComment(std::string& line) { (void)line; }
  // A line was taken and is about to be prepared (`StatementText` holds
  // it as the filters left it): `first`, the first line of the pass (the
  // embedded request), or one after a statement that ended with "_"
  // (`PreviousStatementContinued`, the continuation check).
  virtual void LineTaken(bool first) { (void)first; }
  // The prepared statement, before the own-line test, when it holds a tab:
  // the tab prompt.
  virtual void CheckTabs(std::string& statement) { (void)statement; }
};

class SourceReader {
 public:
  SourceReader(const RunSettings& settings, RequestFlags& flags, PassState& pass, const FixedTexts& texts,
               EngineState& engine, const RunState& run, LineSource& source, ReadingSeams& seams)
      : settings_(settings), flags_(flags), pass_(pass), texts_(texts), engine_(engine), run_(run),
        source_(source), seams_(seams), mark_(texts.CommentMark.empty() ? '\0' : texts.CommentMark.front()),
        lines_to_progress_(LinesToProgress(flags.LinesRead)) {}

  enum class Taken {
    Statement,  // `PassState::StatementText` holds the next statement
    ReadError,  // the source could not be read further (`ReadError`)
    Binary,     // the first line is binary; `AbortPass` is set
  };
  // Takes lines until one is left to process and prepares it as the
  // statement. At the end of the source the statement is empty.
  Taken NextStatement();
  // The source has no more lines.
  bool Exhausted() {
    if (at_end_) return true;
    if (more_lines_known_) return false;
    more_lines_known_ = !source_.AtEnd();
    return !more_lines_known_;
  }
  int ReadError() const { return read_error_; }

 private:
  // One physical line through the line filters into `StatementText`.
  void TakeLine();
  // The filters for a line that begins with the comment mark; false when
  // the line turned into a page-break marker, which is passed over.
  bool FilterMarkedLine();
  // The line in `StatementText` made the statement: trimmed, leading tabs
  // removed.
  void PrepareStatement();
  // A line of the program's own that the pass passes over: documentation
  // lines and the marks of page breaks and pages of earlier runs.
  bool IsOwnLine(std::string_view statement) const;
  bool AfterMark(std::string_view bare, std::string_view rest) const;
  // The first character after a line's indentation is the comment mark's
  // or a quote: only such a line can be one the filters look for or an own
  // line.
  bool MayBeMarked(char first) const;

  const RunSettings& settings_;
  RequestFlags& flags_;
  PassState& pass_;
  const FixedTexts& texts_;
  EngineState& engine_;
  const RunState& run_;
  LineSource& source_;
  ReadingSeams& seams_;
  // Progress is shown at the first line and at every hundredth: the lines
  // still to read, after `lines_read`, until the next of them.
  static constexpr int kProgressLines = 100;
  static int LinesToProgress(double lines_read) {
    if (lines_read < 1) return 1 - static_cast<int>(lines_read);
    return kProgressLines - static_cast<int>(static_cast<long long>(lines_read) % kProgressLines);
  }

  // The first character of `CommentMark` ('\0' when it is empty: then any
  // line may be marked).
  const char mark_;
  // Lines to read before the next progress point.
  int lines_to_progress_;
  // The line last taken begins with neither the comment mark nor a quote:
  // no filter and no own-line test concerns it.
  bool plain_line_ = false;
  // The first character of that line after its indentation (0 for none).
  char first_character_ = 0;
  bool at_end_ = false;
  // Another line is known to come (the source said so with the line read
  // last, or `Exhausted` asked), and none was read since.
  bool more_lines_known_ = false;
  int read_error_ = 0;
};

// The option letters of a request recorded in a listing's first line by an
// earlier run ("... QORBASIC X.BAS 2 /D6 ..."): the text after its "/" up to
// a blank, "-" or ":" (or to the end). Nothing when the line holds no such
// request: the program's name, a "/" and an indentation digit 1 to 4 two
// characters before it.
std::optional<std::string> EmbeddedRequestOptions(std::string_view line, std::string_view program_name);

}  // namespace qor
