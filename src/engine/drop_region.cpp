#include "engine/drop_region.h"

namespace qor {

std::string_view DropLeadingBlanks(std::string_view line, bool drop_mode, int drop_columns) {
  if (!drop_mode) return line;
  const std::size_t drop = drop_columns >= 2 ? static_cast<std::size_t>(drop_columns - 1) : 1;
  if (LeadingBlankCount(line) < static_cast<int>(drop)) return line;
  return line.substr(drop);
}

void DropRegion::Toggle(std::string_view last_written_line) {
  flags_.DropMode = !flags_.DropMode;
  drop_columns_ = DropMode() ? LeadingBlankCount(last_written_line) : 0;
}

std::string_view DropRegion::ApplyDrop(std::string_view line) {
  return DropLeadingBlanks(line, DropMode(), DropColumns());
}

}  // namespace qor
