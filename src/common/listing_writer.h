#pragma once
// The one writer of listing lines. Every line of the formatted listing goes
// through `WriteOutputLine`, which in order: applies the drop filter, appends
// the line to the work file (channel #2), counts it on the page, switches the
// screen to yellow for a documentation line (one that ends with "~"), and
// echoes it when the listing is echoed.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/run_settings.h"
#include "platform/console.h"
#include "platform/dos_files.h"

namespace qor {

// Takes leading blanks off a line while a drop region is on (engine).
class DropFilter {
 public:
  virtual ~DropFilter() = default;
  virtual std::string ApplyDrop(std::string_view line) = 0;
};

// Shows a written line on the echo screen (echo subsystem).
class EchoSink {
 public:
  virtual ~EchoSink() = default;
  virtual void EchoLine(std::string_view line) = 0;
};

class ListingWriter {
 public:
  static constexpr int kWorkChannel = 2;

  ListingWriter(DosFiles& files, Console& console, const RunSettings& settings, RequestFlags& flags)
      : files_(files), console_(console), settings_(settings), flags_(flags) {}

  void SetDropFilter(DropFilter* filter) { drop_ = filter; }
  void SetEchoSink(EchoSink* echo) { echo_ = echo; }

  void WriteOutputLine(std::string_view line);
  // A line written straight to the work file, without the filter, the count
  // or the echo (the few lines whose Parts say so).
  void WriteDirect(std::string_view line);

  // The first failed write of this pass (a DOS error number), 0 when none;
  // a listing with a failed write is never committed.
  int WriteError() const { return write_error_; }
  void ClearWriteError() { write_error_ = 0; }
  // The last line written, as it went to the file.
  const std::string& LastLine() const { return last_line_; }

 private:
  void Append(std::string_view line);

  DosFiles& files_;
  Console& console_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  DropFilter* drop_ = nullptr;
  EchoSink* echo_ = nullptr;
  int write_error_ = 0;
  std::string last_line_;
};

}  // namespace qor
