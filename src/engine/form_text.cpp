#include "engine/form_text.h"

#include "common/basic_text.h"
#include "engine/statement_class.h"

namespace qor {

namespace {

// The control types and their usual block lengths, one four-character cell
// per type; a type's length stands in the cell at the same position.
constexpr std::string_view ControlTypeTable = "OptiPictListChecCombTextCommFileDrivDir LabeHScrVScrTimeDirl";
constexpr std::string_view ControlLineTable = "001900190016002000170020001800210015001500190020002000060015";
constexpr std::size_t kCellWidth = 4;

// The line control has a table of its own.
constexpr std::string_view LineTypeTable = "Line";
constexpr std::string_view LineLineTable = "0008";

struct ContainerSize {
  std::string_view type_cell;
  int lines;
};
constexpr ContainerSize kContainerSizes[] = {{"FRAM", 17}, {"MENU", 10}, {"CUST", 51}, {"FORM", 19}};

std::optional<int> LookUpCell(std::string_view type_cell, std::string_view types, std::string_view lines) {
  for (std::size_t at = 0; at + kCellWidth <= types.size(); at += kCellWidth) {
    if (UpperCase(types.substr(at, kCellWidth)) == type_cell) return std::stoi(std::string(lines.substr(at, kCellWidth)));
  }
  return std::nullopt;
}

}  // namespace

std::string ControlTypeCell(std::string_view statement) {
  const std::string upper = UpperCase(statement);
  const std::size_t begin = upper.find("BEGIN ");
  if (begin == std::string::npos) return {};
  return upper.substr(begin + 6, kCellWidth);
}

std::optional<int> ExpectedControlLines(std::string_view type_cell) {
  if (std::optional<int> lines = LookUpCell(type_cell, ControlTypeTable, ControlLineTable)) return lines;
  if (std::optional<int> lines = LookUpCell(type_cell, LineTypeTable, LineLineTable)) return lines;
  for (const ContainerSize& container : kContainerSizes) {
    if (container.type_cell == type_cell) return container.lines;
  }
  return std::nullopt;
}

FormText::FormText(EngineState& state, const RunSettings& settings, RequestFlags& flags, PassState& pass,
                   ListingWriter& writer, Services services)
    : state_(state), settings_(settings), flags_(flags), pass_(pass), writer_(writer), services_(std::move(services)) {}

void FormText::LookupControlSize(const std::string& statement) {
  state_.ControlLineCount = 0;
  const std::string type_cell = ControlTypeCell(statement);
  if (std::optional<int> lines = ExpectedControlLines(type_cell)) {
    state_.ControlLineCount = *lines;
  } else {
    // Formatting goes on; the block is only not kept on one page.
    ReportUnprocessedControl(type_cell);
  }
  // A control that comes right after a page break asks for its page; the
  // pagination keeps the page that has just begun.
  if (PreviousLineIsPageBreak()) services_.seams.PageBreak(PageKind::New);
}

void FormText::FitControlBlockOnPage(StatementClassCode statement_class) {
  if (!settings_.DocumentOption) return;
  if (statement_class == ClassBegin && !settings_.MinimizeOption) writer_.WriteOutputLine("");
  if (statement_class != ClassBegin && statement_class != ClassWhile) return;
  if (settings_.StatementsPerPage < state_.ControlLineCount + flags_.LinesOnPage && !PreviousLineIsPageBreak()) {
    services_.seams.PageBreak(PageKind::New);
    writer_.WriteOutputLine("");
  }
}

void FormText::ReportUnprocessedControl(const std::string& type_cell) {
  services_.dialogs.Message("Unprocessed Control " + type_cell, kMessageOk, "Contact Tenvik");
  services_.help.ShowHelpScreen("vbx00000");
  if (services_.redraw_echo_screen) services_.redraw_echo_screen();
}

bool FormText::PreviousLineIsPageBreak() const { return Contains(pass_.PreviousOutputLine, "\x0C"); }

}  // namespace qor
