#pragma once
// The families of block labels and their brackets, and the part each block
// statement plays in its family. The block labels, the moving of trailing
// comments under /D and the tests all read this one table.
#include <array>
#include <cstddef>
#include <optional>

#include "engine/statement_class.h"

namespace qor {

// A family's value is its slot in `RunState::BlockCounters` and
// `BlockLabelStacks`.
enum class BlockLabelKind : int {
  LabelKindDo = 1,      // DO, LOOP, and EXIT DO
  LabelKindWhile = 3,   // WHILE and WEND, form BEGIN and END
  LabelKindIf = 5,      // block IF, ELSE, ELSEIF, END IF
  LabelKindSelect = 7,  // SELECT, CASE, CASE ELSE, END SELECT
};
using enum BlockLabelKind;

constexpr std::size_t LabelSlot(BlockLabelKind kind) { return static_cast<std::size_t>(kind); }

struct BlockLabelBrackets {
  BlockLabelKind kind;
  char open;
  char close;
};

inline constexpr std::array<BlockLabelBrackets, 4> kBlockLabelBrackets = {{
    {LabelKindDo, '{', '}'},
    {LabelKindWhile, '<', '>'},
    {LabelKindIf, '(', ')'},
    {LabelKindSelect, '[', ']'},
}};

constexpr BlockLabelBrackets BracketsOf(BlockLabelKind kind) {
  for (const BlockLabelBrackets& brackets : kBlockLabelBrackets) {
    if (brackets.kind == kind) return brackets;
  }
  return kBlockLabelBrackets[0];
}

// What a statement does with its family's numbers: takes a new one, shows
// the innermost open one, or shows it and closes the block.
enum class LabelRole { Open, Show, Close };

struct LabelledClass {
  StatementClassCode statement_class;
  BlockLabelKind kind;
  LabelRole role;
};

inline constexpr std::array<LabelledClass, 15> kLabelledClasses = {{
    {ClassDo, LabelKindDo, LabelRole::Open},
    {ClassLoop, LabelKindDo, LabelRole::Close},
    {ClassExitDo, LabelKindDo, LabelRole::Show},
    {ClassWhile, LabelKindWhile, LabelRole::Open},
    {ClassBegin, LabelKindWhile, LabelRole::Open},
    {ClassWend, LabelKindWhile, LabelRole::Close},
    {ClassEndBegin, LabelKindWhile, LabelRole::Close},
    {ClassBlockIf, LabelKindIf, LabelRole::Open},
    {ClassElse, LabelKindIf, LabelRole::Show},
    {ClassElseIf, LabelKindIf, LabelRole::Show},
    {ClassEndIf, LabelKindIf, LabelRole::Close},
    {ClassSelect, LabelKindSelect, LabelRole::Open},
    {ClassCase, LabelKindSelect, LabelRole::Show},
    {ClassCaseElse, LabelKindSelect, LabelRole::Show},
    {ClassEndSelect, LabelKindSelect, LabelRole::Close},
}};

// The family and part of a class; nothing for a class without labels.
constexpr std::optional<LabelledClass> LabelledClassOf(StatementClassCode statement_class) {
  for (const LabelledClass& row : kLabelledClasses) {
    if (row.statement_class == statement_class) return row;
  }
  return std::nullopt;
}

}  // namespace qor
