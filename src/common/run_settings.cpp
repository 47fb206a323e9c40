#include "common/run_settings.h"

namespace qor {

void ResetForRequest(RunSettings& settings, RequestFlags& flags) {
  // Kept from the request before: ColonOption, IncludeListingOption,
  // PageLength, StatementsPerPage, PageOverflowLimit, IndentColumns and
  // OptionString.
  settings.DocumentOption = false;
  settings.UndocumentOption = false;
  settings.InlineOption = false;
  settings.LowercaseOption = false;
  settings.MinimizeOption = false;
  settings.EchoAllText = true;
  settings.EchoRoutinesOnly = false;
  settings.RemoveNotesOption = false;
  settings.OpenBraceOption = false;
  settings.CloseBraceOption = false;
  settings.StripPageBreaks = true;
  settings.PaginationOn = false;
  settings.IndentStyle = StyleTenvik;
  flags = RequestFlags{};
}

}  // namespace qor
