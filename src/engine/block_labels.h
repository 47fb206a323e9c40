#pragma once
// Block labels (documentation option): a DO and its LOOP, a WHILE or BEGIN
// and its WEND or END, an IF and its ELSE, ELSEIF and END IF, a SELECT and
// its CASEs and END SELECT carry the same number, so matching lines can be
// found in a printed listing. Each kind keeps a running counter (for the
// whole run) and a stack of open numbers (emptied at every procedure
// header), both in `RunState`.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/run_state.h"
#include "engine/block_label_families.h"
#include "engine/statement_class.h"

namespace qor {

// A blank, the comment mark and the number in the kind's brackets: " '(3)".
std::string BlockLabelText(BlockLabelKind kind, std::string_view number);

namespace label_table {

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

inline constexpr LabelledClassTable kLabelledClassTable = MakeLabelledClassTable();

constexpr bool EveryLabelledClassInTheTable() {
  for (const LabelledClass& row : kLabelledClasses) {
    const int code = ClassNumber(row.statement_class);
    if (code < kLowestCode || code > kHighestCode) return false;
  }
  return true;
}
static_assert(EveryLabelledClassInTheTable());

}  // namespace label_table

// `LabelledClassOf` by a look into a table made from it: the block labels
// ask it for every statement under the documentation option.
inline std::optional<LabelledClass> LabelledClassFor(StatementClassCode statement_class) {
  using namespace label_table;
  const int code = ClassNumber(statement_class);
  if (code < kLowestCode || code > kHighestCode) return std::nullopt;
  return kLabelledClassTable.rows[static_cast<std::size_t>(code - kLowestCode)];
}

// The number of a block label's cell, copied out of its stack: at most
// three digits.
struct CellNumber {
  std::array<char, 3> digits{};
  std::size_t size = 0;
};

// The labels of one statement, put together without a string: at most a
// family's label and the DO label of an EXIT DO, " '(123)" each.
struct StatementLabels {
  std::array<char, 2 * (4 + 3)> chars{};
  std::size_t size = 0;

  // `BlockLabelText` of a cell's number.
  void Add(BlockLabelKind kind, const CellNumber& number) {
    const BlockLabelBrackets brackets = BracketsOf(kind);
    chars[size++] = ' ';
    chars[size++] = '\'';
    chars[size++] = brackets.open;
    for (std::size_t i = 0; i < number.size; ++i) chars[size++] = number.digits[i];
    chars[size++] = brackets.close;
  }
  std::string_view Text() const { return {chars.data(), size}; }
};

class BlockLabels {
 public:
  explicit BlockLabels(RunState& state) : counters_(state.BlockCounters), stacks_(state.BlockLabelStacks) {}

  struct Statement {
    StatementClassCode statement_class = ClassNeutral;
    bool holds_colon = false;  // the statement text holds a ":"
    // The text that will carry the label holds EXIT DO in its code (the
    // trailing comment aside), and the statement is not a label line.
    bool shows_exit_do = false;
    // The statement was split into pieces: its cells are still pushed and
    // popped, but only the EXIT DO label is shown.
    bool split = false;
  };

  // Pushes or pops the statement's cells and returns the labels it shows,
  // "" when it shows none.
  std::string Apply(const Statement& statement) { return std::string(Labels(statement).Text()); }
  // The same, without a string: the engine asks for every labelled statement.
  StatementLabels Labels(const Statement& statement);
  // A procedure header: no block is open any more. The counters go on.
  void EmptyStacks();
  // Start-up and re-initialisation: the counters start again at 0 and no
  // label is open.
  void Reinitialise();

 private:
  CellNumber Open(BlockLabelKind kind);
  CellNumber Close(BlockLabelKind kind);
  CellNumber Top(BlockLabelKind kind) const;

  std::array<int, 11>& counters_;
  std::array<std::string, 11>& stacks_;
};

}  // namespace qor
