#include "model/generation.h"

#include <cassert>

#include "model/forest.h"
#include "model/order_by_count.h"

void MergeStep(Forest& forest) {
  std::vector<HuffNode*>& RootList = forest.RootList;
  std::int32_t& UsedSlots = forest.UsedSlots;
  assert(RootList.size() >= 2);
  assert(UsedSlots >= 0 && static_cast<std::size_t>(UsedSlots) < forest.NodePool.size());
  HuffNode* const a = RootList[0];
  HuffNode* const b = RootList[1];
  HuffNode& parent = forest.NodePool[static_cast<std::size_t>(UsedSlots)];
  parent.parent = nullptr;
  parent.left = a;
  parent.right = b;
  parent.chr = -1;
  parent.cnt = a->cnt + b->cnt;
  parent.code.clear();
  a->parent = &parent;
  b->parent = &parent;

  RootList[0] = &parent;
  ++UsedSlots;
  RootList.erase(RootList.begin() + 1);
  OrderByCount(RootList.data(), RootList.data() + RootList.size());
  ++forest.ModelEpoch;  // Links to RootList entries now lead elsewhere.
}

bool RunGeneration(Forest& forest, bool stepMode) {
  if (forest.NodePool.empty() || forest.GenerationDone) return false;
  while (forest.RootList.size() > 1) {
    MergeStep(forest);
    if (stepMode) break;
  }
  return true;
}

bool CompleteIfSingleRoot(Forest& forest) {
  if (forest.RootList.size() != 1) return false;
  forest.GenerationDone = true;
  return true;
}

bool ClickGenerate(Forest& forest, bool stepMode) {
  if (!RunGeneration(forest, stepMode)) return false;
  CompleteIfSingleRoot(forest);
  return true;
}
