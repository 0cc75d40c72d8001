#include "lesson/step_narration.h"

#include "model/listing.h"

namespace {

// The step `to` is the one a single "1つ進む" from `from` reaches.
bool OneForward(ForestStep from, ForestStep to) {
  return (to.merges == from.merges + 1) || (to.merges == from.merges && !from.done && to.done);
}

NarratedRoot RootOf(const ForestSnapshot& now, int index,
                    const std::function<bool(int)>& drawable) {
  const SnapshotNode& node = now.nodes[static_cast<std::size_t>(index)];
  NarratedRoot root;
  root.leaf = node.IsLeaf();
  root.count = node.count;
  if (root.leaf) {
    root.symbol = node.symbol;
    root.drawable = !drawable || drawable(node.symbol);
  } else {
    root.label = LabelAsRoot(node);
  }
  return root;
}

// Tells the last merge done, the one that made the newest parent.
void TellLastMerge(const ForestSnapshot& now, const std::function<bool(int)>& drawable,
                   StepNarration& told) {
  for (const SnapshotNode& node : now.nodes) {
    if (!node.newest) continue;
    told.event = StepEvent::kMerge;
    told.left = RootOf(now, node.left, drawable);
    told.right = RootOf(now, node.right, drawable);
    told.parent = node.label;
    return;
  }
}

void TellTotals(const ForestSnapshot& now, StepNarration& told) {
  long double symbols = 0;
  for (const SnapshotNode& node : now.nodes) {
    if (!node.IsLeaf()) continue;
    told.totalBits += static_cast<long double>(node.count) * node.Depth();
    symbols += static_cast<long double>(node.count);
  }
  told.complete = true;
  told.averageBits = symbols > 0 ? told.totalBits / symbols : 0.0L;
}

}  // namespace

std::string LabelAsRoot(const SnapshotNode& node) {
  std::string label = node.label.substr(node.path.size());
  if (label.compare(0, kNodeTag.size(), kNodeTag) == 0) label.replace(0, kNodeTag.size(), kRootTag);
  return label;
}

bool SameLeaves(const ForestSnapshot& a, const ForestSnapshot& b) {
  if (a.leaves == 0 || a.leaves != b.leaves) return false;
  for (int slot = 0; slot < a.leaves; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    if (s >= a.indexOfSlot.size() || s >= b.indexOfSlot.size()) return false;
    const int i = a.indexOfSlot[s];
    const int j = b.indexOfSlot[s];
    if (i < 0 || j < 0) return false;
    const SnapshotNode& x = a.nodes[static_cast<std::size_t>(i)];
    const SnapshotNode& y = b.nodes[static_cast<std::size_t>(j)];
    if (x.symbol != y.symbol || x.count != y.count) return false;
  }
  return true;
}

StepNarration NarrateStep(const ForestSnapshot& now, ForestStep step,
                          const std::optional<ForestStep>& from,
                          const std::function<bool(int)>& drawable) {
  StepNarration told;
  told.to = step;
  told.unit = now.unit;
  if (now.nodes.empty()) return told;
  if (from && *from != step && !OneForward(*from, step)) {
    told.move = OneForward(step, *from) ? StepMove::kOneBack : StepMove::kJump;
    told.from = *from;
  }
  if (step.merges == 0) {
    told.event = step.done ? StepEvent::kOneLeaf : StepEvent::kLeaves;
    told.leaves = now.leaves;
  } else {
    TellLastMerge(now, drawable, told);
  }
  if (step.done) TellTotals(now, told);
  return told;
}
