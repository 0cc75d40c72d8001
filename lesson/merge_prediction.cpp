#include "lesson/merge_prediction.h"

#include <algorithm>
#include <cstddef>

namespace {

// Where `index` stands in the root order, or -1.
int PlaceAmongRoots(const ForestSnapshot& forest, int index) {
  const auto found = std::find(forest.roots.begin(), forest.roots.end(), index);
  return found == forest.roots.end() ? -1 : static_cast<int>(found - forest.roots.begin());
}

bool NamesANode(const ForestSnapshot& forest, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < forest.nodes.size();
}

}  // namespace

PredictionCheck CheckPrediction(const ForestSnapshot& forest, int first, int second) {
  PredictionCheck check;
  if (forest.roots.size() < 2) return check;
  check.merging = {forest.roots[0], forest.roots[1]};
  check.leastCounts = {forest.nodes[static_cast<std::size_t>(forest.roots[0])].count,
                       forest.nodes[static_cast<std::size_t>(forest.roots[1])].count};
  check.pickedPlaces = {PlaceAmongRoots(forest, first), PlaceAmongRoots(forest, second)};
  for (int i = 0; i < 2; ++i) {
    if (check.pickedPlaces[static_cast<std::size_t>(i)] < 0) {
      const int pick = i == 0 ? first : second;
      check.notARoot = NamesANode(forest, pick) ? pick : -1;
      check.verdict = PredictionVerdict::kNotARoot;
      return check;
    }
  }
  if (first == second) {
    check.verdict = PredictionVerdict::kSameRootTwice;
    return check;
  }
  const bool sameRoots = (first == check.merging[0] && second == check.merging[1]) ||
                         (first == check.merging[1] && second == check.merging[0]);
  if (sameRoots) {
    check.verdict = PredictionVerdict::kRight;
    return check;
  }
  Count a = forest.nodes[static_cast<std::size_t>(first)].count;
  Count b = forest.nodes[static_cast<std::size_t>(second)].count;
  if (b < a) std::swap(a, b);
  check.verdict = a == check.leastCounts[0] && b == check.leastCounts[1]
                      ? PredictionVerdict::kRightCounts
                      : PredictionVerdict::kWrong;
  return check;
}

PredictionCheck CheckPicks(const ForestSnapshot& forest, const std::vector<int>& picked) {
  const int first = picked.empty() ? -1 : picked[0];
  const int second = picked.size() < 2 ? first : picked[1];
  return CheckPrediction(forest, first, second);
}

bool IsCounted(PredictionVerdict verdict) {
  return verdict == PredictionVerdict::kRight || verdict == PredictionVerdict::kRightCounts ||
         verdict == PredictionVerdict::kWrong;
}

bool IsCorrect(PredictionVerdict verdict) {
  return verdict == PredictionVerdict::kRight || verdict == PredictionVerdict::kRightCounts;
}

void PredictionScore::Add(PredictionVerdict verdict) {
  if (!IsCounted(verdict)) return;
  ++checked;
  if (IsCorrect(verdict)) ++correct;
}
