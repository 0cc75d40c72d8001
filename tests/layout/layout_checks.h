// The properties every picture of a forest must have, checked from the
// boxes alone, so that the layout's result and boxes read back from an SVG
// document are held to the same rules. Failures are reported through gtest.
#pragma once

#include <string>
#include <vector>

#include "layout/forest_layout.h"

// A node as the checks see it: its place in the forest and its box. Nodes
// come in listing order: each tree in pre-order, roots in RootList order.
struct PlacedNode {
  int parent = -1;
  int left = -1;
  int right = -1;
  NodeBox box;
};

struct PictureRules {
  double nodeGap = 0;      // Least space between boxes on one level of a tree.
  double treeGap = 0;      // Least space between trees in a row.
  double rowGap = 0;       // Space between rows.
  double maxRowWidth = 0;  // Widest row of more than one tree.
  double width = 0;        // The picture; every box lies inside it.
  double height = 0;
  double tolerance = 1e-6;  // Allowed error of every comparison.
  // Every level the same distance below the one above (down); otherwise
  // only below it (right, where each column is as wide as its widest box).
  bool uniformLevels = true;
};

// The places of the snapshot's nodes in `layout`.
std::vector<PlacedNode> PlacedNodes(const ForestSnapshot& snapshot, const ForestLayout& layout);

// Within each tree: every parent centred over its children, the 0-child left
// of the 1-child; every level the same distance below the one above it
// and each child's box wholly below its parent's; the two subtrees of every
// parent exactly nodeGap apart where they come closest (so never closer, and
// no further apart than the contours need).
void ExpectTidyTrees(const std::vector<PlacedNode>& nodes, const PictureRules& rules,
                     const std::string& where);

// Within each tree, the boxes of one depth are centred on one line.
void ExpectLevelsOnLines(const std::vector<PlacedNode>& nodes, const std::string& where);

// No two boxes of the whole picture overlap.
void ExpectNoOverlap(const std::vector<PlacedNode>& nodes, const std::string& where);

// Trees follow in reading order, rows wrap only where the next tree would not
// fit, rows keep to the width, gaps are kept, and all boxes lie inside the
// picture.
void ExpectRowsOfTrees(const std::vector<PlacedNode>& nodes, const PictureRules& rules,
                       const std::string& where);

// One past the last node of the subtree under `node` (pre-order).
int EndOfSubtree(const std::vector<PlacedNode>& nodes, int node);
