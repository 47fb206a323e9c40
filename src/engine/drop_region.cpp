/*
 * Flips the shared drop flag, then measures only when it turned on.
 */
#include "engine/drop_region.h"

namespace qor {

void DropRegion::Toggle(std::string_view last_written_line) {
  flags_.DropMode = !flags_.DropMode;
  drop_columns_ = DropMode() ? LeadingBlankCount(last_written_line) : 0;
}

}  // namespace qor
