#pragma once
// The lines a page break writes: the break line of each kind in its long
// and short form, the page header line and the last-page trailer. All of
// them are comments of the listing; every one but the permanent break is
// dropped by the next pass and made again where it still belongs.
#include <optional>
#include <string>
#include <string_view>

#include "common/run_state.h"
#include "engine/page_kind.h"

namespace qor {

// The line holding the form feed. Long form: `PageBreakLine` for a new
// page, "'#" + banner for a permanent one, `PageBreakMarker` for an
// automatic one and the marker with "+" for a continued one. Short form:
// "'#" + form feed for a permanent page, "'+" + form feed + "~" for a
// continued one, "'*" + form feed + "~" for the others.
std::string BreakLine(PageKind kind, bool short_form, const FixedTexts& texts);

// How the long-form break line shows on the echo screen: without its form
// feed, the banner alone for new and automatic pages.
std::string BreakLineOnScreen(PageKind kind, const FixedTexts& texts);

struct PageHeader {
  PageKind kind = PageKind::Auto;
  bool form_mode = false;        // a form-description block is open
  std::string page_number_text;  // "3"
  int section_count = 0;         // continuation pages since the numbered one
  std::string routine_kind;      // "main", "SUB" or "FUNCTION"
  std::string procedure_name;    // "" leaves the braces out
};

// "'(Automatic) PAGE 3 {SUB Draw}~", "'(Continued) PAGE 4.2~", ...
std::string PageHeaderLine(const PageHeader& header, const FixedTexts& texts);

// The two lines after the last page: "'(Last Page)~" and "'*" + banner + "~".
std::string LastPageLine(const FixedTexts& texts);
std::string LastBannerLine(const FixedTexts& texts);

}  // namespace qor
