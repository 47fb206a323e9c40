#include "engine/block_labels.h"

#include <charconv>

#include "engine/statement_class.h"

namespace qor {

namespace {

constexpr std::size_t kCellWidth = 3;
constexpr int kLargestLabel = 999;

}  // namespace

std::string BlockLabelText(BlockLabelKind kind, std::string_view number) {
  const BlockLabelBrackets brackets = BracketsOf(kind);
  std::string label = " '";
  label += brackets.open;
  label += number;
  label += brackets.close;
  return label;
}

namespace {

// The number of a cell: its digits before the "#" fill.
CellNumber NumberOfCell(std::string_view cell) {
  CellNumber number;
  while (number.size < cell.size() && cell[number.size] != '#') {
    number.digits[number.size] = cell[number.size];
    ++number.size;
  }
  return number;
}

}  // namespace

CellNumber BlockLabels::Open(BlockLabelKind kind) {
  int& counter = counters_[LabelSlot(kind)];
  counter = counter >= kLargestLabel ? 1 : counter + 1;
  // The counter's digits, filled out with "#" to the cell width.
  char cell[kCellWidth] = {'#', '#', '#'};
  std::to_chars(cell, cell + kCellWidth, counter);  // at most three digits
  stacks_[LabelSlot(kind)].append(cell, kCellWidth);
  return NumberOfCell(std::string_view(cell, kCellWidth));
}

CellNumber BlockLabels::Close(BlockLabelKind kind) {
  std::string& stack = stacks_[LabelSlot(kind)];
  const CellNumber number = Top(kind);
  // The bottom cell stays: it only shows when closers outnumber openers.
  if (stack.size() > kCellWidth) stack.resize(stack.size() - kCellWidth);
  return number;
}

CellNumber BlockLabels::Top(BlockLabelKind kind) const {
  const std::string& stack = stacks_[LabelSlot(kind)];
  if (stack.size() < kCellWidth) return {};
  return NumberOfCell(std::string_view(stack).substr(stack.size() - kCellWidth));
}

void BlockLabels::EmptyStacks() {
  for (const BlockLabelBrackets& family : kBlockLabelBrackets) stacks_[LabelSlot(family.kind)].clear();
}

void BlockLabels::Reinitialise() {
  counters_ = {};
  stacks_ = {};
}

StatementLabels BlockLabels::Labels(const Statement& statement) {
  // EXIT DO shows its label below, where it is asked for.
  const std::optional<LabelledClass> labelled = LabelledClassFor(statement.statement_class);
  if (!labelled && !statement.shows_exit_do) return {};
  StatementLabels labels;
  bool shows_do_label = false;
  auto show = [&](BlockLabelKind kind, const CellNumber& number) {
    if (statement.split) return;
    labels.Add(kind, number);
    shows_do_label = shows_do_label || kind == LabelKindDo;
  };
  // SELECT blocks written on one line with their CASEs are not numbered.
  const bool numbers_select = !statement.holds_colon;
  if (labelled && labelled->statement_class != ClassExitDo &&
      (labelled->kind != LabelKindSelect || numbers_select)) {
    const BlockLabelKind kind = labelled->kind;
    switch (labelled->role) {
      case LabelRole::Open: show(kind, Open(kind)); break;
      case LabelRole::Show: show(kind, Top(kind)); break;
      case LabelRole::Close: show(kind, Close(kind)); break;
    }
  }
  if (statement.shows_exit_do && !shows_do_label) labels.Add(LabelKindDo, Top(LabelKindDo));
  return labels;
}

}  // namespace qor
