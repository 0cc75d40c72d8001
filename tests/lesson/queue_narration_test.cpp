// The narration record of merges made by the two-queue rules: from which
// queue each of the two roots was taken and what the other queue's front
// was then, on small forests worked by hand, and on many forests full of
// ties, where every take must be the one the rule's own words call for.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lesson/step_narration.h"
#include "model/census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/tie_rules.h"

namespace {

// The forest of `text`'s bytes after `merges` merges by `rule`, as the
// document's snapshot has it.
ForestSnapshot SnapshotOf(const std::string& text, TieRule rule, std::size_t merges) {
  ByteCounts counts{};
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  Forest forest;
  BuildLeaves(forest, counts);
  GoToStepBy(forest, ForestStep{merges, false}, rule);
  ForestSnapshot snapshot = TakeSnapshot(forest);
  snapshot.tieRule = rule;
  return snapshot;
}

std::string NameOf(const NarratedRoot& root) {
  return root.leaf ? std::string(1, static_cast<char>(root.symbol)) + std::to_string(root.count)
                   : root.label;
}

// "L a1 vs [ROOT]2": taken from the leaves' queue, the leaf 'a' of count
// 1, while the parents' front was [ROOT]2 ("none": that queue was empty).
std::string TakeText(const NarratedRoot& taken, const QueueTake& take) {
  return std::string(take.from == TieQueue::kLeaves ? "L " : "P ") + NameOf(taken) + " vs " +
         (take.otherEmpty ? "none" : NameOf(take.otherFront));
}

struct TakeCase {
  const char* name;
  const char* text;
  TieRule rule;
  std::size_t merges;  // the merge told is the last of these
  const char* left;
  const char* right;
};

void PrintTo(const TakeCase& c, std::ostream* out) { *out << c.name; }

// "abccdd": leaves a1 b1 c2 d2; "abccccc": a1 b1 c5.
const TakeCase kTakeCases[] = {
    {"BothFromLeavesWhileNoParentWaits", "abccdd", TieRule::kLeavesFirst, 1, "L a1 vs none",
     "L b1 vs none"},
    {"LeavesFirstTakesTheLeafOnATie", "abccdd", TieRule::kLeavesFirst, 2, "L c2 vs [ROOT]2",
     "L d2 vs [ROOT]2"},
    {"ParentsFirstTakesTheParentOnATie", "abccdd", TieRule::kParentsFirst, 2, "P [ROOT]2 vs c2",
     "L c2 vs none"},
    {"ThenTheLeafWithLessThanTheParent", "abccdd", TieRule::kParentsFirst, 3, "L d2 vs [ROOT]4",
     "P [ROOT]4 vs none"},
    {"BothFromParentsOnceTheLeavesAreGone", "abccdd", TieRule::kLeavesFirst, 3, "P [ROOT]2 vs none",
     "P [ROOT]4 vs none"},
    {"TheParentWithLessThanTheLeaf", "abccccc", TieRule::kLeavesFirst, 2, "P [ROOT]2 vs c5",
     "L c5 vs none"},
};

class QueueTakeTest : public testing::TestWithParam<TakeCase> {};

TEST_P(QueueTakeTest, TellsWhichFrontWasTakenAndTheOtherFront) {
  const TakeCase& c = GetParam();
  const ForestSnapshot now = SnapshotOf(c.text, c.rule, c.merges);
  const StepNarration told = NarrateStep(now, {c.merges, false}, ForestStep{c.merges - 1, false});
  ASSERT_EQ(told.event, StepEvent::kMerge);
  EXPECT_EQ(told.rule, c.rule);
  EXPECT_EQ(TakeText(told.left, told.leftTake), c.left);
  EXPECT_EQ(TakeText(told.right, told.rightTake), c.right);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, QueueTakeTest, testing::ValuesIn(kTakeCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A pupil's rule for one take: the other queue is empty, or its front has
// more, or the counts are equal and the rule takes from this queue first.
bool TakeFollowsTheRule(const NarratedRoot& taken, const QueueTake& take, TieRule rule) {
  if ((take.from == TieQueue::kLeaves) != taken.leaf) return false;
  if (take.otherEmpty) return true;
  if (taken.count != take.otherFront.count) return taken.count < take.otherFront.count;
  return take.from == (rule == TieRule::kLeavesFirst ? TieQueue::kLeaves : TieQueue::kParents);
}

TEST(QueueTakeTest, EveryTakeOfForestsFullOfTiesIsTheOneTheRuleCallsFor) {
  std::mt19937 random(301);
  for (int round = 0; round < 60; ++round) {
    // Up to 20 letters of counts 1 to 4: many ties of leaves and parents.
    std::uniform_int_distribution<int> letters(2, 20);
    std::uniform_int_distribution<int> count(1, 4);
    std::string text;
    const int n = letters(random);
    for (int letter = 0; letter < n; ++letter) text.append(count(random), char('a' + letter));
    for (const TieRule rule : {TieRule::kLeavesFirst, TieRule::kParentsFirst}) {
      for (std::size_t merges = 1; merges < static_cast<std::size_t>(n); ++merges) {
        const StepNarration told =
            NarrateStep(SnapshotOf(text, rule, merges), {merges, false}, std::nullopt);
        ASSERT_EQ(told.event, StepEvent::kMerge);
        EXPECT_TRUE(TakeFollowsTheRule(told.left, told.leftTake, rule))
            << text << " merge " << merges << ": " << TakeText(told.left, told.leftTake);
        EXPECT_TRUE(TakeFollowsTheRule(told.right, told.rightTake, rule))
            << text << " merge " << merges << ": " << TakeText(told.right, told.rightTake);
      }
    }
  }
}

TEST(QueueTakeTest, TheSortTellsNoQueues) {
  const ForestSnapshot now = SnapshotOf("abccdd", TieRule::kSort, 2);
  EXPECT_EQ(now.tieRule, TieRule::kSort);
  const StepNarration told = NarrateStep(now, {2, false}, ForestStep{1, false});
  EXPECT_EQ(told.rule, TieRule::kSort);
  EXPECT_TRUE(told.leftTake.otherEmpty);
  EXPECT_TRUE(told.rightTake.otherEmpty);
}

}  // namespace
