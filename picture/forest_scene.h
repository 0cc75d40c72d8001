// Builds the picture's scene from a forest: the tidy layout of the snapshot
// with the boxes the node style measures, one NodeItem per node and one
// EdgeItem per parent-child edge.
#pragma once

#include <QGraphicsScene>
#include <vector>

#include "layout/forest_layout.h"
#include "model/forest_snapshot.h"

class EdgeItem;
class NodeItem;
class NodeStyle;

struct ForestItems {
  std::vector<NodeItem*> nodes;  // Per snapshot node, same index; owned by the scene.
  std::vector<EdgeItem*> edges;  // Owned by the scene.
  int newest = -1;               // Snapshot index of the parent the last merge made.
};

// Lays `snapshot` out with `style`'s box sizes and spacing in `orientation`,
// the trees wrapped into rows at most `rowWidth` wide (a wider tree gets a
// row of its own); laid out to the right, into columns `rowWidth` high.
ForestLayout LayOutPicture(const ForestSnapshot& snapshot, const NodeStyle& style, double rowWidth,
                           Orientation orientation = Orientation::kDown);

// REQUIRES: `layout` is LayOutPicture's for this snapshot and style; `style`
// outlives the items.
// Empties `scene`, fills it with the forest's items, and makes its rectangle
// the whole picture.
ForestItems FillScene(QGraphicsScene& scene, const ForestSnapshot& snapshot,
                      const ForestLayout& layout, const NodeStyle& style);
