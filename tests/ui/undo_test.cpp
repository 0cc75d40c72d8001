// Undo and redo in the main window: Ctrl+Z goes back one Generate click,
// Ctrl+Shift+Z and Ctrl+Y go forward again, and the forest shown is always
// the one huffdump prints for that many clicks.
#include <QAction>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "model/model_state.h"

namespace {

// One thing the user does.
enum class Act { kStepOn, kStepOff, kGenerate, kUndo, kRedo, kRedoY, kOpenOther, kOpenCancel };

struct UndoCase {
  const char* name;
  QByteArray bytes;
  std::vector<Act> acts;
  // What must be on view afterwards: huffdump's listing after this many
  // step-mode clicks (-1: the complete tree; -2: the other file's leaves).
  int steps;
  bool generateEnabled;
};

class UndoTest : public CommandTest, public ::testing::WithParamInterface<UndoCase> {
 protected:
  void Do(Act act, const std::string& other) {
    QWidget* window = Form1->Window();
    switch (act) {
      case Act::kStepOn:
        SetStepMode(true);
        break;
      case Act::kStepOff:
        SetStepMode(false);
        break;
      case Act::kGenerate:
        ClickGenerate();
        break;
      case Act::kUndo:
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        break;
      case Act::kRedo:
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
      case Act::kRedoY:
        QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
        break;
      case Act::kOpenOther:
        Open(other);
        break;
      case Act::kOpenCancel:
        OpenAndCancel();
        break;
    }
  }
};

TEST_P(UndoTest, ShowsTheForestOfThatManyClicks) {
  const UndoCase& c = GetParam();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  const std::string file = WriteFile("input", c.bytes);
  const std::string other = WriteFile("other", "hello world");
  Open(file);
  for (Act act : c.acts) Do(act, other);

  const std::string expected =
      c.steps == -2 ? HuffdumpListing(other, 0) : HuffdumpListing(file, c.steps);
  EXPECT_EQ(Listing(), expected);
  EXPECT_EQ(GenerateEnabled(), c.generateEnabled);
  EXPECT_TRUE(AllExpanded());
  // The read-outs follow the items now on view.
  Select(Tree()->topLevelItem(0)->text(0));
  EXPECT_FALSE(ReadOuts()[1].empty());
}

const QByteArray kWord("abracadabra");  // five values: four merges

INSTANTIATE_TEST_SUITE_P(
    UndoRedo, UndoTest,
    ::testing::Values(
        UndoCase{"UndoGoesBackOneStepClick",
                 kWord,
                 {Act::kStepOn, Act::kGenerate, Act::kGenerate, Act::kGenerate, Act::kUndo},
                 2,
                 true},
        UndoCase{"UndoTwiceThenRedo",
                 kWord,
                 {Act::kStepOn, Act::kGenerate, Act::kGenerate, Act::kGenerate, Act::kUndo,
                  Act::kUndo, Act::kRedo},
                 2,
                 true},
        UndoCase{"CtrlYRedoesToo",
                 kWord,
                 {Act::kStepOn, Act::kGenerate, Act::kUndo, Act::kRedoY},
                 1,
                 true},
        UndoCase{
            "UndoAfterCompletionEnablesGenerate", kWord, {Act::kGenerate, Act::kUndo}, 0, true},
        UndoCase{"RedoToCompletionDisablesGenerate",
                 kWord,
                 {Act::kGenerate, Act::kUndo, Act::kRedo},
                 -1,
                 false},
        UndoCase{"AWholeRunAfterStepsIsUndoneAsOneClick",
                 kWord,
                 {Act::kStepOn, Act::kGenerate, Act::kStepOff, Act::kGenerate, Act::kUndo},
                 1,
                 true},
        UndoCase{"UndoPastTheStartDoesNothing",
                 kWord,
                 {Act::kStepOn, Act::kGenerate, Act::kUndo, Act::kUndo, Act::kUndo},
                 0,
                 true},
        UndoCase{"ANewClickDropsTheRedo",
                 kWord,
                 {Act::kStepOn, Act::kGenerate, Act::kGenerate, Act::kUndo, Act::kUndo,
                  Act::kGenerate, Act::kRedo},
                 1,
                 true},
        UndoCase{"OneValueFileUndoesItsCompletion",
                 QByteArray(4, 'x'),
                 {Act::kGenerate, Act::kUndo},
                 0,
                 true},
        UndoCase{"OneValueFileRedoesItsCompletion",
                 QByteArray(4, 'x'),
                 {Act::kGenerate, Act::kUndo, Act::kRedo},
                 -1,
                 false},
        UndoCase{"ANewOpenStartsANewHistory",
                 kWord,
                 {Act::kGenerate, Act::kOpenOther, Act::kUndo, Act::kRedo},
                 -2,
                 true}),
    [](const ::testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.name); });

// After an Open whose dialog was cancelled the model is empty: there is
// nothing to undo, and the old items stay as they were.
TEST_F(CommandTest, NothingToUndoAfterACancelledOpen) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  const std::string file = WriteFile("input", kWord);
  Open(file);
  ClickGenerate();
  const std::string before = Listing();
  OpenAndCancel();
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(Form1->Window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Listing(), before);
  EXPECT_TRUE(MainForest.NodePool.empty());
  EXPECT_FALSE(GenerateEnabled());
}

// Undo and redo, in the window's context menu and its shortcuts, are
// greyed out while there is nothing to take back or do again.
TEST_F(CommandTest, UndoAndRedoAreGreyedOutWhenThereIsNothingToDo) {
  auto* undo = Form1->Window()->findChild<QAction*>(QStringLiteral("UndoClick"));
  auto* redo = Form1->Window()->findChild<QAction*>(QStringLiteral("RedoClick"));
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  const auto expect = [&](bool canUndo, bool canRedo, const char* when) {
    EXPECT_EQ(undo->isEnabled(), canUndo) << when;
    EXPECT_EQ(redo->isEnabled(), canRedo) << when;
  };
  expect(false, false, "at start");
  Open(WriteFile("input", kWord));
  expect(false, false, "after Open");
  SetStepMode(true);
  ClickGenerate();
  expect(true, false, "after a step");
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  expect(false, true, "after undoing it");
  QTest::keyClick(Form1->Window(), Qt::Key_Y, Qt::ControlModifier);
  expect(true, false, "after redoing it");
  Open(WriteFile("other", "xyz"));
  expect(false, false, "after another Open");
}

}  // namespace

namespace {

// After a step-mode click in a forest of 256 roots the new parent's item
// is often far below: the view scrolls to it without selecting anything.
TEST_F(CommandTest, GenerateScrollsTheNewParentIntoSightWithoutSelectingIt) {
  QByteArray bytes;
  for (int v = 0; v < 256; ++v) bytes.append(QByteArray(v % 9 + 1, static_cast<char>(v)));
  Open(WriteFile("all", bytes));
  SetStepMode(true);
  for (int click = 0; click < 40; ++click) {
    ClickGenerate();
    const HuffNode* newest =
        &MainForest.NodePool[static_cast<std::size_t>(MainForest.UsedSlots - 1)];
    // The newest parent's label: a root, so "[ROOT]" and its count.
    const QString label = QString::fromStdString("[ROOT]" + std::to_string(newest->cnt));
    const QList<QTreeWidgetItem*> found = Tree()->findItems(label, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << label.toStdString();
    bool inSight = false;
    for (QTreeWidgetItem* item : found) {
      if (Tree()->viewport()->rect().intersects(Tree()->visualItemRect(item))) inSight = true;
    }
    EXPECT_TRUE(inSight) << "click " << click + 1;
    EXPECT_TRUE(Tree()->selectedItems().isEmpty());
  }
}

}  // namespace
