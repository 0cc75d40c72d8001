// A plain copy of the current forest, taken from the model, from which the
// picture is laid out and written. Holding one does not hold the model: it
// stays valid after the model changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/forest.h"
#include "model/history.h"
#include "model/huff_node.h"
#include "model/symbol_unit.h"
#include "model/tie_rules.h"

struct SnapshotNode {
  std::string label;    // Exactly as the listing shows it: "10[62]2", "[ROOT]11", "1[NODE]6".
  std::string path;     // The node's code from its root: '0'/'1' text, empty for a root.
  Count count = 0;      // Occurrences, or the sum of the children's.
  int symbol = -1;      // A leaf's byte value or code point; -1 for a parent.
  int left = -1;        // Index of the "0" child in ForestSnapshot::nodes; -1 for a leaf.
  int right = -1;       // Index of the "1" child; -1 for a leaf.
  int parent = -1;      // Index of the parent; -1 for a root.
  int slot = -1;        // The node's NodePool slot, to reach the model's record.
  bool newest = false;  // Made by the last merge.
  bool merged = false;  // One of the two roots the last merge joined.
  SymbolUnit unit = SymbolUnit::kBytes;  // What `symbol` is: a byte or a code point.

  bool IsLeaf() const { return left < 0; }
  int Depth() const { return static_cast<int>(path.size()); }
};

struct ForestSnapshot {
  // Every node in listing order: each root's tree in pre-order (node, its
  // "0" side, its "1" side), roots one after another. A node's descendants
  // therefore directly follow it, and every index is greater than its
  // parent's.
  std::vector<SnapshotNode> nodes;
  // Indexes of the roots in RootList order.
  std::vector<int> roots;
  // NodePool slot -> index in `nodes`; -1 for a slot not yet in use.
  std::vector<int> indexOfSlot;
  int leaves = 0;   // n, the number of distinct byte values.
  int merges = 0;   // Merges done so far: UsedSlots - n; the tree is complete at n - 1.
  ForestStep step;  // Where the forest stood: merges, and complete or not.
  std::size_t mergesToComplete = 0;      // n - 1; 0 for an empty forest.
  SymbolUnit unit = SymbolUnit::kBytes;  // What the leaves' symbols are.
  // The rule the forest's merges broke ties by. The model does not know
  // it: TakeSnapshot() says kSort, and whoever stepped the forest by
  // another rule sets it.
  TieRule tieRule = TieRule::kSort;
};

// Copies `forest` from its records, walking it as the listing does, so the
// labels and paths are the listing's byte for byte. Changes nothing in the
// forest. An empty forest gives an empty snapshot.
// REQUIRES: the forest's invariants hold (a census has run, or it is empty).
ForestSnapshot TakeSnapshot(const Forest& forest);

// Fills in what a snapshot holds besides its nodes and roots (the step, the
// counts of leaves and merges, the slots' indexes, the last merge's marks),
// once `snapshot.nodes` and `snapshot.roots` hold the forest in listing
// order.
void FinishSnapshot(const Forest& forest, ForestSnapshot& snapshot);
