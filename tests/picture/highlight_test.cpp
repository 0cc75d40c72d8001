// The picture's highlights for the encode/decode window: the path from the
// root to a chosen leaf, and the node a decoding walk is at.
#include <QGraphicsScene>
#include <algorithm>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "picture/edge_item.h"
#include "picture/node_item.h"
#include "picture_fixture.h"

namespace {

using HighlightTest = PictureTest;

// The found of the nodes marked `highlight`, ascending.
std::vector<int> Marked(const std::vector<NodeItem*>& nodes, int highlight) {
  std::vector<int> found;
  for (const NodeItem* node : nodes) {
    if (node->HighlightOf() == highlight) found.push_back(node->Slot());
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(HighlightTest, ThePathRunsFromTheRootToTheLeafWithItsEdges) {
  Open(AllByteValues());
  Complete();
  const ForestSnapshot snapshot = TakeSnapshot(forest);
  // Each leaf's path: the leaf and all its ancestors, and the edges into
  // them; nothing else.
  for (int leaf = 0; leaf < snapshot.leaves; leaf += 37) {
    SCOPED_TRACE(leaf);
    window->HighlightPath(leaf);
    std::vector<int> expected;
    for (int index = snapshot.indexOfSlot[static_cast<std::size_t>(leaf)]; index >= 0;
         index = snapshot.nodes[static_cast<std::size_t>(index)].parent) {
      expected.push_back(snapshot.nodes[static_cast<std::size_t>(index)].slot);
    }
    EXPECT_EQ(expected.size(),
              snapshot.nodes[static_cast<std::size_t>(
                                 snapshot.indexOfSlot[static_cast<std::size_t>(leaf)])]
                      .path.size() +
                  1);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Marked(NodeItems(), NodeItem::kPath), expected);
    std::vector<int> edgeChildren;
    for (const EdgeItem* edge : EdgeItems()) {
      if (edge->IsHighlighted()) edgeChildren.push_back(edge->ChildSlot());
    }
    std::sort(edgeChildren.begin(), edgeChildren.end());
    expected.erase(std::remove(expected.begin(), expected.end(), forest.UsedSlots - 1),
                   expected.end());
    EXPECT_EQ(edgeChildren, expected);
  }
  window->HighlightPath(-1);
  EXPECT_TRUE(Marked(NodeItems(), NodeItem::kPath).empty());
  for (const EdgeItem* edge : EdgeItems()) EXPECT_FALSE(edge->IsHighlighted());
}

TEST_F(HighlightTest, TheWalkNodeIsMarkedOverThePathAndBothOutliveARedraw) {
  Open("abracadabra");
  Complete();
  // c (slot 0, least count) and the root (the last slot).
  window->HighlightPath(0);
  window->HighlightNode(forest.UsedSlots - 1);
  EXPECT_EQ(Marked(NodeItems(), NodeItem::kWalk), std::vector<int>{forest.UsedSlots - 1});
  EXPECT_EQ(Marked(NodeItems(), NodeItem::kPath).size(), 4u);
  window->ShowForest(TakeSnapshot(forest));
  EXPECT_EQ(Marked(NodeItems(), NodeItem::kWalk), std::vector<int>{forest.UsedSlots - 1});
  EXPECT_EQ(Marked(NodeItems(), NodeItem::kPath).size(), 4u);
  window->HighlightNode(-1);
  EXPECT_TRUE(Marked(NodeItems(), NodeItem::kWalk).empty());
  // A slot not drawn marks nothing.
  window->HighlightNode(9999);
  EXPECT_TRUE(Marked(NodeItems(), NodeItem::kWalk).empty());
}

}  // namespace
