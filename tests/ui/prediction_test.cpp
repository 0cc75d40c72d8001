// 次の併合を予想 as a learner uses it: roots picked by clicks in the picture
// and by Ctrl+clicks in the tree view, confirmed with Return, answered in
// the feedback field and the score, the step made for a right prediction
// and taken back by undo.
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/model_state.h"
#include "picture/node_item.h"
#include "picture/picture_window.h"

namespace {

class PredictionTest : public CommandTest {
 protected:
  PictureWindow* OpenPicture() {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QStringLiteral("木の図を表示")) action->trigger();
    }
    EXPECT_NE(Form1->Picture, nullptr);
    return Form1->Picture;
  }

  // The NodePool slot of the model's root at `place` in RootList.
  static int RootSlot(std::size_t place) {
    return static_cast<int>(MainForest.RootList[place] - MainForest.NodePool.data());
  }

  static void ClickInPicture(PictureWindow* picture, int slot) {
    NodeItem* node = picture->ItemOfSlot(slot);
    ASSERT_NE(node, nullptr);
    QGraphicsView* view = picture->View();
    view->centerOn(node);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(node->SceneBox().center()));
  }

  void CtrlClickInTree(int slot) {
    const ForestSnapshot snapshot = TakeSnapshot(MainForest);
    const QString label = QString::fromStdString(
        snapshot
            .nodes[static_cast<std::size_t>(snapshot.indexOfSlot[static_cast<std::size_t>(slot)])]
            .label);
    const QList<QTreeWidgetItem*> found =
        Tree()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << label.toStdString();
    Tree()->scrollToItem(found.first());
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      Tree()->visualItemRect(found.first()).center());
  }

  // Return in `window` (the picture, or the main window after picks in its
  // tree view), made the active window as a user's click makes it.
  static void Confirm(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window,
                    Qt::Key_Return);
  }
};

// Five letters once and two twice: the first merge joins two of the five
// ones, so two other ones are right by their counts only.
TEST_F(PredictionTest, WrongThenRightCountsThenRightThenUndo) {
  Open(WriteFile("ties", "abcdeffgg"));
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  picture->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(picture));
  QAction* predict = picture->Action(PictureAction::Predict);
  ASSERT_TRUE(predict->isCheckable());
  predict->trigger();
  ASSERT_TRUE(picture->IsPredicting());
  auto* result = picture->findChild<QPlainTextEdit*>(QStringLiteral("predictionResult"));
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isReadOnly());
  EXPECT_TRUE(result->isVisible());
  EXPECT_EQ(result->accessibleName(), QStringLiteral("予想の結果"));
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 0 / 0"));

  // Wrong: a one and a two. No step; the two least are marked.
  const int least0 = RootSlot(0);
  const int least1 = RootSlot(1);
  ClickInPicture(picture, least0);
  ClickInPicture(picture, RootSlot(MainForest.RootList.size() - 1));
  EXPECT_EQ(picture->PickedSlots().size(), 2u);
  EXPECT_EQ(picture->ItemOfSlot(least0)->HighlightOf() & NodeItem::kPicked, NodeItem::kPicked);
  Confirm(picture);
  EXPECT_EQ(CurrentStep(MainForest).merges, 0u);
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("不正解")), -1)
      << picture->PredictionText().toStdString();
  EXPECT_EQ(picture->MarkedSlots(), (std::vector<int>{least0, least1}));
  EXPECT_EQ(picture->ItemOfSlot(least1)->HighlightOf() & NodeItem::kAnswer, NodeItem::kAnswer);
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 0 / 1"));

  // Right counts, other roots, picked by Ctrl+click in the tree view: the
  // tool makes its own merge, of the first two roots.
  const int other0 = RootSlot(2);
  const int other1 = RootSlot(3);
  CtrlClickInTree(other0);
  CtrlClickInTree(other1);
  EXPECT_EQ(picture->PickedSlots(), (std::vector<int>{other0, other1}));
  Confirm(Form1->Window());
  ASSERT_EQ(CurrentStep(MainForest).merges, 1u);
  const HuffNode& first = MainForest.NodePool[static_cast<std::size_t>(MainForest.UsedSlots - 1)];
  EXPECT_EQ(first.left, &MainForest.NodePool[static_cast<std::size_t>(least0)]);
  EXPECT_EQ(first.right, &MainForest.NodePool[static_cast<std::size_t>(least1)]);
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("回数は正解")), -1)
      << picture->PredictionText().toStdString();
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("並べ替えが残した順")), -1);
  EXPECT_EQ(picture->StepText(), QStringLiteral("ステップ 1 / 6"));
  EXPECT_FALSE(picture->NarrationText().isEmpty());
  EXPECT_TRUE(picture->PickedSlots().empty());
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 1 / 2"));

  // A parent below a root is not a prediction: nothing counted.
  ClickInPicture(picture, RootSlot(0));
  ClickInPicture(picture, static_cast<int>(first.left - MainForest.NodePool.data()));
  Confirm(picture);
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("根ではありません")), -1)
      << picture->PredictionText().toStdString();
  EXPECT_EQ(CurrentStep(MainForest).merges, 1u);
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 1 / 2"));

  // Right, in the other order.
  const int right0 = RootSlot(0);
  const int right1 = RootSlot(1);
  picture->PickForPrediction(right0);  // Unpicks the root still picked.
  ClickInPicture(picture, right1);
  ClickInPicture(picture, right0);
  Confirm(picture);
  ASSERT_EQ(CurrentStep(MainForest).merges, 2u);
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("正解です")), -1)
      << picture->PredictionText().toStdString();
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 2 / 3"));
  EXPECT_EQ(picture->StepText(), QStringLiteral("ステップ 2 / 6"));

  // Undo takes the predicted step back like any other; the score stays.
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CurrentStep(MainForest).merges, 1u);
  EXPECT_EQ(picture->StepText(), QStringLiteral("ステップ 1 / 6"));
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 2 / 3"));

  // 答えを見る marks the two roots merged next, without counting.
  picture->Action(PictureAction::Reveal)->trigger();
  EXPECT_EQ(picture->MarkedSlots(), (std::vector<int>{RootSlot(0), RootSlot(1)}));
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 2 / 3"));

  // 1つ進む is still there, and not counted.
  picture->Action(PictureAction::ForwardStep)->trigger();
  EXPECT_EQ(CurrentStep(MainForest).merges, 2u);
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 2 / 3"));
  EXPECT_TRUE(picture->MarkedSlots().empty());
}

// Off, a click only selects, and Return does not step.
TEST_F(PredictionTest, OffClicksOnlySelect) {
  Open(WriteFile("ties", "abcdeffgg"));
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->IsPredicting());
  EXPECT_FALSE(picture->Action(PictureAction::Confirm)->isEnabled());
  ClickInPicture(picture, RootSlot(0));
  ClickInPicture(picture, RootSlot(1));
  EXPECT_TRUE(picture->PickedSlots().empty());
  Confirm(picture);
  EXPECT_EQ(CurrentStep(MainForest).merges, 0u);
  // The action is in the picture's context menu.
  EXPECT_TRUE(picture->View()->actions().contains(picture->Action(PictureAction::Predict)));
}

// By 親を先に, after four merges of the eight ones, four parents of 2 and
// four leaves of 2 wait: the rule takes two parents next. Two leaves of 2
// are right by their counts, and the feedback says how the rule took the
// parents; the rule's own two are right.
TEST_F(PredictionTest, ByATwoQueueRuleTheRulesOwnMergeIsTheAnswer) {
  auto* parentsFirst =
      Form1->Window()->findChild<QAction*>(QStringLiteral("tieRule:parents-first"));
  ASSERT_NE(parentsFirst, nullptr);
  parentsFirst->trigger();
  QSettings().remove(QStringLiteral("tree/tieRule"));
  const std::string file = WriteFile("ties.txt", "abcdefghiijjkkllmmmm");
  Open(file);
  SetStepMode(true);
  for (int click = 0; click < 4; ++click) ClickGenerate();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  picture->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(picture));
  picture->Action(PictureAction::Predict)->trigger();
  ASSERT_TRUE(picture->IsPredicting());

  ClickInPicture(picture, RootSlot(4));
  ClickInPicture(picture, RootSlot(5));
  Confirm(picture);
  ASSERT_EQ(CurrentStep(MainForest).merges, 5u);
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("回数は正解")), -1)
      << picture->PredictionText().toStdString();
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("同じ回数の扱いが「親を先に」")), -1)
      << picture->PredictionText().toStdString();
  EXPECT_EQ(Listing(), HuffdumpListing(file, 5, "parents-first"));

  ClickInPicture(picture, RootSlot(0));
  ClickInPicture(picture, RootSlot(1));
  Confirm(picture);
  ASSERT_EQ(CurrentStep(MainForest).merges, 6u);
  EXPECT_NE(picture->PredictionText().indexOf(QStringLiteral("正解です")), -1)
      << picture->PredictionText().toStdString();
  EXPECT_EQ(Listing(), HuffdumpListing(file, 6, "parents-first"));
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 2 / 2"));
}

}  // namespace
