#include "common/run_settings.h"

namespace qor {

void ResetForRequest(RunSettings& settings, RequestFlags& flags) {
  // Kept from the request before: ColonOption, IncludeListingOption,
  // PageLength, StatementsPerPage, PageOverflowLimit, IndentColumns and
  // OptionString.
  settings.DocumentOption = kFalse;
  settings.UndocumentOption = kFalse;
  settings.InlineOption = 0;
  settings.LowercaseOption = kFalse;
  settings.MinimizeOption = kFalse;
  settings.EchoAllText = kTrue;
  settings.EchoRoutinesOnly = kFalse;
  settings.RemoveNotesOption = kFalse;
  settings.OpenBraceOption = kFalse;
  settings.CloseBraceOption = kFalse;
  settings.StripPageBreaks = kTrue;
  settings.PaginationOn = 0;
  settings.IndentStyle = 0;
  flags = RequestFlags{};
}

}  // namespace qor
