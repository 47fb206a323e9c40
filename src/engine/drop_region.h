#pragma once
// Drop regions: a source may mark lines that are to stand further left than
// their computed indentation. A comment line that begins with the drop
// marker "'\" switches drop mode on, the next one switches it off. While it
// is on, every line written through the listing writer loses the leading
// blanks, less one, that the line written before the region had.
//
// Calling contract: the pass calls `Toggle` for every physical line that
// begins with the marker, before the line itself is processed (so the line
// that opens a region is already written in drop mode, the one that closes
// it is not); the listing writer calls `ApplyDrop` for every line it writes;
// a procedure header and the start of a request switch drop mode off by
// clearing `DropMode`, which also ends `DropColumns`.
#include <string>
#include <string_view>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "engine/statement_scanner.h"

namespace qor {

// The filter itself. With drop mode on and `drop_columns` of 2 or more, a
// line that begins with `drop_columns` - 1 blanks loses them; with 0 or 1,
// a line that begins with a blank loses that one. Any other line, and every
// line while drop mode is off, is written unchanged.
inline std::string_view DropLeadingBlanks(std::string_view line, bool drop_mode, int drop_columns) {
  // Every line written passes here, nearly always with drop mode off.
  if (!drop_mode) return line;
  const std::size_t drop = drop_columns >= 2 ? static_cast<std::size_t>(drop_columns - 1) : 1;
  if (LeadingBlankCount(line) < static_cast<int>(drop)) return line;
  return line.substr(drop);
}

class DropRegion : public DropFilter {
 public:
  // `DropMode` lives with the request's flags, where the request reset and
  // the procedure headers clear it.
  explicit DropRegion(RequestFlags& flags) : DropFilter(flags.DropMode), flags_(flags) {}

  // Turns drop mode over; on, it measures the line written last.
  void Toggle(std::string_view last_written_line);

  bool DropMode() const { return flags_.DropMode; }
  // The blanks of the line written last when the region began; 0 while drop
  // mode is off.
  int DropColumns() const { return DropMode() ? drop_columns_ : 0; }

  std::string_view ApplyDrop(std::string_view line) override {
    return DropLeadingBlanks(line, DropMode(), DropColumns());
  }

 private:
  RequestFlags& flags_;
  int drop_columns_ = 0;
};

}  // namespace qor
