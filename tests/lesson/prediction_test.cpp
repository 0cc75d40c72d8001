// Predictions of the next merge, checked against the merge the model then
// makes: every pair of roots at every step, a table of named picks for a
// forest full of ties and one without any, and the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lesson/merge_prediction.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"

namespace {

void OpenText(Forest& forest, const std::string& text, SymbolUnit unit) {
  if (unit == SymbolUnit::kCharacters) {
    BuildCharacterLeaves(forest, CountCharacters(text));
    return;
  }
  ByteCounts counts{};
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  BuildLeaves(forest, counts);
}

// Five letters once and two twice: ties at every step.
const char* const kTies = "abcdeffgg";
// 1, 2, 4, 8, 16: no two roots ever share a count.
const char* const kNoTies = "abbccccddddddddeeeeeeeeeeeeeeee";

struct SweepCase {
  const char* name;
  const char* text;
  SymbolUnit unit;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

class EveryPairTest : public testing::TestWithParam<SweepCase> {};

// At every step, every ordered pair of roots is checked, then the model
// merges: the verdict must agree with the two children the merge gave the
// new parent, and with their counts.
TEST_P(EveryPairTest, VerdictAgreesWithTheMergeTheModelMakes) {
  Forest forest;
  OpenText(forest, GetParam().text, GetParam().unit);
  int rightCountsSeen = 0;
  while (forest.RootList.size() > 1) {
    const ForestSnapshot before = TakeSnapshot(forest);
    std::vector<std::pair<PredictionVerdict, std::pair<int, int>>> checked;
    for (const int a : before.roots) {
      for (const int b : before.roots) {
        if (a == b) continue;
        checked.push_back({CheckPrediction(before, a, b).verdict, {a, b}});
      }
    }
    MergeStep(forest);
    const ForestSnapshot after = TakeSnapshot(forest);
    const SnapshotNode& parent = after.nodes[static_cast<std::size_t>(
        after.indexOfSlot[static_cast<std::size_t>(forest.UsedSlots - 1)])];
    const int left = after.nodes[static_cast<std::size_t>(parent.left)].slot;
    const int right = after.nodes[static_cast<std::size_t>(parent.right)].slot;
    std::vector<Count> merged = {after.nodes[static_cast<std::size_t>(parent.left)].count,
                                 after.nodes[static_cast<std::size_t>(parent.right)].count};
    std::sort(merged.begin(), merged.end());
    for (const auto& [verdict, picks] : checked) {
      const int slotA = before.nodes[static_cast<std::size_t>(picks.first)].slot;
      const int slotB = before.nodes[static_cast<std::size_t>(picks.second)].slot;
      std::vector<Count> counts = {before.nodes[static_cast<std::size_t>(picks.first)].count,
                                   before.nodes[static_cast<std::size_t>(picks.second)].count};
      std::sort(counts.begin(), counts.end());
      const bool same = (slotA == left && slotB == right) || (slotA == right && slotB == left);
      const PredictionVerdict expected = same               ? PredictionVerdict::kRight
                                         : counts == merged ? PredictionVerdict::kRightCounts
                                                            : PredictionVerdict::kWrong;
      EXPECT_EQ(verdict, expected)
          << "slots " << slotA << ", " << slotB << " at merge " << before.merges;
      if (verdict == PredictionVerdict::kRightCounts) ++rightCountsSeen;
    }
  }
  // A forest with ties has picks that are right by their counts only; one
  // without has none.
  EXPECT_EQ(rightCountsSeen > 0, std::string(GetParam().name).find("NoTies") == std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Forests, EveryPairTest,
    testing::Values(SweepCase{"BytesWithTies", kTies, SymbolUnit::kBytes},
                    SweepCase{"BytesNoTies", kNoTies, SymbolUnit::kBytes},
                    // Every letter twice, and three kana once: ties among
                    // characters above U+00FF.
                    SweepCase{"CharactersWithTies", "aabbccももものの", SymbolUnit::kCharacters},
                    SweepCase{"CharactersNoTies", "もののははははhhhhhhhh",
                              SymbolUnit::kCharacters}),
    [](const testing::TestParamInfo<SweepCase>& param) { return std::string(param.param.name); });

// Picks named by what they are, in a forest after `merges` merges.
using Pick = std::function<std::pair<int, int>(const ForestSnapshot&)>;

int RootAt(const ForestSnapshot& s, std::size_t place) { return s.roots[place]; }

// The first root after the first two with the count of the second, or -1.
int TieOfSecond(const ForestSnapshot& s) {
  for (std::size_t i = 2; i < s.roots.size(); ++i) {
    if (s.nodes[static_cast<std::size_t>(s.roots[i])].count ==
        s.nodes[static_cast<std::size_t>(s.roots[1])].count) {
      return s.roots[i];
    }
  }
  return -1;
}

// A parent that is no longer a root, or -1.
int BuriedParent(const ForestSnapshot& s) {
  for (std::size_t i = 0; i < s.nodes.size(); ++i) {
    if (!s.nodes[i].IsLeaf() && s.nodes[i].parent >= 0) return static_cast<int>(i);
  }
  return -1;
}

struct PickCase {
  const char* name;
  const char* text;
  int merges;
  Pick pick;
  PredictionVerdict verdict;
};

void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

const PickCase kPickCases[] = {
    {"TiesRight", kTies, 0, [](auto& s) { return std::pair(RootAt(s, 0), RootAt(s, 1)); },
     PredictionVerdict::kRight},
    {"TiesRightInOtherOrder", kTies, 2,
     [](auto& s) { return std::pair(RootAt(s, 1), RootAt(s, 0)); }, PredictionVerdict::kRight},
    {"TiesSameCountsOtherRoots", kTies, 0,
     [](auto& s) { return std::pair(RootAt(s, 2), RootAt(s, 3)); },
     PredictionVerdict::kRightCounts},
    {"TiesOneOfThemAndATie", kTies, 0,
     [](auto& s) { return std::pair(TieOfSecond(s), RootAt(s, 0)); },
     PredictionVerdict::kRightCounts},
    {"TiesWrong", kTies, 0,
     [](auto& s) { return std::pair(RootAt(s, 0), RootAt(s, s.roots.size() - 1)); },
     PredictionVerdict::kWrong},
    {"TiesSameRootTwice", kTies, 1, [](auto& s) { return std::pair(RootAt(s, 0), RootAt(s, 0)); },
     PredictionVerdict::kSameRootTwice},
    {"TiesBuriedParent", kTies, 4, [](auto& s) { return std::pair(RootAt(s, 0), BuriedParent(s)); },
     PredictionVerdict::kNotARoot},
    {"TiesNoNode", kTies, 0, [](auto& s) { return std::pair(-1, RootAt(s, 0)); },
     PredictionVerdict::kNotARoot},
    {"NoTiesRight", kNoTies, 1, [](auto& s) { return std::pair(RootAt(s, 0), RootAt(s, 1)); },
     PredictionVerdict::kRight},
    {"NoTiesSecondAndThird", kNoTies, 0,
     [](auto& s) { return std::pair(RootAt(s, 1), RootAt(s, 2)); }, PredictionVerdict::kWrong},
    {"NoTiesLeafBelowARoot", kNoTies, 2,
     [](auto& s) {
       return std::pair(s.nodes[static_cast<std::size_t>(RootAt(s, 0))].left, RootAt(s, 1));
     },
     PredictionVerdict::kNotARoot},
    {"NoTiesBuriedParent", kNoTies, 3,
     [](auto& s) { return std::pair(BuriedParent(s), RootAt(s, 1)); },
     PredictionVerdict::kNotARoot},
    {"NoTiesSameRootTwice", kNoTies, 0,
     [](auto& s) { return std::pair(RootAt(s, 2), RootAt(s, 2)); },
     PredictionVerdict::kSameRootTwice},
};

class PickTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickTest, GivesTheVerdictAndTheMergeItIsCheckedAgainst) {
  const PickCase& c = GetParam();
  Forest forest;
  OpenText(forest, c.text, SymbolUnit::kBytes);
  for (int i = 0; i < c.merges; ++i) MergeStep(forest);
  const ForestSnapshot s = TakeSnapshot(forest);
  const auto [first, second] = c.pick(s);
  const PredictionCheck check = CheckPrediction(s, first, second);
  EXPECT_EQ(check.verdict, c.verdict);
  // Whatever the picks, the record names the merge the model makes next.
  EXPECT_EQ(check.merging[0], s.roots[0]);
  EXPECT_EQ(check.merging[1], s.roots[1]);
  std::vector<Count> counts;
  for (const int root : s.roots) counts.push_back(s.nodes[static_cast<std::size_t>(root)].count);
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(check.leastCounts[0], counts[0]);
  EXPECT_EQ(check.leastCounts[1], counts[1]);
  if (c.verdict == PredictionVerdict::kNotARoot) {
    const int stray = check.pickedPlaces[0] < 0 ? first : second;
    EXPECT_EQ(check.notARoot, stray);
    // Only the case made for it picks no node at all.
    EXPECT_EQ(stray < 0, std::string(c.name) == "TiesNoNode");
  } else {
    EXPECT_EQ(s.roots[static_cast<std::size_t>(check.pickedPlaces[0])], first);
    EXPECT_EQ(s.roots[static_cast<std::size_t>(check.pickedPlaces[1])], second);
  }
}

INSTANTIATE_TEST_SUITE_P(Picks, PickTest, testing::ValuesIn(kPickCases),
                         [](const testing::TestParamInfo<PickCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(PredictionTest, ACompleteTreeHasNothingToMerge) {
  Forest forest;
  OpenText(forest, kNoTies, SymbolUnit::kBytes);
  ClickGenerate(forest, false);
  const ForestSnapshot s = TakeSnapshot(forest);
  const PredictionCheck check = CheckPrediction(s, s.roots[0], s.roots[0]);
  EXPECT_EQ(check.verdict, PredictionVerdict::kNothingToMerge);
  EXPECT_EQ(check.merging[0], -1);
}

TEST(PredictionScoreTest, CountsPredictionsAndTheCorrectOnesOnly) {
  PredictionScore score;
  for (const PredictionVerdict verdict :
       {PredictionVerdict::kRight, PredictionVerdict::kWrong, PredictionVerdict::kSameRootTwice,
        PredictionVerdict::kRightCounts, PredictionVerdict::kNotARoot, PredictionVerdict::kWrong,
        PredictionVerdict::kNothingToMerge}) {
    score.Add(verdict);
  }
  EXPECT_EQ(score.correct, 2);
  EXPECT_EQ(score.checked, 4);
}

}  // namespace
