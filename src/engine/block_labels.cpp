#include "engine/block_labels.h"

#include "engine/statement_class.h"

namespace qor {

namespace {

constexpr std::size_t kCellWidth = 3;
constexpr int kLargestLabel = 999;

// The number of a cell: its digits before the "#" fill.
std::string CellNumber(std::string_view cell) { return std::string(cell.substr(0, cell.find('#'))); }

}  // namespace

std::string BlockLabelText(int kind, std::string_view number) {
  static constexpr std::string_view kOpen = "?{?<?(?[";
  static constexpr std::string_view kClose = "?}?>?)?]";
  const std::size_t at = static_cast<std::size_t>(kind);
  std::string label = " '";
  label += kOpen[at];
  label += number;
  label += kClose[at];
  return label;
}

std::string BlockLabels::Open(int kind) {
  int& counter = counters_[static_cast<std::size_t>(kind)];
  counter = counter >= kLargestLabel ? 1 : counter + 1;
  std::string cell = std::to_string(counter);
  cell.resize(kCellWidth, '#');
  stacks_[static_cast<std::size_t>(kind)] += cell;
  return CellNumber(cell);
}

std::string BlockLabels::Close(int kind) {
  std::string& stack = stacks_[static_cast<std::size_t>(kind)];
  std::string number = Top(kind);
  // The bottom cell stays: it only shows when closers outnumber openers.
  if (stack.size() > kCellWidth) stack.resize(stack.size() - kCellWidth);
  return number;
}

std::string BlockLabels::Top(int kind) const {
  const std::string& stack = stacks_[static_cast<std::size_t>(kind)];
  if (stack.size() < kCellWidth) return {};
  return CellNumber(std::string_view(stack).substr(stack.size() - kCellWidth));
}

void BlockLabels::EmptyStacks() {
  for (std::size_t kind = 1; kind <= 8; ++kind) stacks_[kind].clear();
}

std::string BlockLabels::Apply(const Statement& statement) {
  std::string labels;
  bool shows_do_label = false;
  auto show = [&](int kind, const std::string& number) {
    if (statement.split) return;
    labels += BlockLabelText(kind, number);
    shows_do_label = shows_do_label || kind == LabelKindDo;
  };
  // SELECT blocks written on one line with their CASEs are not numbered.
  const bool numbers_select = !statement.holds_colon;
  switch (statement.statement_class) {
    case ClassDo: show(LabelKindDo, Open(LabelKindDo)); break;
    case ClassLoop: show(LabelKindDo, Close(LabelKindDo)); break;
    case ClassBegin:
    case ClassWhile: show(LabelKindWhile, Open(LabelKindWhile)); break;
    case ClassEndBegin:
    case ClassWend: show(LabelKindWhile, Close(LabelKindWhile)); break;
    case ClassBlockIf: show(LabelKindIf, Open(LabelKindIf)); break;
    case ClassEndIf: show(LabelKindIf, Close(LabelKindIf)); break;
    case ClassElse:
    case ClassElseIf: show(LabelKindIf, Top(LabelKindIf)); break;
    case ClassSelect:
      if (numbers_select) show(LabelKindSelect, Open(LabelKindSelect));
      break;
    case ClassEndSelect:
      if (numbers_select) show(LabelKindSelect, Close(LabelKindSelect));
      break;
    case ClassCase:
    case ClassCaseElse:
      if (numbers_select) show(LabelKindSelect, Top(LabelKindSelect));
      break;
    default: break;
  }
  if (statement.shows_exit_do && !shows_do_label) {
    labels += BlockLabelText(LabelKindDo, Top(LabelKindDo));
  }
  return labels;
}

}  // namespace qor
