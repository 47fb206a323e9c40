#pragma once
// The kinds of page break: a page the source asks for (new), a permanent
// break the user wrote, an automatic break when a page is full, a continued
// page inside a long procedure, and the end of the listing (last).
#include <string_view>

namespace qor {

enum class PageKind { New, Perm, Auto, Cont, Last };

// A short name for logs and test output: "new", "perm", "auto", ...
constexpr std::string_view PageKindName(PageKind kind) {
  switch (kind) {
    case PageKind::New:
      return "new";
    case PageKind::Perm:
      return "perm";
    case PageKind::Auto:
      return "auto";
    case PageKind::Cont:
      return "cont";
    case PageKind::Last:
      return "last";
  }
  return "";
}

}  // namespace qor
