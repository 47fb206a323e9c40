#pragma once
// The settings of one request. `ResetForRequest` (InitialiseRequest) resets
// every field at the top of each request except the ones marked "kept".
#include <string>

#include "common/logical.h"

namespace qor {

// The indentation styles, by their index in the style list "PSHBF" of the
// main form.
enum class IndentStyleCode : int {
  StyleTenvik = 0,
  StyleClassic = 1,
  StyleVarnholt = 2,  // laid out as Tenvik
  StyleBrief = 3,     // laid out as Tenvik
  StyleAsFound = 4,
};
using enum IndentStyleCode;

struct RunSettings {
  bool DocumentOption = false;         // D
  bool UndocumentOption = false;       // U
  bool InlineOption = false;           // I, "/I", an embedded request
  bool LowercaseOption = false;        // L
  bool MinimizeOption = false;         // M
  bool EchoAllText = true;             // display mode A
  bool EchoRoutinesOnly = false;       // display mode R
  bool RemoveNotesOption = false;      // *
  bool ColonOption = false;            // :   (kept; rewritten by every option string)
  bool OpenBraceOption = false;        // {
  bool CloseBraceOption = false;       // }
  bool IncludeListingOption = false;   // $   (kept; set by the form)
  bool StripPageBreaks = true;         // Z
  bool PaginationOn = false;           // 6 7 8 9 1 2
  int PageLength = 0;                  // kept
  int StatementsPerPage = 0;           // kept
  int PageOverflowLimit = 0;           // kept
  int IndentColumns = 1;               // kept
  IndentStyleCode IndentStyle = StyleTenvik;
  std::string OptionString;            // kept; upper case, begins with "/"
};

// Flags of one request that other subsystems own; reset with the settings.
struct RequestFlags {
  bool ShowHelpAtEnd = false;
  bool LowercaseApplied = false;
  bool FirstDisplayPending = true;
  bool InIncludeFile = false;
  bool ProcessingNoticeShown = false;
  int ProcessingNoticeCount = 0;
  bool DropMode = false;
  double LinesRead = 0;  // shown every 100 lines while the listing is not echoed
  int PageSectionCount = 0;
  int LinesOnPage = 0;
  // The progress banner of a pass without echo is shown once per request.
  bool ProgressBannerShown = false;
};

// InitialiseRequest: the per-request reset.
void ResetForRequest(RunSettings& settings, RequestFlags& flags);

}  // namespace qor
