// Folding a subtree by double-clicking its parent: what is drawn changes,
// nothing else does.
#include <QGraphicsView>
#include <QTest>
#include <string>
#include <vector>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "picture/edge_item.h"
#include "picture/node_item.h"
#include "picture_fixture.h"
#include "tests/model/test_files.h"

namespace {

void DoubleClick(PictureWindow* window, NodeItem* item) {
  QGraphicsView* view = window->View();
  view->centerOn(item);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                     view->mapFromScene(item->SceneBox().center()));
}

std::vector<std::string> Labels(const Forest& forest) {
  std::vector<std::string> labels;
  for (const SnapshotNode& node : TakeSnapshot(forest).nodes) labels.push_back(node.label);
  return labels;
}

int Shown(const std::vector<NodeItem*>& nodes) {
  int visible = 0;
  for (const NodeItem* node : nodes) visible += node->isVisible() ? 1 : 0;
  return visible;
}

// abracadabra, complete: the parent "11" (count 4, the only parent of that
// count) holds d, c and r below "110" and "111", so folding it hides four
// nodes and the edges of "11" and "110".
TEST_F(PictureTest, DoubleClickFoldsAndUnfoldsASubtreeOnlyInThePicture) {
  Open("abracadabra");
  Complete();
  const std::vector<std::string> labels = Labels(forest);
  const QByteArray svg = window->SvgDocument();
  int eleven = -1;
  for (std::size_t slot = 0; slot < forest.NodePool.size(); ++slot) {
    if (forest.NodePool[slot].chr < 0 && forest.NodePool[slot].cnt == 4) {
      eleven = static_cast<int>(slot);
    }
  }
  ASSERT_GE(eleven, 0);
  window->SelectSlot(eleven);
  selections.clear();
  const int drawn = Shown(NodeItems());

  DoubleClick(window.get(), window->ItemOfSlot(eleven));
  EXPECT_TRUE(window->IsFolded(eleven));
  NodeItem* folded = window->ItemOfSlot(eleven);
  EXPECT_TRUE(folded->IsFolded());
  EXPECT_EQ(folded->Lines().first, QStringLiteral("葉 3"));
  EXPECT_EQ(folded->Lines().count, QStringLiteral("4"));
  EXPECT_EQ(Shown(NodeItems()), drawn - 4);
  for (const EdgeItem* edge : EdgeItems()) {
    EXPECT_EQ(edge->isVisible(),
              edge->ParentSlot() == forest.UsedSlots - 1 ||
                  forest.NodePool[static_cast<std::size_t>(edge->ParentSlot())].cnt == 6)
        << "edge to slot " << edge->ChildSlot();
  }
  // Not the model, not the selection, not the exports.
  EXPECT_EQ(Labels(forest), labels);
  EXPECT_EQ(window->SelectedSlot(), eleven);
  EXPECT_TRUE(selections.empty());
  EXPECT_EQ(window->SvgDocument(), svg);

  DoubleClick(window.get(), window->ItemOfSlot(eleven));
  EXPECT_FALSE(window->IsFolded(eleven));
  EXPECT_EQ(Shown(NodeItems()), drawn);
  EXPECT_EQ(Labels(forest), labels);

  // A leaf does not fold; a new file unfolds everything.
  window->ToggleFold(0);
  EXPECT_FALSE(window->IsFolded(0));
  window->ToggleFold(eleven);
  ASSERT_TRUE(window->IsFolded(eleven));
  Open("mississippi");
  EXPECT_FALSE(window->IsFolded(eleven));
  EXPECT_EQ(Shown(NodeItems()), static_cast<int>(NodeItems().size()));
}

// Finding a leaf inside a folded subtree unfolds what hides it.
TEST_F(PictureTest, FindingAHiddenLeafUnfoldsItsSubtree) {
  Open("abracadabra");
  Complete();
  const int root = forest.UsedSlots - 1;
  window->ToggleFold(root);
  ASSERT_TRUE(window->IsFolded(root));
  ASSERT_TRUE(window->Find(QStringLiteral("'d'")));
  EXPECT_FALSE(window->IsFolded(root));
  EXPECT_TRUE(window->ItemOfSlot(window->SelectedSlot())->isVisible());
}

}  // namespace
