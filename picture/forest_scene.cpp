/*
 * Lays out a snapshot and fills a scene with its node and edge items. Boxes are matched to nodes
 * by index, so FillScene needs the layout made from the same snapshot. The returned lists point at
 * items the scene owns.
 */
#include "picture/forest_scene.h"

#include <algorithm>

#include "picture/edge_item.h"
#include "picture/node_item.h"
#include "picture/node_style.h"

ForestLayout LayOutPicture(const ForestSnapshot& snapshot, const NodeStyle& style, double rowWidth,
                           Orientation orientation) {
  LayoutOptions options = style.Options(rowWidth);
  options.orientation = orientation;
  return LayOutForest(
      snapshot, [&style](const SnapshotNode& node) { return style.SizeOf(node); }, options);
}

ForestItems FillScene(QGraphicsScene& scene, const ForestSnapshot& snapshot,
                      const ForestLayout& layout, const NodeStyle& style) {
  // Deletes the items of the previous fill, so pointers from an earlier ForestItems dangle from
  // here on; a ForestAnimation still holding them must be stopped with Abandon() first.
  scene.clear();
  ForestItems items;
  items.nodes.reserve(snapshot.nodes.size());
  items.edges.reserve(snapshot.nodes.size());
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    auto* item = new NodeItem(node, layout.boxes[i], style);
    scene.addItem(item);
    items.nodes.push_back(item);
    if (node.newest) items.newest = static_cast<int>(i);
    if (node.IsLeaf()) continue;
    const NodeBox& from = layout.boxes[i];
    // Both edges bend at one x, halfway to the nearer child: a right side at 40 and children at 60
    // and 80 give 50. EdgeItem uses it only when laid out to the right.
    const double elbow =
        (from.Right() + std::min(layout.boxes[static_cast<std::size_t>(node.left)].Left(),
                                 layout.boxes[static_cast<std::size_t>(node.right)].Left())) /
        2;
    for (const int child : {node.left, node.right}) {
      const SnapshotNode& to = snapshot.nodes[static_cast<std::size_t>(child)];
      auto* edge = new EdgeItem(layout.boxes[i], layout.boxes[static_cast<std::size_t>(child)],
                                child == node.left ? '0' : '1', node.newest, style.Font(),
                                node.slot, to.slot, layout.orientation, elbow);
      scene.addItem(edge);
      items.edges.push_back(edge);
    }
  }
  scene.setSceneRect(0, 0, layout.width, layout.height);
  return items;
}
