#pragma once
// Where the listing writer puts the lines of a listing: the work file in a
// run, a buffer in memory when a listing is only to be looked at (checks,
// diffs, a filter run) or in tests and benchmarks.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class LineSink {
 public:
  virtual ~LineSink() = default;
  // Appends one line; returns a DOS error number, 0 when it was taken.
  virtual int WriteLine(std::string_view line) = 0;
  // The listing starts again from nothing (a new pass, or a pass that
  // restarts its output); what was written before no longer counts.
  virtual void Restart() = 0;
  // Lines taken since the last restart.
  virtual std::size_t LineCount() const = 0;
};

// Sees every line a sink takes, in order, and its restarts.
class LineWatcher {
 public:
  virtual ~LineWatcher() = default;
  virtual void LineWritten(std::string_view line) = 0;
  virtual void Restarted() = 0;
};

// Keeps the listing in memory.
class MemoryLineSink : public LineSink {
 public:
  int WriteLine(std::string_view line) override {
    lines_.emplace_back(line);
    return 0;
  }
  void Restart() override { lines_.clear(); }
  std::size_t LineCount() const override { return lines_.size(); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace qor
