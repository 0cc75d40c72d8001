/*
 * Keeps the state of a guessing round: Pick gathers up to two nodes, Confirm judges and scores
 * them, Reveal gives the answer without scoring, and ForestChanged drops the picks. Picks and
 * marks are held as slots, while the checks work on snapshot indexes, so each is converted against
 * the forest passed in. Each action also sets saying_, the message due to the learner.
 */
#include "lesson/prediction_round.h"

#include <algorithm>
#include <cstddef>

int IndexOfSlot(const ForestSnapshot& forest, int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= forest.indexOfSlot.size()) return -1;
  return forest.indexOfSlot[static_cast<std::size_t>(slot)];
}

std::vector<int> IndexesOfSlots(const ForestSnapshot& forest, const std::vector<int>& slots) {
  std::vector<int> indexes;
  indexes.reserve(slots.size());
  for (const int slot : slots) indexes.push_back(IndexOfSlot(forest, slot));
  return indexes;
}

namespace {

int SlotAt(const ForestSnapshot& forest, int index) {
  return forest.nodes[static_cast<std::size_t>(index)].slot;
}

}  // namespace

void PredictionRound::SetOn(bool on) {
  // Setting the same state again must not wipe the score or the picks.
  if (on == on_) return;
  on_ = on;
  picked_.clear();
  marked_.clear();
  // Cleared on starting only, so the last score outlives the end of the round.
  if (on) score_ = PredictionScore{};
  saying_ = on ? PredictionSaying::kPrompt : PredictionSaying::kNothing;
}

void PredictionRound::Pick(int slot, const ForestSnapshot& forest) {
  if (!on_ || IndexOfSlot(forest, slot) < 0) return;
  const auto found = std::find(picked_.begin(), picked_.end(), slot);
  if (found != picked_.end()) {
    picked_.erase(found);
  } else {
    // A third pick pushes out the oldest: 4 and 7, then 9, leaves 7 and 9. Picking 7 again takes
    // it back.
    if (picked_.size() == 2) picked_.erase(picked_.begin());
    picked_.push_back(slot);
  }
  marked_.clear();
  saying_ = picked_.empty() ? PredictionSaying::kPrompt : PredictionSaying::kPicked;
}

PredictionCheck PredictionRound::Confirm(const ForestSnapshot& forest) {
  checkedPicks_ = IndexesOfSlots(forest, picked_);
  check_ = CheckPicks(forest, checkedPicks_);
  score_.Add(check_.verdict);
  marked_.clear();
  saying_ = PredictionSaying::kVerdict;
  // Only a wrong guess marks the right pair and clears all picks; after kSameRootTwice the single
  // pick stays, ready for a second.
  if (check_.verdict == PredictionVerdict::kWrong) {
    marked_ = {SlotAt(forest, check_.merging[0]), SlotAt(forest, check_.merging[1])};
    picked_.clear();
  } else if (check_.verdict == PredictionVerdict::kNotARoot) {
    picked_.erase(std::remove_if(picked_.begin(), picked_.end(),
                                 [&forest](int slot) {
                                   // Used unchecked, since Pick admits only slots that name a
                                   // node; `forest` must still be the one picked from.
                                   const int index = IndexOfSlot(forest, slot);
                                   return forest.nodes[static_cast<std::size_t>(index)].parent >= 0;
                                 }),
                  picked_.end());
  }
  return check_;
}

void PredictionRound::Reveal(const ForestSnapshot& forest) {
  // No root has index -1, so nothing is judged, but `merging` is filled in. With fewer than two
  // roots it stays -1, which SlotAt must not be given.
  check_ = CheckPrediction(forest, -1, -1);
  checkedPicks_.clear();
  saying_ = PredictionSaying::kAnswer;
  if (check_.verdict == PredictionVerdict::kNothingToMerge) return;
  picked_.clear();
  marked_ = {SlotAt(forest, check_.merging[0]), SlotAt(forest, check_.merging[1])};
}

void PredictionRound::ForestChanged(bool keepFeedback) {
  picked_.clear();
  marked_.clear();
  // With `keepFeedback` the last verdict or answer stays, though its picks and marks are gone.
  if (on_ && !keepFeedback) saying_ = PredictionSaying::kPrompt;
}
