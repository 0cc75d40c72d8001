// Selection in the picture: a click selects one node and tells the main
// window; the main window's choice selects silently; both survive a redraw.
#include <QGraphicsView>
#include <QTest>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "picture/node_item.h"
#include "picture_fixture.h"
#include "tests/model/test_files.h"

namespace {

class SelectionTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    // a:1 b:1 c:2 d:4, two merges: roots d and the parent of c and (a b).
    Open(BytesWithCounts({{'a', 1}, {'b', 1}, {'c', 2}, {'d', 4}}));
    Step(2);
  }

  // Clicks the middle of the node's box, after bringing it into view.
  void ClickNode(int slot, Qt::KeyboardModifiers modifiers = {}) {
    NodeItem* item = window->ItemOfSlot(slot);
    ASSERT_NE(item, nullptr);
    window->View()->centerOn(item);
    ClickAt(item->SceneBox().center(), modifiers);
  }

  void ClickAt(QPointF scenePoint, Qt::KeyboardModifiers modifiers = {}) {
    QGraphicsView* view = window->View();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->mapFromScene(scenePoint));
  }

  int SelectedItems() const {
    int selected = 0;
    for (const NodeItem* item : NodeItems()) selected += item->isSelected() ? 1 : 0;
    return selected;
  }
};

// Slots: leaves 0..3, the parent of the first merge 4, of the second 5.
TEST_F(SelectionTest, ClickingANodeSelectsItAndTellsTheMainWindowItsSlot) {
  for (const int slot : {0, 3, 4, 5}) {
    ClickNode(slot);
    EXPECT_TRUE(window->ItemOfSlot(slot)->isSelected()) << "slot " << slot;
    EXPECT_EQ(SelectedItems(), 1) << "slot " << slot;
    EXPECT_EQ(window->SelectedSlot(), slot);
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), slot);
  }
  EXPECT_EQ(selections, (std::vector<int>{0, 3, 4, 5}));
}

TEST_F(SelectionTest, ControlClickSelectsOnlyTheClickedNode) {
  ClickNode(0);
  ClickNode(3, Qt::ControlModifier);
  EXPECT_EQ(SelectedItems(), 1);
  EXPECT_EQ(window->SelectedSlot(), 3);
  EXPECT_EQ(selections, (std::vector<int>{0, 3}));
}

// Dragging the background pans the picture; a click there must not lose
// the selection the tree view shows.
TEST_F(SelectionTest, ClickingTheBackgroundKeepsTheSelection) {
  ClickNode(2);
  const QRectF box = window->ItemOfSlot(2)->SceneBox();
  ClickAt(box.topLeft() - QPointF(10, 10));
  EXPECT_EQ(window->SelectedSlot(), 2);
  EXPECT_TRUE(window->ItemOfSlot(2)->isSelected());
  EXPECT_EQ(selections, (std::vector<int>{2}));
}

// A main window that redraws when told of a selection must not pull the
// clicked item away while it is still handling the click.
TEST_F(SelectionTest, RedrawingFromTheSelectionHandlerIsSafe) {
  window->onNodeSelected = [this](int slot) {
    selections.push_back(slot);
    window->ShowForest(TakeSnapshot(forest));
  };
  ClickNode(3);
  QTRY_COMPARE(window->ItemOfSlot(3)->isSelected(), true);
  EXPECT_EQ(window->SelectedSlot(), 3);
  EXPECT_EQ(selections, (std::vector<int>{3}));
}

TEST_F(SelectionTest, SelectSlotSelectsWithoutCallingBack) {
  for (const int slot : {1, 5, -1, 4}) {
    window->SelectSlot(slot);
    EXPECT_EQ(window->SelectedSlot(), slot);
    EXPECT_EQ(SelectedItems(), slot < 0 ? 0 : 1);
    if (slot >= 0) {
      EXPECT_TRUE(window->ItemOfSlot(slot)->isSelected());
    }
  }
  EXPECT_TRUE(selections.empty());
}

TEST_F(SelectionTest, SelectSlotOfANodeNotDrawnSelectsNothing) {
  window->SelectSlot(2);
  window->SelectSlot(6);  // The last merge has not been made yet.
  EXPECT_EQ(window->SelectedSlot(), -1);
  EXPECT_EQ(SelectedItems(), 0);
  EXPECT_TRUE(window->InformationText().isEmpty());
}

TEST_F(SelectionTest, SelectSlotScrollsToTheNode) {
  Open(AllByteValues());
  Complete();
  window->SetZoom(2);
  for (const int slot : {0, 255, 300, 510}) {
    window->SelectSlot(slot);
    EXPECT_TRUE(Visible().contains(window->ItemOfSlot(slot)->SceneBox())) << "slot " << slot;
  }
}

// The items are drawn anew after every command; the selected node must stay
// selected as long as it exists, and nothing is reported to the main window,
// which made the change.
TEST_F(SelectionTest, ANewForestKeepsTheSelectedNodeWhileItExists) {
  ClickNode(5);
  Step(1);
  EXPECT_EQ(window->SelectedSlot(), 5);
  EXPECT_TRUE(window->ItemOfSlot(5)->isSelected());
  EXPECT_FALSE(window->InformationText().isEmpty());

  GoToStep(forest, {1, false});  // Slot 5 is not in use there.
  window->ShowForest(TakeSnapshot(forest));
  EXPECT_EQ(window->SelectedSlot(), -1);
  EXPECT_EQ(SelectedItems(), 0);
  EXPECT_TRUE(window->InformationText().isEmpty());
  EXPECT_EQ(selections, (std::vector<int>{5}));
}

}  // namespace
