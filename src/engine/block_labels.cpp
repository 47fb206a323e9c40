#include "engine/block_labels.h"

#include <charconv>

#include "engine/statement_class.h"

namespace qor {

namespace {

constexpr std::size_t kCellWidth = 3;
constexpr int kLargestLabel = 999;

// `BlockLabelText` of a cell's number, added to `labels`.
void AppendLabel(std::string& labels, BlockLabelKind kind, const CellNumber& number) {
  const BlockLabelBrackets brackets = BracketsOf(kind);
  // The number of a cell has at most three digits: the label is put
  // together on the stack and appended at once.
  std::array<char, 4 + kCellWidth> label{' ', '\'', brackets.open};
  std::size_t size = 3;
  for (std::size_t i = 0; i < number.size; ++i) label[size++] = number.digits[i];
  label[size++] = brackets.close;
  labels.append(label.data(), size);
}

// The codes that index the table: from ClassUnknown (-1) to the highest
// class below ClassOther, which has no labels.
constexpr int kLowestCode = ClassNumber(ClassUnknown);
constexpr int kHighestCode = ClassNumber(ClassEndType);

struct LabelledClassTable {
  std::array<std::optional<LabelledClass>, kHighestCode - kLowestCode + 1> rows{};
};

constexpr LabelledClassTable MakeLabelledClassTable() {
  LabelledClassTable table;
  for (int code = kLowestCode; code <= kHighestCode; ++code) {
    table.rows[static_cast<std::size_t>(code - kLowestCode)] =
        LabelledClassOf(static_cast<StatementClassCode>(code));
  }
  return table;
}

constexpr LabelledClassTable kLabelledClassTable = MakeLabelledClassTable();

constexpr bool EveryLabelledClassInTheTable() {
  for (const LabelledClass& row : kLabelledClasses) {
    const int code = ClassNumber(row.statement_class);
    if (code < kLowestCode || code > kHighestCode) return false;
  }
  return true;
}
static_assert(EveryLabelledClassInTheTable());

}  // namespace

std::optional<LabelledClass> LabelledClassFor(StatementClassCode statement_class) {
  const int code = ClassNumber(statement_class);
  if (code < kLowestCode || code > kHighestCode) return std::nullopt;
  return kLabelledClassTable.rows[static_cast<std::size_t>(code - kLowestCode)];
}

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

std::string BlockLabels::Apply(const Statement& statement) {
  std::string labels;
  // EXIT DO shows its label below, where it is asked for.
  const std::optional<LabelledClass> labelled = LabelledClassFor(statement.statement_class);
  if (!labelled && !statement.shows_exit_do) return labels;
  bool shows_do_label = false;
  auto show = [&](BlockLabelKind kind, const CellNumber& number) {
    if (statement.split) return;
    AppendLabel(labels, kind, number);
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
  if (statement.shows_exit_do && !shows_do_label) AppendLabel(labels, LabelKindDo, Top(LabelKindDo));
  return labels;
}

}  // namespace qor
