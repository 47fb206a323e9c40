#include "engine/block_labels.h"

#include "engine/statement_class.h"

namespace qor {

namespace {

constexpr std::size_t kCellWidth = 3;
constexpr int kLargestLabel = 999;

// The number of a cell: its digits before the "#" fill.
std::string CellNumber(std::string_view cell) { return std::string(cell.substr(0, cell.find('#'))); }

}  // namespace

std::string BlockLabelText(BlockLabelKind kind, std::string_view number) {
  const BlockLabelBrackets brackets = BracketsOf(kind);
  std::string label = " '";
  label += brackets.open;
  label += number;
  label += brackets.close;
  return label;
}

std::string BlockLabels::Open(BlockLabelKind kind) {
  int& counter = counters_[LabelSlot(kind)];
  counter = counter >= kLargestLabel ? 1 : counter + 1;
  std::string cell = std::to_string(counter);
  cell.resize(kCellWidth, '#');
  stacks_[LabelSlot(kind)] += cell;
  return CellNumber(cell);
}

std::string BlockLabels::Close(BlockLabelKind kind) {
  std::string& stack = stacks_[LabelSlot(kind)];
  std::string number = Top(kind);
  // The bottom cell stays: it only shows when closers outnumber openers.
  if (stack.size() > kCellWidth) stack.resize(stack.size() - kCellWidth);
  return number;
}

std::string BlockLabels::Top(BlockLabelKind kind) const {
  const std::string& stack = stacks_[LabelSlot(kind)];
  if (stack.size() < kCellWidth) return {};
  return CellNumber(std::string_view(stack).substr(stack.size() - kCellWidth));
}

void BlockLabels::EmptyStacks() {
  for (const BlockLabelBrackets& family : kBlockLabelBrackets) stacks_[LabelSlot(family.kind)].clear();
}

void BlockLabels::Reinitialise() {
  counters_ = {};
  stacks_ = {};
}

std::string BlockLabels::Apply(const Statement& statement) {
  std::string labels;
  bool shows_do_label = false;
  auto show = [&](BlockLabelKind kind, const std::string& number) {
    if (statement.split) return;
    labels += BlockLabelText(kind, number);
    shows_do_label = shows_do_label || kind == LabelKindDo;
  };
  // SELECT blocks written on one line with their CASEs are not numbered.
  const bool numbers_select = !statement.holds_colon;
  // EXIT DO shows its label below, where it is asked for.
  const std::optional<LabelledClass> labelled = LabelledClassOf(statement.statement_class);
  if (labelled && labelled->statement_class != ClassExitDo &&
      (labelled->kind != LabelKindSelect || numbers_select)) {
    const BlockLabelKind kind = labelled->kind;
    switch (labelled->role) {
      case LabelRole::Open: show(kind, Open(kind)); break;
      case LabelRole::Show: show(kind, Top(kind)); break;
      case LabelRole::Close: show(kind, Close(kind)); break;
    }
  }
  if (statement.shows_exit_do && !shows_do_label) {
    labels += BlockLabelText(LabelKindDo, Top(LabelKindDo));
  }
  return labels;
}

}  // namespace qor
