/*
 * Checks the numbered labels that tie the statements of a block together. BlockLabels keeps its
 * counters and stacks in RunState, so the tests can preset a counter before the first call and
 * read the stacks afterwards. An opener takes the next number and stacks it, middle statements
 * show the top one, and a closer shows it and takes it off.
 */
#include "engine/block_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/statement_class.h"

namespace qor {
namespace {

// The order of calls matters, since each call can change the stacks that the next one reads.
std::string Label(BlockLabels& labels, StatementClassCode statement_class, bool holds_colon = false) {
  BlockLabels::Statement s;
  s.statement_class = statement_class;
  s.holds_colon = holds_colon;
  return labels.Apply(s);
}

std::string ExitDo(BlockLabels& labels, StatementClassCode statement_class = ClassLineIf) {
  BlockLabels::Statement s;
  s.statement_class = statement_class;
  s.shows_exit_do = true;
  return labels.Apply(s);
}

TEST(BlockLabelsTest, OpenersAndClosersShareTheirNumber) {
  RunState run;
  BlockLabels labels(run);
  EXPECT_EQ(Label(labels, ClassDo), " '{1}");
  EXPECT_EQ(Label(labels, ClassDo), " '{2}");
  EXPECT_EQ(ExitDo(labels), " '{2}");
  EXPECT_EQ(Label(labels, ClassLoop), " '{2}");
  EXPECT_EQ(Label(labels, ClassLoop), " '{1}");
  // The bottom cell stays: a surplus closer shows it again.
  EXPECT_EQ(Label(labels, ClassLoop), " '{1}");
  // A number fills a cell of three characters, padded with #. Two DOs gave 1##2##, and the first
  // LOOP removed 2##.
  EXPECT_EQ(run.BlockLabelStacks[LabelSlot(LabelKindDo)], "1##");
}

TEST(BlockLabelsTest, EachKindHasItsBracketsAndMiddleStatements) {
  RunState run;
  BlockLabels labels(run);
  EXPECT_EQ(Label(labels, ClassBlockIf), " '(1)");
  EXPECT_EQ(Label(labels, ClassElseIf), " '(1)");
  EXPECT_EQ(Label(labels, ClassElse), " '(1)");
  EXPECT_EQ(Label(labels, ClassEndIf), " '(1)");
  // WHILE and BEGIN share one counter and one stack, so the BEGIN inside this WHILE gets 2, and
  // WEND finds 1 again.
  EXPECT_EQ(Label(labels, ClassWhile), " '<1>");
  EXPECT_EQ(Label(labels, ClassBegin), " '<2>");
  EXPECT_EQ(Label(labels, ClassEndBegin), " '<2>");
  EXPECT_EQ(Label(labels, ClassWend), " '<1>");
  EXPECT_EQ(Label(labels, ClassSelect), " '[1]");
  EXPECT_EQ(Label(labels, ClassCase), " '[1]");
  EXPECT_EQ(Label(labels, ClassCaseElse), " '[1]");
  EXPECT_EQ(Label(labels, ClassEndSelect), " '[1]");
  for (StatementClassCode c : {ClassFor, ClassNext, ClassType, ClassEndType, ClassSub, ClassEndSub, ClassOther}) {
    EXPECT_EQ(Label(labels, c), "") << ClassNumber(c);
  }
  // A DO shows its own label once, also when it holds EXIT DO.
  EXPECT_EQ(ExitDo(labels, ClassDo), " '{1}");
}

TEST(BlockLabelsTest, SelectBlocksWrittenWithColonsAreNotNumbered) {
  RunState run;
  BlockLabels labels(run);
  EXPECT_EQ(Label(labels, ClassSelect, true), "");
  EXPECT_EQ(Label(labels, ClassCase, true), "");
  EXPECT_EQ(Label(labels, ClassEndSelect, true), "");
  EXPECT_EQ(run.BlockLabelStacks[LabelSlot(LabelKindSelect)], "");
  // A closer before any opener shows an empty number.
  EXPECT_EQ(Label(labels, ClassEndSelect), " '[]");
}

TEST(BlockLabelsTest, CountersWrapAfter999AndOutliveTheStacks) {
  RunState run;
  // One below the highest number: the next IF gets 999, which fills its cell without padding, and
  // the one after it gets 1.
  run.BlockCounters[LabelSlot(LabelKindIf)] = 998;
  BlockLabels labels(run);
  EXPECT_EQ(Label(labels, ClassBlockIf), " '(999)");
  EXPECT_EQ(Label(labels, ClassBlockIf), " '(1)");
  EXPECT_EQ(run.BlockLabelStacks[LabelSlot(LabelKindIf)], "9991##");
  // This forgets the open blocks but not the counter, so ELSE has no number to show and the next
  // IF gets 2.
  labels.EmptyStacks();
  EXPECT_EQ(Label(labels, ClassElse), " '()");
  EXPECT_EQ(Label(labels, ClassBlockIf), " '(2)");
}

TEST(BlockLabelsTest, ASplitStatementKeepsItsCellsButShowsOnlyItsExitDo) {
  RunState run;
  BlockLabels labels(run);
  BlockLabels::Statement s;
  s.statement_class = ClassDo;
  // The DO is stacked although its label is held back; otherwise the EXIT DO below would find no
  // number.
  s.split = true;
  EXPECT_EQ(labels.Apply(s), "");
  EXPECT_EQ(run.BlockLabelStacks[LabelSlot(LabelKindDo)], "1##");
  s.statement_class = ClassOther;
  s.shows_exit_do = true;
  EXPECT_EQ(labels.Apply(s), " '{1}");
}

}  // namespace
}  // namespace qor
