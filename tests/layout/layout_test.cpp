#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "layout/forest_layout.h"
#include "layout/svg_writer.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "tests/layout/forest_cases.h"
#include "tests/layout/layout_checks.h"

namespace {

BoxSize Uniform(const SnapshotNode&) { return {40, 20}; }

// Widths that differ from node to node but do not depend on where the node
// sits (not on its path), as a window showing count and byte would measure.
BoxSize ByCount(const SnapshotNode& node) {
  const double digits = static_cast<double>(std::to_string(node.count).size());
  return {24 + 8 * digits + (node.IsLeaf() ? 16 : 0), node.IsLeaf() ? 20.0 : 26.0};
}

// The layout of `snapshot` in `orientation`, with its boxes turned back to
// the down orientation's axes (x for y, width for height), so that the rules
// of the down orientation can be checked on either. `measure` gives sizes as
// the down orientation sees them; for the right one it is turned as well, so
// that both orientations lay out the same problem.
ForestLayout LayOutTurned(const ForestSnapshot& snapshot, const MeasureBox& measure,
                          LayoutOptions options, Orientation orientation) {
  options.orientation = orientation;
  if (orientation == Orientation::kDown) return LayOutForest(snapshot, measure, options);
  ForestLayout layout = LayOutForest(
      snapshot,
      [&measure](const SnapshotNode& node) {
        const BoxSize size = measure(node);
        return BoxSize{size.height, size.width};
      },
      options);
  for (NodeBox& box : layout.boxes) {
    std::swap(box.x, box.y);
    std::swap(box.width, box.height);
  }
  std::swap(layout.width, layout.height);
  return layout;
}

const Orientation kOrientations[] = {Orientation::kDown, Orientation::kRight};

std::string OrientationName(Orientation orientation) {
  return orientation == Orientation::kDown ? "Down" : "Right";
}

PictureRules RulesFor(const LayoutOptions& options, const ForestLayout& layout) {
  PictureRules rules;
  rules.nodeGap = options.nodeGap;
  rules.treeGap = options.treeGap;
  rules.rowGap = options.rowGap;
  rules.maxRowWidth = options.maxRowWidth;
  rules.width = layout.width;
  rules.height = layout.height;
  return rules;
}

// ---------------------------------------------------------------------------
// Every state of every forest of the table, under several box measures and
// row widths.

struct Measure {
  const char* name;
  MeasureBox measure;
  double maxRowWidth;
};

const Measure kMeasures[] = {
    {"UniformBoxesRowsOf900", Uniform, 900},
    {"BoxesByCountInOneRow", ByCount, 1e9},
    {"LabelBoxesEachTreeOwnRow", SvgBoxSize, 1},
    {"LabelBoxesRowsOf2500", SvgBoxSize, 2500},
};

void PrintTo(const Measure& measure, std::ostream* out) { *out << measure.name; }

// Down: every level one pitch below the one above, the 0-child left of the
// 1-child, parents centred over their children, rows of trees. Right, seen
// turned: the same, except that columns differ in width, so levels are only
// on lines, each wholly beyond the one before.
class EveryStep : public ::testing::TestWithParam<std::tuple<ForestCase, Measure, Orientation>> {};

TEST_P(EveryStep, IsTidyWithoutOverlapsAndWrappedIntoRows) {
  // Named one by one: a lambda cannot capture a structured binding.
  const ForestCase& forestCase = std::get<0>(GetParam());
  const Measure& measure = std::get<1>(GetParam());
  const Orientation orientation = std::get<2>(GetParam());
  LayoutOptions options;
  options.maxRowWidth = measure.maxRowWidth;
  Forest forest;
  ForEachStep(forest, forestCase.bytes, [&](int step) {
    const ForestSnapshot snapshot = TakeSnapshot(forest);
    const ForestLayout layout = LayOutTurned(snapshot, measure.measure, options, orientation);
    ASSERT_EQ(layout.boxes.size(), snapshot.nodes.size());
    const std::vector<PlacedNode> nodes = PlacedNodes(snapshot, layout);
    const std::string where = "step " + std::to_string(step);
    PictureRules rules = RulesFor(options, layout);
    rules.uniformLevels = orientation == Orientation::kDown;
    ExpectTidyTrees(nodes, rules, where);
    ExpectLevelsOnLines(nodes, where);
    ExpectNoOverlap(nodes, where);
    ExpectRowsOfTrees(nodes, rules, where);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const BoxSize size = measure.measure(snapshot.nodes[i]);
      EXPECT_EQ(layout.boxes[i].width, size.width) << where << ", node " << i;
      EXPECT_EQ(layout.boxes[i].height, size.height) << where << ", node " << i;
    }
  });
}

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<ForestCase, Measure, Orientation>>& info) {
  return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name + "_" +
         OrientationName(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Forests, EveryStep,
                         ::testing::Combine(::testing::ValuesIn(ForestCases()),
                                            ::testing::ValuesIn(kMeasures),
                                            ::testing::ValuesIn(kOrientations)),
                         CaseName);

// Right: the boxes as they are, not turned: the root at the left, each level
// a column right of its parent's, the 0-child above the 1-child, a parent
// centred vertically on its children.
TEST(RightLayoutTest, RootLeftZeroChildAboveParentCentredVertically) {
  const ForestSnapshot snapshot = SnapshotOfShape("((. .) (. (. .)))");
  LayoutOptions options;
  options.orientation = Orientation::kRight;
  const ForestLayout layout = LayOutForest(snapshot, ByCount, options);
  EXPECT_EQ(layout.orientation, Orientation::kRight);
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    if (node.IsLeaf()) continue;
    const NodeBox& parent = layout.boxes[i];
    const NodeBox& zero = layout.boxes[static_cast<std::size_t>(node.left)];
    const NodeBox& one = layout.boxes[static_cast<std::size_t>(node.right)];
    EXPECT_LE(zero.Bottom() + options.nodeGap, one.Top() + 1e-9) << "node " << i;
    EXPECT_NEAR(parent.y, (zero.y + one.y) / 2, 1e-9) << "node " << i;
    EXPECT_NEAR(zero.x, one.x, 1e-9) << "node " << i;
    EXPECT_GE(zero.Left(), parent.Right() + options.levelGap - 1e-9) << "node " << i;
  }
}

// The complete tree of a real file of all 256 byte values (a PNG image), as
// huffdump --svg --orient=right draws it, is about as wide as it is deep: it
// scrolls down, not across. Down, it is more than ten times as wide.
TEST(RightLayoutTest, CompleteTreeOfARealFileOfAllByteValuesIsNarrow) {
  Forest forest;
  ForEachStep(forest, SourceFile("docs/screenshot.png"), [](int) {});
  const ForestSnapshot snapshot = TakeSnapshot(forest);
  ASSERT_EQ(snapshot.leaves, 256);
  ASSERT_EQ(snapshot.roots.size(), 1U);
  const ForestLayout right =
      LayOutForest(snapshot, SvgBoxSize, SvgLayoutOptions(Orientation::kRight));
  const ForestLayout down =
      LayOutForest(snapshot, SvgBoxSize, SvgLayoutOptions(Orientation::kDown));
  EXPECT_LT(right.width, 2400);
  EXPECT_GT(right.height, right.width);
  EXPECT_GT(down.width, 10 * right.width);
}

// ---------------------------------------------------------------------------
// Stability: every node that exists before a merge exists after it, and the
// subtree under it is the same. Its children's offsets from it staying the
// same, for every parent, is the same as every subtree keeping its shape.

class Stability : public ::testing::TestWithParam<ForestCase> {};

TEST_P(Stability, SubtreesKeepTheirShapeFromStepToStep) {
  using Offsets = std::pair<NodeBox, NodeBox>;  // children's boxes moved by -parent
  std::map<int, Offsets> before;                // parent's slot -> offsets
  Forest forest;
  ForEachStep(forest, GetParam().bytes, [&](int step) {
    const ForestSnapshot snapshot = TakeSnapshot(forest);
    const ForestLayout layout = LayOutForest(snapshot, ByCount);
    std::map<int, Offsets> now;
    for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
      const SnapshotNode& node = snapshot.nodes[i];
      if (node.IsLeaf()) continue;
      Offsets offsets{layout.boxes[static_cast<std::size_t>(node.left)],
                      layout.boxes[static_cast<std::size_t>(node.right)]};
      for (NodeBox* child : {&offsets.first, &offsets.second}) {
        child->x -= layout.boxes[i].x;
        child->y -= layout.boxes[i].y;
      }
      now[node.slot] = offsets;
    }
    for (const auto& [slot, offsets] : before) {
      ASSERT_EQ(now.count(slot), 1U) << "step " << step << ": parent in slot " << slot << " lost";
      const Offsets& after = now[slot];
      EXPECT_NEAR(after.first.x, offsets.first.x, 1e-9) << "step " << step << ", slot " << slot;
      EXPECT_NEAR(after.first.y, offsets.first.y, 1e-9) << "step " << step << ", slot " << slot;
      EXPECT_NEAR(after.second.x, offsets.second.x, 1e-9) << "step " << step << ", slot " << slot;
      EXPECT_NEAR(after.second.y, offsets.second.y, 1e-9) << "step " << step << ", slot " << slot;
    }
    before = std::move(now);
  });
}

INSTANTIATE_TEST_SUITE_P(Forests, Stability, ::testing::ValuesIn(ForestCases()),
                         [](const auto& c) { return c.param.name; });

// ---------------------------------------------------------------------------
// Hand-made trees whose tightest layout is worked out on paper. Boxes are 40
// wide with a gap of 10, so neighbours' centres are at least 50 apart. A
// chain "going right" has each parent's 1-child a parent again: its nodes
// step 25 to the right per level, with each level's leaf 50 left of the
// chain. Expected: the distance between the root's two children.

struct Separation {
  const char* name;
  const char* shape;
  double expected;
};

const Separation kSeparations[] = {
    // Two leaves: just the gap between them.
    {"TwoLeaves", "(. .)", 50},
    // The right-going chain reaches under the leaf beside it, levels below
    // the leaf, so the leaf can sit as close as to any neighbour; a layout
    // that kept whole bounding boxes apart would need 50 + 3 * 25 = 125.
    {"ChainReachingUnderItsRightNeighbour", "((. (. (. .))) .)", 50},
    {"ChainReachingUnderItsLeftNeighbour", "(. (((. .) .) .))", 50},
    // Chains going apart touch only on the first level below the children:
    // the right child of the left chain at +25, the left child of the right
    // chain at -25, so 25 + 50 + 25.
    {"ChainsGoingApart", "(((. .) .) (. (. .)))", 100},
    // Chains growing towards each other meet on their deepest level: 25 per
    // level from each side on three levels, 50 + 6 * 25.
    {"ChainsGoingTowardsEachOther", "((. (. (. .))) (((. .) .) .))", 200},
    // Two full trees of four leaves: leaves 50 apart, parents 100 apart; the
    // facing leaves 50 apart make the children 150 + 50 = 200 apart.
    {"FullSubtrees", "(((. .) (. .)) ((. .) (. .)))", 200},
};

void PrintTo(const Separation& separation, std::ostream* out) { *out << separation.shape; }

// Right, the same trees are tight along the vertical: seen turned, the same
// separations.
class Tightness : public ::testing::TestWithParam<std::tuple<Separation, Orientation>> {};

TEST_P(Tightness, SubtreesComeAsCloseAsTheirContoursAllow) {
  const auto& [c, orientation] = GetParam();
  const ForestSnapshot snapshot = SnapshotOfShape(c.shape);
  LayoutOptions options;
  options.nodeGap = 10;
  const ForestLayout layout = LayOutTurned(snapshot, Uniform, options, orientation);
  const SnapshotNode& root = snapshot.nodes[0];
  const double separation = layout.boxes[static_cast<std::size_t>(root.right)].x -
                            layout.boxes[static_cast<std::size_t>(root.left)].x;
  EXPECT_NEAR(separation, c.expected, 1e-9);
  ExpectNoOverlap(PlacedNodes(snapshot, layout), c.name);
}

INSTANTIATE_TEST_SUITE_P(HandMadeTrees, Tightness,
                         ::testing::Combine(::testing::ValuesIn(kSeparations),
                                            ::testing::ValuesIn(kOrientations)),
                         [](const auto& c) {
                           return std::string(std::get<0>(c.param).name) + "_" +
                                  OrientationName(std::get<1>(c.param));
                         });

// ---------------------------------------------------------------------------
// Rows: with margin 0, 40x20 boxes, node gap 10, level gap 10 (pitch 30),
// tree gap 5 and row gap 10, a leaf is 40 wide and 20 high, "(. .)" 90 wide
// and 50 high; a row is as high as its deepest tree. Expected: the top edge
// of each root's box and the left edge of its tree, and the picture's size.

struct RowCase {
  const char* name;
  const char* shape;
  double maxRowWidth;
  std::vector<std::pair<double, double>> roots;  // per root: top, tree's left edge
  double width;
  double height;
};

const RowCase kRowCases[] = {
    {"EmptyForest", "", 100, {}, 0, 0},
    {"OneRowWhenTheyFit", ". . .", 130, {{0, 0}, {0, 45}, {0, 90}}, 130, 20},
    {"WrapsWhenTheNextWouldNotFit",
     ". . . . .",
     129,
     {{0, 0}, {0, 45}, {30, 0}, {30, 45}, {60, 0}},
     85,
     80},
    {"WideTreeGetsItsOwnRow", ". (. .) .", 60, {{0, 0}, {30, 0}, {90, 0}}, 90, 110},
    {"TreeFillsTheRowExactly", "(. .) .", 135, {{0, 0}, {0, 95}}, 135, 50},
    {"RowIsAsHighAsItsDeepestTree",
     ". (. .) . .",
     140,
     {{0, 0}, {0, 45}, {60, 0}, {60, 45}},
     135,
     80},
};

void PrintTo(const RowCase& rows, std::ostream* out) { *out << '"' << rows.shape << '"'; }

// Right, trees stack downwards and wrap into columns: seen turned, the same
// rows.
class Rows : public ::testing::TestWithParam<std::tuple<RowCase, Orientation>> {};

TEST_P(Rows, TreesFollowInReadingOrderAndWrap) {
  const auto& [c, orientation] = GetParam();
  const ForestSnapshot snapshot = SnapshotOfShape(c.shape);
  LayoutOptions options;
  options.nodeGap = 10;
  options.levelGap = 10;
  options.treeGap = 5;
  options.rowGap = 10;
  options.margin = 0;
  options.maxRowWidth = c.maxRowWidth;
  const ForestLayout layout = LayOutTurned(snapshot, Uniform, options, orientation);
  ASSERT_EQ(snapshot.roots.size(), c.roots.size());
  for (std::size_t r = 0; r < snapshot.roots.size(); ++r) {
    const auto root = static_cast<std::size_t>(snapshot.roots[r]);
    const std::size_t end = r + 1 < snapshot.roots.size()
                                ? static_cast<std::size_t>(snapshot.roots[r + 1])
                                : snapshot.nodes.size();
    double treeLeft = layout.boxes[root].Left();
    for (std::size_t i = root; i < end; ++i) {
      treeLeft = std::min(treeLeft, layout.boxes[i].Left());
    }
    EXPECT_NEAR(layout.boxes[root].Top(), c.roots[r].first, 1e-9) << "root " << r;
    EXPECT_NEAR(treeLeft, c.roots[r].second, 1e-9) << "root " << r;
  }
  EXPECT_NEAR(layout.width, c.width, 1e-9);
  EXPECT_NEAR(layout.height, c.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(HandMadeForests, Rows,
                         ::testing::Combine(::testing::ValuesIn(kRowCases),
                                            ::testing::ValuesIn(kOrientations)),
                         [](const auto& c) {
                           return std::string(std::get<0>(c.param).name) + "_" +
                                  OrientationName(std::get<1>(c.param));
                         });

}  // namespace
