// Exercises drawn from a seed: the generator's arithmetic pinned to known
// values, so that every machine draws the same counts, and the two ways of
// drawing them.
#include "lesson/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/byte_count.h"
#include "model/census.h"
#include "model/forest.h"
#include "model/tie_rules.h"

namespace {

// The published first outputs of SplitMix64 from seed 0: the generator is
// the standard one, not a look-alike.
TEST(SplitMix64Test, GivesThePublishedSequence) {
  SplitMix64 random(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(random.Next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64Test, BelowStaysBelowAndReachesEveryValue) {
  SplitMix64 random(7);
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t value = random.Below(6);
    ASSERT_LT(value, 6U);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 6U);
}

// Exercise 1234 as every machine draws it: if these change, a class's
// handouts no longer match what the window shows.
TEST(ExerciseTest, SeedAndSettingsGiveTheSameCountsEverywhere) {
  EXPECT_EQ(ExerciseCountsOf({1234, 8, ExerciseCounts::kAllDifferent}),
            (std::vector<Count>{9, 14, 11, 12, 3, 15, 2, 8}));
  EXPECT_EQ(ExerciseCountsOf({1234, 8, ExerciseCounts::kWithTies}),
            (std::vector<Count>{6, 4, 1, 1, 3, 5, 4, 2}));
  // And the same again when drawn a second time.
  EXPECT_EQ(ExerciseCountsOf({1234, 8, ExerciseCounts::kWithTies}),
            ExerciseCountsOf({1234, 8, ExerciseCounts::kWithTies}));
  // Another seed, another number of symbols, or the other way of drawing
  // gives another exercise.
  const std::vector<Count> base = ExerciseCountsOf({1234, 8, ExerciseCounts::kAllDifferent});
  EXPECT_NE(ExerciseCountsOf({1235, 8, ExerciseCounts::kAllDifferent}), base);
  EXPECT_NE(ExerciseCountsOf({1234, 9, ExerciseCounts::kAllDifferent}),
            ExerciseCountsOf({1234, 9, ExerciseCounts::kWithTies}));
}

TEST(ExerciseTest, AllDifferentNeverRepeatsACountAndTiesAlwaysDo) {
  for (int symbols = kMinExerciseSymbols; symbols <= kMaxExerciseSymbols; ++symbols) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      for (const ExerciseCounts way : {ExerciseCounts::kAllDifferent, ExerciseCounts::kWithTies}) {
        std::vector<Count> counts = ExerciseCountsOf({seed, symbols, way});
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(symbols));
        ASSERT_GE(*std::min_element(counts.begin(), counts.end()), 1U);
        // Small enough to count by hand.
        ASSERT_LE(*std::max_element(counts.begin(), counts.end()), 60U);
        std::sort(counts.begin(), counts.end());
        const bool tie = std::adjacent_find(counts.begin(), counts.end()) != counts.end();
        ASSERT_EQ(tie, way == ExerciseCounts::kWithTies)
            << "seed " << seed << ", " << symbols << " symbols";
      }
    }
  }
}

// The code of each letter in the complete tree of `counts` by `rule`.
std::vector<std::string> CodesByRule(const std::vector<Count>& counts, TieRule rule) {
  ByteCounts bytes{};
  for (const char c : ExerciseMessage(counts)) ++bytes[static_cast<unsigned char>(c)];
  Forest forest;
  BuildLeaves(forest, bytes);
  CompleteTree(forest, rule);
  std::vector<std::string> codes(counts.size());
  std::function<void(const HuffNode*, const std::string&)> walk = [&](const HuffNode* node,
                                                                      const std::string& path) {
    if (node->left == nullptr) {
      codes[static_cast<std::size_t>(node->chr - 'A')] = path;
      return;
    }
    walk(node->left, path + "0");
    walk(node->right, path + "1");
  };
  walk(forest.RootList.front(), "");
  return codes;
}

// With 「すべて異なる」 no merge has a tie to break, so the sort and both
// two-queue rules build the same tree, whatever the seed.
TEST(ExerciseTest, AllDifferentGivesEveryTieRuleTheSameTree) {
  bool rulesDifferWithTies = false;
  for (int symbols = kMinExerciseSymbols; symbols <= kMaxExerciseSymbols; ++symbols) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      const std::vector<Count> counts =
          ExerciseCountsOf({seed, symbols, ExerciseCounts::kAllDifferent});
      const std::vector<std::string> sorted = CodesByRule(counts, TieRule::kSort);
      ASSERT_EQ(CodesByRule(counts, TieRule::kLeavesFirst), sorted)
          << "seed " << seed << ", " << symbols << " symbols";
      ASSERT_EQ(CodesByRule(counts, TieRule::kParentsFirst), sorted)
          << "seed " << seed << ", " << symbols << " symbols";
      // The check can tell trees apart: with ties, the rules often differ.
      const std::vector<Count> tied = ExerciseCountsOf({seed, symbols, ExerciseCounts::kWithTies});
      rulesDifferWithTies |=
          CodesByRule(tied, TieRule::kLeavesFirst) != CodesByRule(tied, TieRule::kParentsFirst);
    }
  }
  EXPECT_TRUE(rulesDifferWithTies);
}

TEST(ExerciseTest, MessageWritesEachLetterAsOftenAsItCounts) {
  EXPECT_EQ(ExerciseMessage({3, 1, 2}), "AAABCC");
  const std::vector<Count> counts = ExerciseCountsOf({99, 26, ExerciseCounts::kWithTies});
  const std::string message = ExerciseMessage(counts);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(
        static_cast<Count>(std::count(message.begin(), message.end(), static_cast<char>('A' + i))),
        counts[i]);
  }
}

struct SpecCase {
  const char* text;
  bool valid;
  std::uint32_t seed;
  int symbols;
};

TEST(ExerciseTest, ReadsTheCommandLinesSeedAndSymbols) {
  const SpecCase cases[] = {
      {"1234", true, 1234, kDefaultExerciseSymbols},
      {"1234:26", true, 1234, 26},
      {"0:3", true, 0, 3},
      {"99999999", true, 99999999, kDefaultExerciseSymbols},
      {"100000000", false, 0, 0},
      {"1234:2", false, 0, 0},
      {"1234:27", false, 0, 0},
      {"1234:", false, 0, 0},
      {":8", false, 0, 0},
      {"-1", false, 0, 0},
      {"12a", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const SpecCase& c : cases) {
    const std::optional<ExerciseSettings> settings = ParseExerciseSpec(c.text);
    ASSERT_EQ(settings.has_value(), c.valid) << c.text;
    if (!settings) continue;
    EXPECT_EQ(settings->seed, c.seed) << c.text;
    EXPECT_EQ(settings->symbols, c.symbols) << c.text;
  }
}

}  // namespace
