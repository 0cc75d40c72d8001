// The answer key of a worksheet: each leaf's code in the complete tree, in
// the tree view's order, the totals, and the tie rule the sheet states,
// checked by building the tree by that rule alone.
#include "lesson/answer_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lesson/exercise.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/forest.h"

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

}  // namespace
