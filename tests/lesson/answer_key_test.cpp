// The answer key of a worksheet: each leaf's code in the complete tree, in
// the tree view's order, the totals, and the tie rule the sheet states,
// checked by building the tree by that rule alone.
#include "lesson/answer_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "lesson/exercise.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/forest.h"
#include "model/tie_rules.h"

namespace {

WorksheetForests ForestsOf(const std::string& text) {
  ByteCounts counts{};
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  Forest forest;
  BuildLeaves(forest, counts);
  return WorksheetForestsOf(forest.CensusLeaves, forest.Symbols);
}

// The codes of the tree a learner builds from the sheet: the leaves in the
// sheet's order; the two first roots merged (the first on the 0 side), the
// new root put before every root of its count.
std::vector<std::string> CodesByTheSheetsRule(const AnswerKey& key) {
  struct Root {
    Count count;
    std::vector<std::size_t> leaves;  // Rows of the key below this root.
  };
  std::vector<Root> roots;
  for (std::size_t i = 0; i < key.rows.size(); ++i) roots.push_back({key.rows[i].count, {i}});
  std::vector<std::string> codes(key.rows.size());
  while (roots.size() > 1) {
    Root joined{roots[0].count + roots[1].count, {}};
    for (int side = 0; side < 2; ++side) {
      for (const std::size_t leaf : roots[static_cast<std::size_t>(side)].leaves) {
        codes[leaf].insert(codes[leaf].begin(), side == 0 ? '0' : '1');
        joined.leaves.push_back(leaf);
      }
    }
    roots.erase(roots.begin(), roots.begin() + 2);
    const auto at = std::find_if(roots.begin(), roots.end(),
                                 [&](const Root& root) { return root.count >= joined.count; });
    roots.insert(at, joined);
  }
  return codes;
}

// The codes of the tree a learner builds from a two-queue sheet: the
// leaves in the sheet's order make the leaf queue; each merge twice takes
// the front of smaller count (on equal counts the queue the rule names),
// the first on the 0 side, and the new root joins the parent queue.
std::vector<std::string> CodesByTheQueuesRule(const AnswerKey& key, TieRule rule) {
  struct Root {
    Count count;
    std::vector<std::size_t> leaves;  // Rows of the key below this root.
  };
  std::deque<Root> leafQueue;
  std::deque<Root> parentQueue;
  for (std::size_t i = 0; i < key.rows.size(); ++i) leafQueue.push_back({key.rows[i].count, {i}});
  const auto take = [&]() {
    bool leaf = parentQueue.empty();
    if (!leaf && !leafQueue.empty()) {
      leaf = leafQueue.front().count != parentQueue.front().count
                 ? leafQueue.front().count < parentQueue.front().count
                 : rule == TieRule::kLeavesFirst;
    }
    std::deque<Root>& queue = leaf ? leafQueue : parentQueue;
    Root root = queue.front();
    queue.pop_front();
    return root;
  };
  std::vector<std::string> codes(key.rows.size());
  while (leafQueue.size() + parentQueue.size() > 1) {
    const Root first = take();
    const Root second = take();
    Root joined{first.count + second.count, {}};
    for (const Root* side : {&first, &second}) {
      for (const std::size_t leaf : side->leaves) {
        codes[leaf].insert(codes[leaf].begin(), side == &first ? '0' : '1');
        joined.leaves.push_back(leaf);
      }
    }
    parentQueue.push_back(joined);
  }
  return codes;
}

// The least total bits of any prefix code for `key`'s counts: the sum of
// the counts of every parent the merges make, by a heap of its own.
Count LeastTotal(const AnswerKey& key) {
  std::priority_queue<Count, std::vector<Count>, std::greater<>> roots;
  for (const AnswerRow& row : key.rows) roots.push(row.count);
  Count total = 0;
  while (roots.size() > 1) {
    const Count a = roots.top();
    roots.pop();
    const Count b = roots.top();
    roots.pop();
    total += a + b;
    roots.push(a + b);
  }
  return total;
}

TEST(AnswerKeyTest, ListsTheLeavesInTheTreeViewsOrderWithTheirCodesAndTotals) {
  // "abracadabra": a5 b2 r2 c1 d1; huffdump lists its complete tree with
  // the codes a 0, b 10, r 111, c 1101, d 1100: 23 bits for 11.
  const AnswerKey key = AnswerKeyOf(ForestsOf("abracadabra"));
  std::vector<std::string> rows;
  for (const AnswerRow& row : key.rows) {
    rows.push_back(std::string(1, static_cast<char>(row.symbol)) + std::to_string(row.count) + ":" +
                   row.code);
    EXPECT_EQ(row.bits, row.count * row.code.size());
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"d1:1100", "c1:1101", "r2:111", "b2:10", "a5:0"}));
  EXPECT_EQ(key.totalBits, 23U);
  EXPECT_EQ(key.totalCount, 11U);
  EXPECT_NEAR(key.averageLength, 23.0 / 11, 1e-12);
  // -sum p log2 p for 5, 2, 2, 1, 1 of 11.
  const double entropy = -(5 / 11.0 * std::log2(5 / 11.0) + 2 * (2 / 11.0) * std::log2(2 / 11.0) +
                           2 * (1 / 11.0) * std::log2(1 / 11.0));
  EXPECT_NEAR(key.entropy, entropy, 1e-12);
}

// What the sheet says of ties is what the tool does, for every exercise it
// is said for; beyond, the sheet does not say it.
TEST(AnswerKeyTest, TheSheetsTieRuleBuildsTheToolsTree) {
  for (int symbols = kMinExerciseSymbols; symbols <= kMaxExerciseSymbols; ++symbols) {
    if (!TieRuleIsSimple(static_cast<std::size_t>(symbols))) continue;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
      for (const ExerciseCounts way : {ExerciseCounts::kAllDifferent, ExerciseCounts::kWithTies}) {
        const AnswerKey key =
            AnswerKeyOf(ForestsOf(ExerciseMessage(ExerciseCountsOf({seed, symbols, way}))));
        std::vector<std::string> codes;
        for (const AnswerRow& row : key.rows) codes.push_back(row.code);
        ASSERT_EQ(CodesByTheSheetsRule(key), codes) << "seed " << seed << ", " << symbols;
      }
    }
  }
  EXPECT_TRUE(TieRuleIsSimple(17));
  EXPECT_FALSE(TieRuleIsSimple(18));
}

// The sheet of a two-queue rule gives exactly the key's tree for every
// number of symbols, with and without ties; the sort's key gives the least
// total, which its sheet calls right for any tree.
TEST(AnswerKeyTest, TheQueuesSheetRuleBuildsTheKeysTreeAtEveryNumberOfSymbols) {
  std::mt19937 random(301);
  for (std::size_t symbols = 3; symbols <= 64; ++symbols) {
    for (const bool ties : {false, true}) {
      ByteCounts counts{};
      // Counts 1 to 4 tie again and again; distinct counts never do among
      // the leaves.
      std::uniform_int_distribution<Count> tied(1, 4);
      for (std::size_t i = 0; i < symbols; ++i) counts[32 + i] = ties ? tied(random) : 3 * i + 1;
      Forest forest;
      BuildLeaves(forest, counts);
      for (const TieRule rule : {TieRule::kLeavesFirst, TieRule::kParentsFirst}) {
        const AnswerKey key =
            AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols, rule));
        ASSERT_EQ(key.rows.size(), symbols);
        std::vector<std::string> codes;
        for (const AnswerRow& row : key.rows) codes.push_back(row.code);
        ASSERT_EQ(CodesByTheQueuesRule(key, rule), codes) << symbols << " symbols, ties " << ties;
        EXPECT_EQ(key.totalBits, LeastTotal(key));
      }
      const AnswerKey sorted = AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols));
      EXPECT_EQ(sorted.totalBits, LeastTotal(sorted)) << symbols << " symbols, ties " << ties;
    }
  }
}

// The table of a two-queue sheet lists the leaves in the leaf queue's
// order: ascending count, equal counts by symbol value.
TEST(AnswerKeyTest, TheQueuesSheetListsEqualCountsBySymbolValue) {
  const AnswerKey key = AnswerKeyOf([] {
    ByteCounts counts{};
    for (const char c : std::string("dcbaabcdee")) ++counts[static_cast<unsigned char>(c)];
    Forest forest;
    BuildLeaves(forest, counts);
    return WorksheetForestsOf(forest.CensusLeaves, forest.Symbols, TieRule::kLeavesFirst);
  }());
  std::string order;
  for (const AnswerRow& row : key.rows) order += static_cast<char>(row.symbol);
  EXPECT_EQ(order, "abcde");
}

}  // namespace
