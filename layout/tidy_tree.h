// The tidy layout of one binary tree, horizontally: Reingold and Tilford's
// rule in the linear-time form of Walker as corrected by Buchheim, Juenger
// and Leipert, for boxes of differing widths.
#pragma once

#include <vector>

#include "model/forest_snapshot.h"

// Sets x[i], the centre of node i relative to the centre of `root`, for
// every node i of the tree under `root`; leaves other entries of `x` alone.
//
// REQUIRES: `root` is an index in snapshot.nodes whose subtree is stored in
// pre-order as the snapshot stores it (the node, its "0" subtree, its "1"
// subtree, each parent with both children); widths and x have an entry per
// snapshot node; widths >= 0; gap >= 0.
//
// Guarantees, with levels counted down from the root:
//   - a parent is centred over its two children, the "0" child to the left;
//   - boxes on one level (of width widths[i], centred at x[i]) are at least
//     `gap` apart, in left-to-right order of the tree;
//   - each parent's two subtrees are as close as that allows: on some level
//     the facing boxes are exactly `gap` apart;
//   - the positions within a subtree depend on that subtree alone, so a
//     subtree laid out inside a larger tree keeps its shape.
// Time and extra space are linear in the size of the tree.
void LayOutTree(const ForestSnapshot& snapshot, int root, const std::vector<double>& widths,
                double gap, std::vector<double>& x);

// One past the last index of the subtree under `node` in snapshot.nodes.
// REQUIRES: as for LayOutTree.
int SubtreeEnd(const ForestSnapshot& snapshot, int node);
