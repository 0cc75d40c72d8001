// What the picture draws: one item per node with its texts, one per edge
// with its bit, the last merge marked and in view, and no overlaps.
#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "model/forest.h"
#include "picture/edge_item.h"
#include "picture/node_item.h"
#include "picture_fixture.h"
#include "tests/model/test_files.h"

namespace {

int SlotOf(const Forest& forest, const HuffNode* node) {
  return static_cast<int>(node - forest.NodePool.data());
}

bool IsRoot(const Forest& forest, const HuffNode* node) {
  return std::find(forest.RootList.begin(), forest.RootList.end(), node) != forest.RootList.end();
}

// The first line a node's box must show, from the model's record.
QString ExpectedFirstLine(const Forest& forest, const HuffNode& node) {
  if (node.left != nullptr) return IsRoot(forest, &node) ? "[ROOT]" : "[NODE]";
  QString text = QString::asprintf("%02X", static_cast<unsigned>(node.chr));
  if (node.chr > 0x20 && node.chr < 0x7F) text += QString(" '%1'").arg(QChar(node.chr));
  return text;
}

struct SceneCase {
  const char* name;
  int clicks;  // Generate clicks in step mode after Open; -1: one click without.
};

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

class SceneTest : public PictureTest, public ::testing::WithParamInterface<SceneCase> {};

// The model itself, not the picture's copy of it, says what must be drawn.
TEST_P(SceneTest, DrawsEveryNodeOnceWithItsTextsAndEveryEdgeWithItsBit) {
  Open(BytesWithCounts({{0x0A, 3}, {' ', 1}, {'a', 5}, {'b', 2}, {0xE9, 2}, {'~', 7}}));
  if (GetParam().clicks < 0) {
    Complete();
  } else {
    Step(GetParam().clicks);
  }

  std::map<int, const NodeItem*> bySlot;
  for (const NodeItem* item : NodeItems()) {
    EXPECT_TRUE(bySlot.emplace(item->Slot(), item).second) << "slot " << item->Slot() << " twice";
  }
  ASSERT_EQ(bySlot.size(), static_cast<std::size_t>(forest.UsedSlots));
  std::multiset<std::tuple<int, int, char>> expectedEdges;
  for (int slot = 0; slot < forest.UsedSlots; ++slot) {
    const HuffNode& node = forest.NodePool[static_cast<std::size_t>(slot)];
    ASSERT_EQ(bySlot.count(slot), 1u) << "slot " << slot;
    const NodeItem* item = bySlot[slot];
    EXPECT_EQ(item->Lines().first, ExpectedFirstLine(forest, node)) << "slot " << slot;
    EXPECT_EQ(item->Lines().count, QString::number(node.cnt)) << "slot " << slot;
    if (node.left != nullptr) {
      expectedEdges.emplace(slot, SlotOf(forest, node.left), '0');
      expectedEdges.emplace(slot, SlotOf(forest, node.right), '1');
    }
  }
  std::multiset<std::tuple<int, int, char>> drawnEdges;
  for (const EdgeItem* edge : EdgeItems()) {
    drawnEdges.emplace(edge->ParentSlot(), edge->ChildSlot(), edge->Bit());
  }
  EXPECT_EQ(drawnEdges, expectedEdges);
}

// Only the last merge's parent and its two children are marked, with the
// edges between them, and the view shows the parent.
TEST_P(SceneTest, MarksTheLastMergeAndScrollsToIt) {
  Open(AllByteValues());
  if (GetParam().clicks < 0) {
    Complete();
  } else {
    Step(GetParam().clicks);
  }

  const int merges = forest.UsedSlots - static_cast<int>(forest.CensusLeaves.size());
  const HuffNode* newest =
      merges > 0 ? &forest.NodePool[static_cast<std::size_t>(forest.UsedSlots - 1)] : nullptr;
  for (const NodeItem* item : NodeItems()) {
    const HuffNode* node = &forest.NodePool[static_cast<std::size_t>(item->Slot())];
    EXPECT_EQ(item->IsNewest(), node == newest) << "slot " << item->Slot();
    const bool merged = newest != nullptr && (node == newest->left || node == newest->right);
    EXPECT_EQ(item->IsMerged(), merged) << "slot " << item->Slot();
  }
  for (const EdgeItem* edge : EdgeItems()) {
    EXPECT_EQ(edge->IsLastMerge(),
              newest != nullptr && edge->ParentSlot() == SlotOf(forest, newest));
  }
  if (newest != nullptr) {
    EXPECT_TRUE(Visible().contains(window->ItemOfSlot(SlotOf(forest, newest))->SceneBox()))
        << "visible " << Visible().x() << "," << Visible().y();
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, SceneTest,
                         ::testing::Values(SceneCase{"AfterOpen", 0}, SceneCase{"FirstMerge", 1},
                                           SceneCase{"ThreeMerges", 3},
                                           SceneCase{"TwoHundredMerges", 200},
                                           SceneCase{"Complete", -1}),
                         [](const auto& param) { return std::string(param.param.name); });

// With every byte value the picture must stay readable: no two nodes (with
// the room for their selection outline) overlap, and the forest right after
// Open wraps into rows no wider than the window instead of one long row.
TEST_F(PictureTest, AllByteValuesDrawWithoutOverlapsAndTheForestWraps) {
  Open(AllByteValues());
  for (const bool complete : {false, true}) {
    if (complete) Complete();
    const std::vector<NodeItem*> nodes = NodeItems();
    ASSERT_EQ(nodes.size(), complete ? 511u : 256u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      for (std::size_t j = i + 1; j < nodes.size(); ++j) {
        ASSERT_FALSE(nodes[i]->sceneBoundingRect().intersects(nodes[j]->sceneBoundingRect()))
            << "slots " << nodes[i]->Slot() << " and " << nodes[j]->Slot()
            << (complete ? " in the complete tree" : " after Open");
      }
    }
    if (!complete) {
      EXPECT_LE(window->Scene()->sceneRect().width(), window->View()->width());
    }
  }
}

// Rows follow the window's width once the user stops resizing it, and the
// selection stays.
TEST_F(PictureTest, ResizingTheWindowWrapsTheRowsAgain) {
  Open(AllByteValues());
  window->SelectSlot(7);
  const double narrow = window->Scene()->sceneRect().width();
  window->resize(1600, 700);
  QTRY_VERIFY(window->Scene()->sceneRect().width() > narrow + 400);
  EXPECT_LE(window->Scene()->sceneRect().width(), window->View()->width());
  EXPECT_EQ(window->SelectedSlot(), 7);
  EXPECT_TRUE(window->ItemOfSlot(7)->isSelected());
  EXPECT_TRUE(selections.empty());
}

// A merge leaves the trees it did not touch as they were: every node keeps
// its size (a root's box does not change when it becomes a child), and
// within an untouched tree every node keeps its place relative to the root.
TEST_F(PictureTest, UntouchedTreesKeepTheirShapeFromStepToStep) {
  std::vector<std::pair<int, int>> counts;
  for (int v = 0; v < 40; ++v) counts.emplace_back(0x30 + v, 1 + (v * 7) % 13);
  Open(BytesWithCounts(counts));

  struct Placed {
    int root;        // Slot of the tree's root.
    QSizeF size;     // The node's box.
    QPointF offset;  // From the root's centre to the node's.
  };
  const auto placement = [this] {
    std::map<int, Placed> placed;
    for (const NodeItem* item : NodeItems()) {
      const HuffNode* root = &forest.NodePool[static_cast<std::size_t>(item->Slot())];
      while (root->parent != nullptr) root = root->parent;
      const QPointF rootCentre = window->ItemOfSlot(SlotOf(forest, root))->pos();
      placed[item->Slot()] = {SlotOf(forest, root), item->SceneBox().size(),
                              item->pos() - rootCentre};
    }
    return placed;
  };

  std::map<int, Placed> before = placement();
  while (forest.RootList.size() > 1) {
    Step(1);
    const HuffNode& newest = forest.NodePool[static_cast<std::size_t>(forest.UsedSlots - 1)];
    const std::set<int> touched{SlotOf(forest, newest.left), SlotOf(forest, newest.right)};
    const std::map<int, Placed> after = placement();
    for (const auto& [slot, was] : before) {
      const Placed& now = after.at(slot);
      EXPECT_EQ(now.size, was.size) << "slot " << slot << " after merge " << forest.UsedSlots;
      if (touched.count(was.root) == 0) {
        EXPECT_EQ(now.offset, was.offset) << "slot " << slot << " after merge " << forest.UsedSlots;
      }
    }
    before = after;
  }
}

}  // namespace
