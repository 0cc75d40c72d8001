#include "model/history.h"

#include <algorithm>
#include <cassert>

#include "model/generation.h"

std::size_t MergesToComplete(const Forest& forest) {
  return forest.CensusLeaves.empty() ? 0 : forest.CensusLeaves.size() - 1;
}

ForestStep CurrentStep(const Forest& forest) {
  if (forest.CensusLeaves.empty()) return {};
  return {static_cast<std::size_t>(forest.UsedSlots) - forest.CensusLeaves.size(),
          forest.GenerationDone};
}

void GoToStep(Forest& forest, ForestStep step) {
  std::vector<HuffNode>& NodePool = forest.NodePool;
  std::vector<HuffNode*>& RootList = forest.RootList;
  const std::vector<HuffNode>& CensusLeaves = forest.CensusLeaves;
  const std::size_t n = CensusLeaves.size();
  assert(n > 0 && NodePool.size() == 2 * n - 1);
  assert(step.merges <= n - 1 && (!step.done || step.merges == n - 1));

  std::copy(CensusLeaves.begin(), CensusLeaves.end(), NodePool.begin());
  std::fill(NodePool.begin() + static_cast<std::ptrdiff_t>(n), NodePool.end(), HuffNode{});
  RootList.clear();
  for (std::size_t i = 0; i < n; ++i) RootList.push_back(&NodePool[i]);
  forest.UsedSlots = static_cast<std::int32_t>(n);
  forest.GenerationDone = false;
  ++forest.ModelEpoch;
  for (std::size_t k = 0; k < step.merges; ++k) MergeStep(forest);
  forest.GenerationDone = step.done;
}

void StepHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

void StepHistory::Record(ForestStep before, ForestStep after) {
  if (before == after) return;
  undo_.push_back({before, after});
  redo_.clear();
}

ForestStep StepHistory::Undo() {
  assert(CanUndo());
  const Move move = undo_.back();
  undo_.pop_back();
  redo_.push_back(move);
  return move.before;
}

ForestStep StepHistory::Redo() {
  assert(CanRedo());
  const Move move = redo_.back();
  redo_.pop_back();
  undo_.push_back(move);
  return move.after;
}
