#include "model/tie_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/census.h"
#include "model/generation.h"
#include "model/length_limit.h"
#include "model/listing.h"
#include "model/text_sink.h"

namespace {

// A forest of leaves for the given counts, as the census leaves it.
Forest LeavesOf(const std::map<int, Count>& counts) {
  ByteCounts bytes{};
  for (const auto& [value, count] : counts) bytes[static_cast<std::size_t>(value)] = count;
  Forest forest;
  BuildLeaves(forest, bytes);
  return forest;
}

// Each symbol's code after listing the forest.
std::map<int, std::string> CodesOf(Forest& forest) {
  std::ostringstream text;
  TextSink sink(text);
  ListRoots(forest, sink);
  std::map<int, std::string> codes;
  for (std::int32_t i = 0; i < forest.UsedSlots; ++i) {
    const HuffNode& node = forest.NodePool[static_cast<std::size_t>(i)];
    if (node.left == nullptr) codes[node.chr] = node.code;
  }
  return codes;
}

// The roots as "symbol:count" (a parent's symbol as '*').
std::string RootsOf(const Forest& forest) {
  std::string roots;
  for (const HuffNode* root : forest.RootList) {
    if (!roots.empty()) roots += ' ';
    roots += (root->left ? std::string("*") : std::string(1, static_cast<char>(root->chr))) + ":" +
             std::to_string(root->cnt);
  }
  return roots;
}

// Four counts of 1 and one of 2, given out of value order: the leaves wait
// as A1 B1 C1 D1 E2. Worked by hand:
//   both rules: (A,B) -> P1:2, then C1 and D1 beat P1:2 -> P2:2 = (C,D).
//   leaves-first: E2 ties P1:2 and goes first: P3 = (E,P1), root = (P2,P3).
//   parents-first: P1 and P2 go before E: P3 = (P1,P2), root = (E,P3).
const std::map<int, Count> kTies = {{'D', 1}, {'B', 1}, {'E', 2}, {'A', 1}, {'C', 1}};

struct TieCase {
  TieRule rule;
  std::string rootsAfterTwo;
  std::map<int, std::string> codes;
};

TEST(TieRulesTest, HandCheckedTreesForManyTies) {
  const TieCase cases[] = {
      {TieRule::kLeavesFirst,
       "E:2 *:2 *:2",
       {{'A', "110"}, {'B', "111"}, {'C', "00"}, {'D', "01"}, {'E', "10"}}},
      {TieRule::kParentsFirst,
       "*:2 *:2 E:2",
       {{'A', "100"}, {'B', "101"}, {'C', "110"}, {'D', "111"}, {'E', "0"}}},
  };
  for (const TieCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    Forest partial = LeavesOf(kTies);
    BuildTwoQueueForest(partial, c.rule, 2);
    EXPECT_EQ(RootsOf(partial), c.rootsAfterTwo);
    EXPECT_EQ(partial.UsedSlots, 7);

    Forest forest = LeavesOf(kTies);
    BuildTwoQueueForest(forest, c.rule, 100);
    ASSERT_EQ(forest.RootList.size(), 1u);
    EXPECT_EQ(forest.RootList[0]->cnt, 6u);
    EXPECT_EQ(CodesOf(forest), c.codes);
    // Parents fill the slots after the leaves in the order they were made.
    EXPECT_EQ(forest.RootList[0], &forest.NodePool.back());
    EXPECT_FALSE(forest.GenerationDone);
    EXPECT_TRUE(CompleteIfSingleRoot(forest));
  }
}

TEST(TieRulesTest, ZeroMergesLeaveTheLeavesInValueOrderAmongEqualCounts) {
  Forest forest = LeavesOf(kTies);
  BuildTwoQueueForest(forest, TieRule::kParentsFirst, 0);
  EXPECT_EQ(RootsOf(forest), "A:1 B:1 C:1 D:1 E:2");
  Forest lone = LeavesOf({{'x', 5}});
  BuildTwoQueueForest(lone, TieRule::kLeavesFirst, 3);
  EXPECT_EQ(RootsOf(lone), "x:5");
}

WideCount TotalBits(Forest& forest) {
  WideCount bits = 0;
  for (const auto& [value, code] : CodesOf(forest)) {
    for (const HuffNode& node : forest.NodePool) {
      if (node.left == nullptr && node.chr == value) bits += WideCount{node.cnt} * code.size();
    }
  }
  return bits;
}

TEST(TieRulesTest, EveryRuleGivesTheSortsTotalForRandomCounts) {
  std::mt19937 random(301);
  for (int round = 0; round < 200; ++round) {
    std::map<int, Count> counts;
    const int symbols = 2 + static_cast<int>(random() % 60);
    // Few distinct counts, so that ties are everywhere.
    for (int s = 0; s < symbols; ++s) counts[static_cast<int>(random() % 256)] = 1 + random() % 6;
    Forest sorted = LeavesOf(counts);
    ClickGenerate(sorted, false);
    const WideCount expected = TotalBits(sorted);
    for (const TieRuleRow& row : TieRuleRows()) {
      Forest forest = LeavesOf(counts);
      CompleteTree(forest, row.rule);
      EXPECT_EQ(forest.RootList.size(), 1u) << row.name << ", round " << round;
      EXPECT_TRUE(TotalBits(forest) == expected) << row.name << ", round " << round;
    }
  }
}

// Going to a step by a rule, from anywhere, and clicking forward one merge
// at a time both give exactly the forest a fresh build of that many merges
// gives: the same roots and the same codes.
TEST(TieRulesTest, StepsByARuleAreReachedFromAnyStepAndByClicks) {
  for (const TieRuleRow& row : TieRuleRows()) {
    const std::size_t last = kTies.size() - 1;
    // Step 0 by a two-queue rule is the leaves in the order its queue
    // takes them, which is not the census's.
    Forest clicked = LeavesOf(kTies);
    GoToStepBy(clicked, ForestStep{0, false}, row.rule);
    Forest jumped = LeavesOf(kTies);
    GoToStepBy(jumped, ForestStep{last, true}, row.rule);  // start from the far end
    for (std::size_t merges = 0; merges <= last; ++merges) {
      Forest fresh = LeavesOf(kTies);
      if (row.rule == TieRule::kSort) {
        for (std::size_t k = 0; k < merges; ++k) MergeStep(fresh);
      } else {
        BuildTwoQueueForest(fresh, row.rule, merges);
      }
      const ForestStep step{merges, merges == last};
      GoToStepBy(jumped, step, row.rule);
      EXPECT_EQ(RootsOf(jumped), RootsOf(fresh)) << row.name << " at " << merges;
      EXPECT_EQ(CodesOf(jumped), CodesOf(fresh)) << row.name << " at " << merges;
      EXPECT_EQ(CurrentStep(jumped), step) << row.name << " at " << merges;
      EXPECT_EQ(RootsOf(clicked), RootsOf(fresh)) << row.name << " clicked to " << merges;
      EXPECT_EQ(CodesOf(clicked), CodesOf(fresh)) << row.name << " clicked to " << merges;
      EXPECT_EQ(CurrentStep(clicked), step) << row.name << " clicked to " << merges;
      EXPECT_EQ(ClickGenerateBy(clicked, true, row.rule), merges < last) << row.name;
    }
    Forest whole = LeavesOf(kTies);
    ASSERT_TRUE(ClickGenerateBy(whole, false, row.rule));
    EXPECT_EQ(CodesOf(whole), CodesOf(clicked)) << row.name;
    EXPECT_TRUE(whole.GenerationDone);
    EXPECT_FALSE(ClickGenerateBy(whole, false, row.rule)) << "nothing is left to merge";
  }
}

// The rows are what parsers and lists of names read: one per rule, the
// default first, each found by its exact name and by nothing else.
TEST(TieRulesTest, RowsNameEachRuleOnceAndAreFoundByExactName) {
  const std::vector<TieRuleRow>& rows = TieRuleRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().rule, TieRule::kSort);
  for (const TieRule rule : {TieRule::kSort, TieRule::kLeavesFirst, TieRule::kParentsFirst}) {
    int rowsOfRule = 0;
    for (const TieRuleRow& row : rows) rowsOfRule += row.rule == rule ? 1 : 0;
    EXPECT_EQ(rowsOfRule, 1) << static_cast<int>(rule);
  }
  for (const TieRuleRow& row : rows) {
    const TieRuleRow* found = FindTieRule(row.name);
    ASSERT_NE(found, nullptr) << row.name;
    EXPECT_EQ(found->rule, row.rule) << row.name;
    EXPECT_NE(std::string(row.help), "") << row.name;
  }
  for (const std::string near : {"", "Sort", "sort ", "leaves_first", "leaves", "parents-first="}) {
    EXPECT_EQ(FindTieRule(near), nullptr) << near;
  }
}

TEST(TieRulesTest, NamesJoinAsAListOrAsAlternatives) {
  EXPECT_EQ(TieRuleNames("|", "|"), "sort|leaves-first|parents-first");
  EXPECT_EQ(TieRuleNames(", ", " or "), "sort, leaves-first or parents-first");
}

}  // namespace
