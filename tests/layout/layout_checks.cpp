#include "tests/layout/layout_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// For each level below `top` (0 = top's own level), the leftmost left edge
// and rightmost right edge of the subtree's boxes on it.
struct Extents {
  std::vector<double> left;
  std::vector<double> right;
};

// Each node's depth below its root, from the parent links.
std::vector<int> DepthsOf(const std::vector<PlacedNode>& nodes) {
  std::vector<int> depths(nodes.size(), 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].parent >= 0) depths[i] = depths[static_cast<std::size_t>(nodes[i].parent)] + 1;
  }
  return depths;
}

Extents ExtentsOf(const std::vector<PlacedNode>& nodes, const std::vector<int>& depths, int top) {
  Extents extents;
  const int topDepth = depths[static_cast<std::size_t>(top)];
  const int end = EndOfSubtree(nodes, top);
  for (int i = top; i < end; ++i) {
    const NodeBox& box = nodes[static_cast<std::size_t>(i)].box;
    const auto level = static_cast<std::size_t>(depths[static_cast<std::size_t>(i)] - topDepth);
    if (level >= extents.left.size()) {
      extents.left.resize(level + 1, kInf);
      extents.right.resize(level + 1, -kInf);
    }
    extents.left[level] = std::min(extents.left[level], box.Left());
    extents.right[level] = std::max(extents.right[level], box.Right());
  }
  return extents;
}

struct TreeBounds {
  int root = 0;
  double left = kInf, right = -kInf, top = kInf, bottom = -kInf;
};

}  // namespace

std::vector<PlacedNode> PlacedNodes(const ForestSnapshot& snapshot, const ForestLayout& layout) {
  std::vector<PlacedNode> nodes(snapshot.nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].parent = snapshot.nodes[i].parent;
    nodes[i].left = snapshot.nodes[i].left;
    nodes[i].right = snapshot.nodes[i].right;
    nodes[i].box = layout.boxes[i];
  }
  return nodes;
}

int EndOfSubtree(const std::vector<PlacedNode>& nodes, int node) {
  while (nodes[static_cast<std::size_t>(node)].left >= 0) {
    node = nodes[static_cast<std::size_t>(node)].right;
  }
  return node + 1;
}

void ExpectTidyTrees(const std::vector<PlacedNode>& nodes, const PictureRules& rules,
                     const std::string& where) {
  const double tol = rules.tolerance;
  double pitch = 0;
  for (const PlacedNode& node : nodes) {
    if (node.left >= 0) {
      pitch = nodes[static_cast<std::size_t>(node.left)].box.y - node.box.y;
      break;
    }
  }
  const std::vector<int> depths = DepthsOf(nodes);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlacedNode& node = nodes[i];
    if (node.left < 0) continue;
    const NodeBox& l = nodes[static_cast<std::size_t>(node.left)].box;
    const NodeBox& r = nodes[static_cast<std::size_t>(node.right)].box;
    const std::string at = where + ", node " + std::to_string(i);
    EXPECT_NEAR(node.box.x, (l.x + r.x) / 2, tol) << at << ": not centred over its children";
    EXPECT_LT(l.x, r.x) << at << ": the 0-child is not left of the 1-child";
    for (const NodeBox* child : {&l, &r}) {
      if (rules.uniformLevels) {
        EXPECT_NEAR(child->y - node.box.y, pitch, tol) << at << ": child not one level below";
      } else {
        EXPECT_NEAR(child->y, l.y, tol) << at << ": children not on one level";
      }
      EXPECT_GT(child->Top(), node.box.Bottom()) << at << ": child's box not below the parent's";
    }
    const Extents left = ExtentsOf(nodes, depths, node.left);
    const Extents right = ExtentsOf(nodes, depths, node.right);
    double closest = kInf;
    for (std::size_t level = 0; level < std::min(left.right.size(), right.left.size()); ++level) {
      closest = std::min(closest, right.left[level] - left.right[level]);
    }
    EXPECT_NEAR(closest, rules.nodeGap, tol) << at << ": its subtrees are not as close as allowed";
  }
}

void ExpectLevelsOnLines(const std::vector<PlacedNode>& nodes, const std::string& where) {
  const std::vector<int> depths = DepthsOf(nodes);
  std::vector<double> line;  // Per depth, within the current tree.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].parent < 0) line.clear();
    const auto depth = static_cast<std::size_t>(depths[i]);
    if (depth == line.size()) line.push_back(nodes[i].box.y);
    EXPECT_NEAR(nodes[i].box.y, line[depth], 1e-6)
        << where << ", node " << i << ": not on its level's line";
  }
}

void ExpectNoOverlap(const std::vector<PlacedNode>& nodes, const std::string& where) {
  std::vector<std::size_t> order(nodes.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return nodes[a].box.Left() < nodes[b].box.Left();
  });
  for (std::size_t a = 0; a < order.size(); ++a) {
    const NodeBox& first = nodes[order[a]].box;
    for (std::size_t b = a + 1; b < order.size(); ++b) {
      const NodeBox& second = nodes[order[b]].box;
      if (second.Left() >= first.Right()) break;
      const bool apartVertically = second.Top() >= first.Bottom() || first.Top() >= second.Bottom();
      if (!apartVertically) {
        ADD_FAILURE() << where << ": nodes " << order[a] << " and " << order[b] << " overlap";
      }
    }
  }
}

void ExpectRowsOfTrees(const std::vector<PlacedNode>& nodes, const PictureRules& rules,
                       const std::string& where) {
  const double tol = rules.tolerance;
  std::vector<TreeBounds> trees;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const NodeBox& box = nodes[i].box;
    EXPECT_GE(box.Left(), -tol) << where << ": node " << i << " outside the picture";
    EXPECT_GE(box.Top(), -tol) << where << ": node " << i << " outside the picture";
    EXPECT_LE(box.Right(), rules.width + tol) << where << ": node " << i << " outside";
    EXPECT_LE(box.Bottom(), rules.height + tol) << where << ": node " << i << " outside";
    if (nodes[i].parent < 0) {
      trees.push_back({static_cast<int>(i)});
    } else {
      EXPECT_FALSE(trees.empty()) << where << ": node " << i << " comes before any root";
    }
    if (trees.empty()) continue;
    TreeBounds& tree = trees.back();
    tree.left = std::min(tree.left, box.Left());
    tree.right = std::max(tree.right, box.Right());
    tree.top = std::min(tree.top, box.Top());
    tree.bottom = std::max(tree.bottom, box.Bottom());
  }

  std::size_t rowStart = 0;
  double rowBottom = -kInf;
  for (std::size_t t = 0; t < trees.size(); ++t) {
    const TreeBounds& tree = trees[t];
    const std::string at = where + ", tree " + std::to_string(t);
    const double rootY = nodes[static_cast<std::size_t>(tree.root)].box.y;
    const bool sameRow =
        t > 0 &&
        std::abs(rootY - nodes[static_cast<std::size_t>(trees[rowStart].root)].box.y) <= tol;
    if (t > 0 && sameRow) {
      EXPECT_GE(tree.left - trees[t - 1].right, rules.treeGap - tol) << at << ": too close";
      EXPECT_LE(tree.right - trees[rowStart].left, rules.maxRowWidth + tol)
          << at << ": row wider than allowed";
    } else if (t > 0) {
      // The tree did not fit at the end of the row above.
      EXPECT_GT(
          trees[t - 1].right + rules.treeGap + (tree.right - tree.left) - trees[rowStart].left,
          rules.maxRowWidth - tol)
          << at << ": wrapped although it would have fitted";
      EXPECT_GE(tree.top - rowBottom, rules.rowGap - tol) << at << ": row too close above";
      rowStart = t;
    }
    if (t == rowStart) {
      // Rows start at the same left edge.
      EXPECT_NEAR(tree.left, trees[0].left, tol) << at << ": row does not start at the left";
    }
    rowBottom = sameRow || t == 0 ? std::max(rowBottom, tree.bottom) : tree.bottom;
  }
}
