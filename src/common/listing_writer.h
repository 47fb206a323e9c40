#pragma once
// The one writer of listing lines. Every line of the formatted listing goes
// through `WriteOutputLine`, which in order: applies the drop filter, appends
// the line to the listing's sink (the work file, channel #2, unless another
// sink was given), counts it on the page, switches the screen to yellow for
// a documentation line (one that ends with "~"), and echoes it when the
// listing is echoed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_sink.h"
#include "common/run_settings.h"
#include "common/screen_colours.h"
#include "platform/console.h"
#include "platform/dos_files.h"

namespace qor {

// Takes leading blanks off a line while a drop region is on (engine); the
// result is the end of `line`. Whether the region is on is a flag the writer
// reads itself: nearly every line is written with it off, and then costs no
// call here.
class DropFilter {
 public:
  // `active`: the flag that is set while the filter changes lines.
  explicit DropFilter(const bool& active) : active_(active) {}
  virtual ~DropFilter() = default;
  bool Active() const { return active_; }
  virtual std::string_view ApplyDrop(std::string_view line) = 0;

 private:
  const bool& active_;
};

// One run of characters of an echoed line in one colour. A statement line
// is echoed in parts: code grey with its capitalised words bright
// (`highlight_words`), a trailing comment green, a block label light cyan.
struct EchoSpan {
  std::size_t length = 0;
  int foreground = colour::kGrey;
  bool highlight_words = false;
};

// How a statement line goes out: its echo colours, spans from the line's
// first character (characters past the last span keep the last colour; no
// spans: the colour already set), and whether it passes the drop filter (a
// line that keeps an indentation found in the source does not).
struct LineEcho {
  std::vector<EchoSpan> spans;
  bool bypass_drop = false;
};

// Shows a written line on the echo screen (echo subsystem).
class EchoSink {
 public:
  virtual ~EchoSink() = default;
  virtual void EchoLine(std::string_view line) = 0;
  // A line with colours of its own; a sink that knows no colours shows it
  // as a plain line.
  virtual void EchoColouredLine(std::string_view line, const std::vector<EchoSpan>& spans) {
    (void)spans;
    EchoLine(line);
  }
};

// The work file of a run: the lines go to channel #2, which the pass opens.
class WorkFileSink final : public LineSink {
 public:
  static constexpr int kWorkChannel = 2;

  explicit WorkFileSink(DosFiles& files) : files_(files) {}
  // Inline into the writer, which calls it for every line of a run.
  [[gnu::always_inline]] int WriteLine(std::string_view line) override {
    ++count_;
    if (watcher_ != nullptr) watcher_->LineWritten(line);
    return files_.WriteLine(kWorkChannel, line);
  }
  void Restart() override {
    count_ = 0;
    if (watcher_ != nullptr) watcher_->Restarted();
  }
  std::size_t LineCount() const override { return count_; }
  // `watcher` sees the lines from now on (nullptr: none).
  void SetWatcher(LineWatcher* watcher) { watcher_ = watcher; }

 private:
  DosFiles& files_;
  std::size_t count_ = 0;
  LineWatcher* watcher_ = nullptr;
};

class ListingWriter {
 public:
  static constexpr int kWorkChannel = WorkFileSink::kWorkChannel;

  ListingWriter(DosFiles& files, Console& console, const RunSettings& settings, RequestFlags& flags)
      : work_file_(files), console_(console), settings_(settings), flags_(flags) {}

  void SetDropFilter(DropFilter* filter) { drop_ = filter; }
  void SetEchoSink(EchoSink* echo) { echo_ = echo; }
  // Sends the listing to `sink` instead of the work file (nullptr: the work
  // file again).
  void SetLineSink(LineSink* sink) { sink_ = sink != nullptr ? sink : &work_file_; }
  bool WritesWorkFile() const { return sink_ == &work_file_; }
  // `watcher` sees every line written to the work file (nullptr: none).
  void WatchWorkFile(LineWatcher* watcher) { work_file_.SetWatcher(watcher); }
  // A new listing begins: the sink starts again and a failed write of the
  // listing before is forgotten.
  void RestartListing() {
    sink_->Restart();
    write_error_ = 0;
  }
  // TRUE when written lines are shown on the screen: display mode A on a
  // screen someone watches. Otherwise the echo colours need not be worked out.
  bool EchoesListing() const { return settings_.EchoAllText != 0 && console_.ScreenWatched(); }
  // Lines of the listing so far.
  std::size_t LineCount() const { return sink_->LineCount(); }

  void WriteOutputLine(std::string_view line);
  // The same for a statement line with its echo colours.
  void WriteOutputLine(std::string_view line, const LineEcho& echo);
  // A line written straight to the work file, without the filter, the count
  // or the echo: the notes above a statement whose comment moves, the removal
  // border, page-break lines and page headers, which keep their own count.
  void WriteDirect(std::string_view line);

  // The first failed write of this pass (a DOS error number), 0 when none;
  // a listing with a failed write is never committed.
  int WriteError() const { return write_error_; }

 private:
  void Append(std::string_view line) {
    // The work file, the sink of every run, is called without the virtual
    // call.
    const int error = sink_ == &work_file_ ? work_file_.WriteLine(line) : sink_->WriteLine(line);
    if (error != 0 && write_error_ == 0) write_error_ = error;
  }
  // Writes `text`, the written form of `line`, and shows it on the echo
  // screen.
  void WriteAndEcho(std::string_view line, std::string_view text, const LineEcho& echo);
  void Echo(std::string_view line, std::string_view text, const LineEcho& echo);

  WorkFileSink work_file_;
  LineSink* sink_ = &work_file_;
  Console& console_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  DropFilter* drop_ = nullptr;
  EchoSink* echo_ = nullptr;
  int write_error_ = 0;
};

}  // namespace qor
