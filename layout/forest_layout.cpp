#include "layout/forest_layout.h"

#include <algorithm>
#include <cstddef>

#include "layout/tidy_tree.h"

namespace {

// One tree laid out in its own frame: root centre at x = 0, root level 0.
struct TreeExtent {
  int root = 0;
  int end = 0;       // One past the tree's last node index.
  double left = 0;   // Leftmost box edge, relative to the root's centre.
  double right = 0;  // Rightmost box edge.
  int depth = 0;     // Deepest level below the root.
  double Width() const { return right - left; }
};

}  // namespace

ForestLayout LayOutForest(const ForestSnapshot& snapshot, const MeasureBox& measure,
                          const LayoutOptions& options) {
  // Everything is worked out along the sibling axis ("along", x when down)
  // and the depth axis ("across", y when down), and turned at the end.
  const bool down = options.orientation == Orientation::kDown;
  ForestLayout layout;
  layout.orientation = options.orientation;
  const std::size_t count = snapshot.nodes.size();
  layout.boxes.resize(count);
  std::vector<double> along(count);
  std::vector<double> across(count);
  double tallest = 0;
  int deepest = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const BoxSize size = measure(snapshot.nodes[i]);
    layout.boxes[i].width = size.width;
    layout.boxes[i].height = size.height;
    along[i] = down ? size.width : size.height;
    across[i] = down ? size.height : size.width;
    tallest = std::max(tallest, across[i]);
    deepest = std::max(deepest, snapshot.nodes[i].Depth());
  }
  // Each level's extent across, and its centre line's distance from the
  // root level's: every level as tall as the tallest box when down, each
  // column as wide as its own widest box when right.
  const std::size_t levels = deepest < 0 ? 0 : static_cast<std::size_t>(deepest) + 1;
  std::vector<double> levelSize(levels, down ? tallest : 0.0);
  if (!down) {
    for (std::size_t i = 0; i < count; ++i) {
      double& size = levelSize[static_cast<std::size_t>(snapshot.nodes[i].Depth())];
      size = std::max(size, across[i]);
    }
  }
  std::vector<double> levelOffset(levels, 0.0);
  for (std::size_t d = 1; d < levels; ++d) {
    levelOffset[d] =
        levelOffset[d - 1] + levelSize[d - 1] / 2 + options.levelGap + levelSize[d] / 2;
  }
  layout.levelPitch = levels > 1 ? levelOffset[1] : tallest + options.levelGap;

  // Each tree in its own frame; along relative to its root for now.
  std::vector<double> x(count, 0.0);
  std::vector<TreeExtent> trees;
  trees.reserve(snapshot.roots.size());
  for (const int root : snapshot.roots) {
    TreeExtent tree;
    tree.root = root;
    tree.end = SubtreeEnd(snapshot, root);
    LayOutTree(snapshot, root, along, options.nodeGap, x);
    tree.left = -along[static_cast<std::size_t>(root)] / 2;
    tree.right = -tree.left;
    for (int i = root; i < tree.end; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      tree.left = std::min(tree.left, x[k] - along[k] / 2);
      tree.right = std::max(tree.right, x[k] + along[k] / 2);
      tree.depth = std::max(tree.depth, snapshot.nodes[k].Depth());
    }
    trees.push_back(tree);
  }

  // Rows: fill each as far as maxRowWidth allows, then move every tree of
  // the row to its place.
  double top = options.margin;  // Top edge of the current row.
  double widest = 0;
  std::size_t first = 0;
  while (first < trees.size()) {
    std::size_t last = first + 1;  // One past the row's last tree.
    double rowWidth = trees[first].Width();
    while (last < trees.size() &&
           rowWidth + options.treeGap + trees[last].Width() <= options.maxRowWidth) {
      rowWidth += options.treeGap + trees[last].Width();
      ++last;
    }
    std::size_t rowDepth = 0;
    double cursor = options.margin;
    const double rootLine = top + levelSize[0] / 2;
    for (std::size_t t = first; t < last; ++t) {
      const TreeExtent& tree = trees[t];
      const double rootAlong = cursor - tree.left;
      for (int i = tree.root; i < tree.end; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double a = rootAlong + x[k];
        const double c =
            rootLine + levelOffset[static_cast<std::size_t>(snapshot.nodes[k].Depth())];
        layout.boxes[k].x = down ? a : c;
        layout.boxes[k].y = down ? c : a;
      }
      cursor += tree.Width() + options.treeGap;
      rowDepth = std::max(rowDepth, static_cast<std::size_t>(tree.depth));
    }
    widest = std::max(widest, rowWidth);
    top += levelSize[0] / 2 + levelOffset[rowDepth] + levelSize[rowDepth] / 2 + options.rowGap;
    first = last;
  }
  if (!trees.empty()) top -= options.rowGap;
  const double alongSize = widest + 2 * options.margin;
  const double acrossSize = top + options.margin;
  layout.width = down ? alongSize : acrossSize;
  layout.height = down ? acrossSize : alongSize;
  return layout;
}
