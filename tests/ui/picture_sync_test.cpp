// The picture window as the main window drives it: opened from the tree
// view's context menu, following every command, and sharing the selection.
#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QtTest/QTest>
#include <string>

#include "command_fixture.h"
#include "model/history.h"
#include "model/model_state.h"
#include "picture/node_item.h"
#include "picture/picture_window.h"

namespace {

class PictureSyncTest : public CommandTest {
 protected:
  // Opens the picture through the tree view's context menu item.
  PictureWindow* OpenPicture() {
    QAction* show = nullptr;
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QStringLiteral("木の図を表示")) show = action;
    }
    EXPECT_NE(show, nullptr);
    if (show == nullptr) return nullptr;
    show->trigger();
    EXPECT_NE(Form1->Picture, nullptr);
    EXPECT_TRUE(Form1->Picture->isVisible());
    // The main window's shortcuts work while it is the active window.
    Form1->Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    return Form1->Picture;
  }

  // The drawn nodes, and the slot of the one marked as the last merge.
  static int DrawnNodes(PictureWindow* picture, int* newestSlot) {
    int nodes = 0;
    *newestSlot = -1;
    for (QGraphicsItem* item : picture->Scene()->items()) {
      if (auto* node = qgraphicsitem_cast<NodeItem*>(item)) {
        ++nodes;
        if (node->IsNewest()) *newestSlot = node->Slot();
      }
    }
    return nodes;
  }

  // The picture shows the model as it is now.
  static void ExpectPictureOfModel(PictureWindow* picture, const std::string& when) {
    int newest = -1;
    const int nodes = DrawnNodes(picture, &newest);
    // UsedSlots means nothing once the model is empty.
    const int leaves = static_cast<int>(MainForest.CensusLeaves.size());
    const int used = leaves == 0 ? 0 : MainForest.UsedSlots;
    EXPECT_EQ(nodes, used) << when;
    EXPECT_EQ(newest, used > leaves ? used - 1 : -1) << when;
    EXPECT_EQ(picture->StepText().toStdString(),
              "ステップ " + std::to_string(CurrentStep(MainForest).merges) + " / " +
                  std::to_string(MergesToComplete(MainForest)))
        << when;
  }
};

TEST_F(PictureSyncTest, FollowsOpenGenerateUndoAndRedo) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  Open(WriteFile("word", "abracadabra"));
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  ExpectPictureOfModel(picture, "after Open");

  SetStepMode(true);
  ClickGenerate();
  ExpectPictureOfModel(picture, "after one click");
  ClickGenerate();
  ExpectPictureOfModel(picture, "after two clicks");
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  ExpectPictureOfModel(picture, "after undo");
  EXPECT_EQ(CurrentStep(MainForest).merges, 1u);
  QTest::keyClick(Form1->Window(), Qt::Key_Y, Qt::ControlModifier);
  ExpectPictureOfModel(picture, "after redo");
  EXPECT_EQ(CurrentStep(MainForest).merges, 2u);

  Open(WriteFile("other", "hello world"));
  ExpectPictureOfModel(picture, "after a second Open");
  OpenAndCancel();
  ExpectPictureOfModel(picture, "after a cancelled Open");
  EXPECT_EQ(picture->Scene()->items().size(), 0);
}

TEST_F(PictureSyncTest, StepActionsMoveTheMainWindowAndCanBeUndone) {
  const std::string file = WriteFile("word", "abracadabra");
  Open(file);
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);

  picture->Action(PictureAction::CompleteTree)->trigger();
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1));
  EXPECT_FALSE(GenerateEnabled());
  picture->Action(PictureAction::BackStep)->trigger();
  EXPECT_EQ(Listing(), HuffdumpListing(file, 3));
  EXPECT_TRUE(GenerateEnabled());
  EXPECT_TRUE(AllExpanded());
  ExpectPictureOfModel(picture, "one step back");

  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1));
  ExpectPictureOfModel(picture, "after undoing the step back");

  // The main window's undo and redo keys work in the picture window too.
  picture->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(picture));
  // What is left to undo is the step to the complete tree.
  QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), HuffdumpListing(file, 0));
  QTest::keyClick(picture, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1));
}

TEST_F(PictureSyncTest, SelectionStaysInStepBothWays) {
  Open(WriteFile("word", "abracadabra"));
  ClickGenerate();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);

  // A tree item selects its node in the picture.
  Select(QStringLiteral("10[62]2"));
  const HuffNode* b = nullptr;
  for (const HuffNode& node : MainForest.NodePool) {
    if (node.chr == 0x62) b = &node;
  }
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(picture->SelectedSlot(), static_cast<int>(b - MainForest.NodePool.data()));
  EXPECT_NE(picture->InformationText().indexOf(QStringLiteral("10")), -1);

  // A node clicked in the picture selects its item, and the read-outs show
  // it.
  const int rootSlot = MainForest.UsedSlots - 1;
  NodeItem* root = picture->ItemOfSlot(rootSlot);
  ASSERT_NE(root, nullptr);
  QGraphicsView* view = picture->View();
  view->centerOn(root);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->mapFromScene(root->sceneBoundingRect().center()));
  ASSERT_EQ(Tree()->selectedItems().size(), 1);
  EXPECT_EQ(Tree()->selectedItems().first()->text(0), QStringLiteral("[ROOT]11"));
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"-1", "11", ""}));
  EXPECT_EQ(picture->SelectedSlot(), rootSlot);
}

// Finding a leaf in the picture selects its item in the tree view, and the
// read-outs show it, as a click on the node would.
TEST_F(PictureSyncTest, FindSelectsTheItemAndTheReadOutsFollow) {
  Open(WriteFile("word", "abracadabra"));
  ClickGenerate();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->Find(QStringLiteral("'c'")));
  ASSERT_EQ(Tree()->selectedItems().size(), 1);
  EXPECT_EQ(Tree()->selectedItems().first()->text(0), QStringLiteral("1101[63]1"));
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"99", "1", "1101"}));
  ASSERT_TRUE(picture->Find(QStringLiteral("10")));
  EXPECT_EQ(Tree()->selectedItems().first()->text(0), QStringLiteral("10[62]2"));
  // A miss leaves the selection where it was.
  EXPECT_FALSE(picture->Find(QStringLiteral("#0")));
  EXPECT_EQ(Tree()->selectedItems().first()->text(0), QStringLiteral("10[62]2"));
}

// Folding is the picture's alone: the tree view keeps every item, expanded,
// and its selection; a new Open unfolds.
TEST_F(PictureSyncTest, FoldingLeavesTheModelAndTheTreeViewAlone) {
  const std::string word = WriteFile("word", "abracadabra");
  Open(word);
  ClickGenerate();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  Select(QStringLiteral("111[72]2"));
  const std::string listing = Listing();
  const int root = MainForest.UsedSlots - 1;
  for (const bool fold : {true, false}) {
    picture->ToggleFold(root);
    EXPECT_EQ(picture->IsFolded(root), fold);
    EXPECT_EQ(Listing(), listing);
    EXPECT_TRUE(AllExpanded());
    ASSERT_EQ(Tree()->selectedItems().size(), 1);
    EXPECT_EQ(Tree()->selectedItems().first()->text(0), QStringLiteral("111[72]2"));
    EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"114", "2", "111"}));
  }
  picture->ToggleFold(root);
  Open(word);
  EXPECT_FALSE(picture->IsFolded(root));
}

}  // namespace
