// The picture of a whole forest: every tree laid out tidily, the trees side
// by side in RootList order, wrapped into rows.
//
// Two orientations share one set of rules, stated along two axes: the depth
// axis, along which each level lies one step beyond its parent's, and the
// sibling axis, along which the nodes of one level stand side by side.
//   - down: depth runs down the page, siblings left to right (the root on
//     top, the 0-child left of the 1-child);
//   - right: depth runs left to right, siblings top to bottom (the root on
//     the left, the 0-child above the 1-child). Each level is then a column
//     as wide as its widest box, so that a deep tree of short labels stays
//     narrow, and the trees of a forest stack downwards, wrapping into
//     columns instead of rows.
#pragma once

#include <functional>
#include <vector>

#include "model/forest_snapshot.h"

enum class Orientation { kDown, kRight };

// The size a node's box needs, e.g. for its label in some font.
struct BoxSize {
  double width = 0;
  double height = 0;
};

// A node's box: centre and size, in picture coordinates (y grows downwards).
struct NodeBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double Left() const { return x - width / 2; }
  double Right() const { return x + width / 2; }
  double Top() const { return y - height / 2; }
  double Bottom() const { return y + height / 2; }
};

// Distances along the sibling axis are "widths" and those along the depth
// axis "heights" below, as they are in the down orientation.
struct LayoutOptions {
  double nodeGap = 10;        // Least clear space between two boxes on one level.
  double levelGap = 30;       // Clear space between the tallest box of a level and the next level.
  double treeGap = 24;        // Least clear space between two trees in a row.
  double rowGap = 40;         // Clear space between two rows of trees.
  double maxRowWidth = 1600;  // Width the trees of one row may take together.
  double margin = 16;         // Clear space around the whole picture.
  Orientation orientation = Orientation::kDown;
};

struct ForestLayout {
  std::vector<NodeBox> boxes;  // One per snapshot node, same index.
  double width = 0;            // The whole picture, margins included.
  double height = 0;
  // Down: the distance from one level's centres to the next's. Right: the
  // same for the first two columns (columns differ in width).
  double levelPitch = 0;
  Orientation orientation = Orientation::kDown;
};

using MeasureBox = std::function<BoxSize(const SnapshotNode&)>;

// Lays out `snapshot`, asking `measure` once per node for its box size.
//
// REQUIRES: the snapshot is as TakeSnapshot() makes it (or built the same
// way); sizes >= 0; the option values >= 0.
//
// Guarantees:
//   - within each tree, what LayOutTree() guarantees, with gap nodeGap;
//   - every node's box is centred on its level's line; the levels of a row
//     are levelPitch apart, levelPitch = tallest box in the forest +
//     levelGap, so a child's box lies wholly below its parent's;
//   - the trees appear in RootList order, left to right along a row, rows
//     top to bottom; a tree starts a new row when its bounding box would end
//     more than maxRowWidth from the row's start, and a tree wider than that
//     has a row of its own;
//   - neighbouring trees in a row are treeGap apart (bounding boxes), the
//     roots of a row on one line, rows rowGap apart (bounding boxes);
//   - all boxes lie inside [margin, width - margin] x [margin, height -
//     margin]; an empty snapshot gives an empty picture of 2*margin square.
// In the right orientation all of this holds with the axes swapped (x for
// y, widths for heights, "above" for "left of", columns for rows), except
// that the levels are columns each as wide as the widest box at that depth
// in the forest, levelGap apart: a child's box lies wholly right of its
// parent's, and every box of a level is centred on its column's line.
//
// The result depends only on the arguments (no state): the same forest gives
// the same picture, and as long as levelPitch stays the same and `measure`
// looks only at a node's own count, byte and kind, a subtree keeps its shape
// when the forest around it changes (in the down orientation; in the right
// one its columns may widen with the forest).
ForestLayout LayOutForest(const ForestSnapshot& snapshot, const MeasureBox& measure,
                          const LayoutOptions& options = {});
