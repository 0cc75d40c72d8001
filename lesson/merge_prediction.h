// Checking a learner's prediction of the next merge against the merge the
// model makes: the first two roots in the order the sort leaves them.
//
// Standard library only: the verdict is a record, and the window words it.
#pragma once

#include <array>
#include <vector>

#include "model/forest_snapshot.h"
#include "model/huff_node.h"

enum class PredictionVerdict {
  kRight,           // The two roots the next merge joins, in either order.
  kRightCounts,     // Other roots, but with the same two counts: as many bits.
  kWrong,           // Counts that are not the two least.
  kSameRootTwice,   // One root picked as both: not a prediction.
  kNotARoot,        // A node below a root, or no node: not a prediction.
  kNothingToMerge,  // The forest has fewer than two roots.
};

struct PredictionCheck {
  PredictionVerdict verdict = PredictionVerdict::kNothingToMerge;
  // Snapshot indexes of the two roots the next merge joins (the first two
  // roots, the first becoming the "0" side); -1 when nothing is merged.
  std::array<int, 2> merging = {-1, -1};
  // Their counts, the two least of all roots (smallest first).
  std::array<Count, 2> leastCounts = {0, 0};
  // Where each pick stands among the roots (0 = first), -1 for a pick
  // that is not a root.
  std::array<int, 2> pickedPlaces = {-1, -1};
  // The pick that is not a root (its snapshot index, or -1 when the index
  // names no node), for kNotARoot.
  int notARoot = -1;
};

// Checks the picks `first` and `second` (snapshot indexes, in the order
// picked) against the next merge of `forest`. A prediction is a pair, so
// the order of the picks does not matter.
PredictionCheck CheckPrediction(const ForestSnapshot& forest, int first, int second);

// REQUIRES: at most two picks.
// Checks the picks made so far (snapshot indexes, in the order picked): one
// pick checks as that root picked twice, so that the learner is asked for
// another; none as no node.
PredictionCheck CheckPicks(const ForestSnapshot& forest, const std::vector<int>& picked);

// True for the verdicts that count as a prediction made (right, right
// counts, wrong); picking the same root twice or a non-root does not.
bool IsCounted(PredictionVerdict verdict);

// True for a prediction that builds a tree of the least total bits: right,
// or right counts with other roots.
bool IsCorrect(PredictionVerdict verdict);

// The score of one run of predictions: the verdicts counted, and of them
// the correct ones.
struct PredictionScore {
  int correct = 0;
  int checked = 0;

  // Adds a verdict; those not counted leave the score as it is.
  void Add(PredictionVerdict verdict);
};
