#include "model/forest_snapshot.h"

#include "model/listing.h"

namespace {

// Copies the tree below `record` in pre-order, as the listing walks it.
class SnapshotWalk {
 public:
  SnapshotWalk(const Forest& forest, ForestSnapshot& snapshot)
      : pool_(forest.NodePool.data()), unit_(forest.Symbols), snapshot_(snapshot) {}

  int Copy(const HuffNode& record, int parent) {
    const int index = static_cast<int>(snapshot_.nodes.size());
    SnapshotNode node;
    node.label = NodeLabel(record, path_, parent < 0);
    node.path = path_;
    node.count = record.cnt;
    const bool leaf = record.left == nullptr && record.right == nullptr;
    node.symbol = leaf ? record.chr : -1;
    node.unit = unit_;
    node.slot = static_cast<int>(&record - pool_);
    node.parent = parent;
    snapshot_.nodes.push_back(std::move(node));
    // A merge always sets both children.
    if (record.left != nullptr && record.right != nullptr) {
      path_.push_back('0');
      const int left = Copy(*record.left, index);
      path_.back() = '1';
      const int right = Copy(*record.right, index);
      path_.pop_back();
      snapshot_.nodes[static_cast<std::size_t>(index)].left = left;
      snapshot_.nodes[static_cast<std::size_t>(index)].right = right;
    }
    return index;
  }

 private:
  const HuffNode* pool_;
  SymbolUnit unit_;
  ForestSnapshot& snapshot_;
  std::string path_;
};

}  // namespace

ForestSnapshot TakeSnapshot(const Forest& forest) {
  ForestSnapshot snapshot;
  if (!forest.NodePool.empty()) {
    snapshot.nodes.reserve(static_cast<std::size_t>(forest.UsedSlots));
    SnapshotWalk walk(forest, snapshot);
    for (const HuffNode* root : forest.RootList) snapshot.roots.push_back(walk.Copy(*root, -1));
  }
  FinishSnapshot(forest, snapshot);
  return snapshot;
}

void FinishSnapshot(const Forest& forest, ForestSnapshot& snapshot) {
  snapshot.step = CurrentStep(forest);
  snapshot.mergesToComplete = MergesToComplete(forest);
  snapshot.unit = forest.Symbols;
  if (forest.NodePool.empty()) return;
  snapshot.leaves = static_cast<int>((forest.NodePool.size() + 1) / 2);
  snapshot.merges = forest.UsedSlots - snapshot.leaves;

  snapshot.indexOfSlot.assign(forest.NodePool.size(), -1);
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    snapshot.indexOfSlot[static_cast<std::size_t>(snapshot.nodes[i].slot)] = static_cast<int>(i);
  }
  // The last merge filled the slot just below UsedSlots.
  if (snapshot.merges > 0) {
    const int newest = snapshot.indexOfSlot[static_cast<std::size_t>(forest.UsedSlots - 1)];
    SnapshotNode& node = snapshot.nodes[static_cast<std::size_t>(newest)];
    node.newest = true;
    snapshot.nodes[static_cast<std::size_t>(node.left)].merged = true;
    snapshot.nodes[static_cast<std::size_t>(node.right)].merged = true;
  }
}
