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

// The two queues as a two-queue rule saw them just before the merge that
// made the parent in slot `made`: a node waits in its queue while no merge
// before that one took it (its parent, if any, is `made` or newer).
class QueuesBefore {
 public:
  QueuesBefore(const ForestSnapshot& now, int made) : now_(now), made_(made) {}

  // The index of the front of `queue` once the node `taken` (-1: none) is
  // gone, or -1 when that queue is empty.
  int Front(TieQueue queue, int taken) const {
    const int first = queue == TieQueue::kLeaves ? 0 : now_.leaves;
    const int end = queue == TieQueue::kLeaves ? now_.leaves : made_;
    for (int slot = first; slot < end; ++slot) {
      const int index = now_.indexOfSlot[static_cast<std::size_t>(slot)];
      if (index < 0 || index == taken) continue;
      const int parent = now_.nodes[static_cast<std::size_t>(index)].parent;
      if (parent < 0 || now_.nodes[static_cast<std::size_t>(parent)].slot >= made_) return index;
    }
    return -1;
  }

 private:
  const ForestSnapshot& now_;
  int made_;
};

// How the node `index` was taken, with `before` (-1: none) already taken
// by the same merge.
QueueTake TakeOf(const ForestSnapshot& now, const QueuesBefore& queues, int index, int before,
                 const std::function<bool(int)>& drawable) {
  QueueTake take;
  take.from =
      now.nodes[static_cast<std::size_t>(index)].IsLeaf() ? TieQueue::kLeaves : TieQueue::kParents;
  const int other =
      queues.Front(take.from == TieQueue::kLeaves ? TieQueue::kParents : TieQueue::kLeaves, before);
  take.otherEmpty = other < 0;
  if (other >= 0) take.otherFront = RootOf(now, other, drawable);
  return take;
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
    if (told.rule != TieRule::kSort) {
      const QueuesBefore queues(now, node.slot);
      told.leftTake = TakeOf(now, queues, node.left, -1, drawable);
      told.rightTake = TakeOf(now, queues, node.right, node.left, drawable);
    }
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
  told.rule = now.tieRule;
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
