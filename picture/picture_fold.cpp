#include "picture/picture_fold.h"

#include <cstddef>
#include <vector>

#include "layout/tidy_tree.h"
#include "picture/edge_item.h"
#include "picture/node_item.h"

int LeavesBelow(const ForestSnapshot& snapshot, int index) {
  int leaves = 0;
  const int end = SubtreeEnd(snapshot, index);
  for (int i = index; i < end; ++i) {
    if (snapshot.nodes[static_cast<std::size_t>(i)].IsLeaf()) ++leaves;
  }
  return leaves;
}

void ApplyFolds(const ForestSnapshot& snapshot, const ForestItems& items,
                const std::set<int>& folded) {
  if (folded.empty()) return;
  // Per node: hidden under a folded ancestor; folded itself.
  std::vector<bool> hidden(snapshot.nodes.size(), false);
  std::vector<bool> closed(snapshot.nodes.size(), false);
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    if (hidden[i] || node.IsLeaf() || folded.count(node.slot) == 0) continue;
    closed[i] = true;
    items.nodes[i]->SetFolded(LeavesBelow(snapshot, static_cast<int>(i)));
    const auto end = static_cast<std::size_t>(SubtreeEnd(snapshot, static_cast<int>(i)));
    for (std::size_t below = i + 1; below < end; ++below) {
      hidden[below] = true;
      items.nodes[below]->setVisible(false);
    }
  }
  for (EdgeItem* edge : items.edges) {
    const int from = snapshot.indexOfSlot[static_cast<std::size_t>(edge->ParentSlot())];
    if (hidden[static_cast<std::size_t>(from)] || closed[static_cast<std::size_t>(from)]) {
      edge->setVisible(false);
    }
  }
}
