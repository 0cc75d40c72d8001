#include "model/snapshot_sink.h"

#include <utility>

#include "model/listing.h"

SnapshotSink::SnapshotSink(const Forest& forest, TreeSink& next) : forest_(forest), next_(next) {
  snapshot_.nodes.reserve(static_cast<std::size_t>(forest.UsedSlots));
}

TreeItem SnapshotSink::AppendItem(TreeItem parent, const std::string& label, NodeLink link) {
  const Item* above = static_cast<const Item*>(parent);
  const HuffNode& record = **link;
  const int index = static_cast<int>(snapshot_.nodes.size());
  SnapshotNode node;
  node.label = label;
  node.count = record.cnt;
  const bool leaf = record.left == nullptr && record.right == nullptr;
  node.symbol = leaf ? record.chr : -1;
  node.unit = forest_.Symbols;
  node.slot = static_cast<int>(&record - forest_.NodePool.data());
  if (above == nullptr) {
    snapshot_.roots.push_back(index);
  } else {
    SnapshotNode& up = snapshot_.nodes[static_cast<std::size_t>(above->index)];
    const bool zeroSide = up.left < 0;
    (zeroSide ? up.left : up.right) = index;
    node.parent = above->index;
    node.path = up.path + (zeroSide ? '0' : '1');
  }
  snapshot_.nodes.push_back(std::move(node));
  // The view's item last: if it throws, the listing stops with this node
  // copied, which Take() then never hands out.
  const TreeItem next = next_.AppendItem(above != nullptr ? above->next : nullptr, label, link);
  items_.push_back({index, next});
  return &items_.back();
}

ForestSnapshot SnapshotSink::Take() {
  FinishSnapshot(forest_, snapshot_);
  return std::move(snapshot_);
}

ForestSnapshot ListWithSnapshot(Forest& forest, TreeSink& view) {
  SnapshotSink sink(forest, view);
  ListRoots(forest, sink);
  return sink.Take();
}
