#include "common/run_settings.h"

#include <utility>

namespace qor {

void ResetForRequest(RunSettings& settings, RequestFlags& flags) {
  // A request starts from the defaults; these are kept from the request
  // before.
  RunSettings fresh;
  fresh.ColonOption = settings.ColonOption;
  fresh.IncludeListingOption = settings.IncludeListingOption;
  fresh.PageLength = settings.PageLength;
  fresh.StatementsPerPage = settings.StatementsPerPage;
  fresh.PageOverflowLimit = settings.PageOverflowLimit;
  fresh.IndentColumns = settings.IndentColumns;
  fresh.OptionString = std::move(settings.OptionString);
  settings = std::move(fresh);
  flags = RequestFlags{};
}

}  // namespace qor
