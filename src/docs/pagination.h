#pragma once
// Printer pages: page breaks of five kinds with their header lines, the
// page fill and overflow checks, and the last-page trailer.
#include <string_view>

#include "docs/docs_context.h"

namespace qor {

class Pagination {
 public:
  explicit Pagination(DocsContext& context) : context_(context) {}

  // `kind` is "new", "perm", "auto", "cont" or "last".
  void PageBreak(std::string_view kind);
  void CheckPageFill(int statement_class, bool is_heading_comment);
  void CheckOverflow();

 private:
  DocsContext& context_;
};

}  // namespace qor
