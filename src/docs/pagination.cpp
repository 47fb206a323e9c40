#include "docs/pagination.h"

namespace qor {

void Pagination::PageBreak(std::string_view) {}
void Pagination::CheckPageFill(int, bool) {}
void Pagination::CheckOverflow() {}

}  // namespace qor
