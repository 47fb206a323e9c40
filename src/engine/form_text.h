#pragma once
// The description at the top of a Visual Basic form saved as text: nested
// "BEGIN type name" ... "END" blocks of controls and their properties. The
// classifier indents them as blocks and leaves form mode at the first real
// statement of the event code; this class knows how long a control block of
// each type usually is, and keeps such a block on one page under /D.
//
// Calling contract: `LookupControlSize` for every BEGIN statement, with or
// without /D; `FitControlBlockOnPage` under /D for every BEGIN and WHILE
// statement, before its block label (a WHILE uses the size of the last
// BEGIN). Page breaks go through the engine's seams.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/engine_seams.h"
#include "engine/engine_state.h"

namespace qor {

// The four characters after the first "BEGIN " of a statement, upper case
// (fewer when the statement ends sooner; "" without a "BEGIN ").
std::string ControlTypeCell(std::string_view statement);

// The lines a control block of this type is expected to take, from the
// control tables and the container types; nothing for a type not known.
std::optional<int> ExpectedControlLines(std::string_view type_cell);

class FormText {
 public:
  struct Services {
    Dialogs& dialogs;
    HelpService& help;
    EngineSeams& seams;
    // Draws the echo screen again after a box covered it.
    std::function<void()> redraw_echo_screen;
  };

  FormText(EngineState& state, const RunSettings& settings, RequestFlags& flags, PassState& pass,
           ListingWriter& writer, Services services);

  // Sets `ControlLineCount` from the BEGIN statement's control type. A type
  // not in the tables is reported to the user and counts as size 0.
  void LookupControlSize(const std::string& statement);
  // The blank line before a BEGIN, and a new page for a BEGIN or WHILE
  // whose block would cross the end of the page.
  void FitControlBlockOnPage(StatementClassCode statement_class);

 private:
  void ReportUnprocessedControl(const std::string& type_cell);
  bool PreviousLineIsPageBreak() const;

  EngineState& state_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  PassState& pass_;
  ListingWriter& writer_;
  Services services_;
};

}  // namespace qor
