// The tree view: items in the order they are added, and OnChange exactly
// when the selected item changes.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QtTest/QTest>

#include "platform/application.h"
#include "test_form.h"

namespace {

class TreeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(TestForm);
    view_ = TestForm->Tree_TV;
    tree_ = static_cast<QTreeWidget*>(view_->Widget());
    TestForm->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TestForm->Window()));
  }
  void TearDown() override {
    delete TestForm;
    TestForm = nullptr;
  }

  // Two top-level items, the first with one child; Data tells them apart.
  void AddThree() {
    TTreeNode* first = view_->Items->AddChildObject(nullptr, "first", &data_[0]);
    view_->Items->AddChildObject(nullptr, "second", &data_[1]);
    view_->Items->AddChildObject(first, "child", &data_[2]);
  }

  void ClickItem(QTreeWidgetItem* item) {
    const QRect place = tree_->visualItemRect(item);
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
  }

  const std::vector<TTreeNode*>& Changes() const { return TestForm->changes; }

  TTreeView* view_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  int data_[3] = {};
};

TEST_F(TreeViewTest, AddsItemsAsLastChildrenWithTheirData) {
  AddThree();
  ASSERT_EQ(tree_->topLevelItemCount(), 2);
  QTreeWidgetItem* first = tree_->topLevelItem(0);
  EXPECT_EQ(first->text(0), "first");
  EXPECT_EQ(tree_->topLevelItem(1)->text(0), "second");
  ASSERT_EQ(first->childCount(), 1);
  EXPECT_EQ(first->child(0)->text(0), "child");
  EXPECT_FALSE(first->isExpanded());
  EXPECT_EQ(view_->Items->Count(), 3);
  EXPECT_TRUE(Changes().empty()) << "adding items selects none";
}

TEST_F(TreeViewTest, FullExpandOpensEveryDepth) {
  AddThree();
  TTreeNode* child = view_->Items->AddChildObject(nullptr, "third", nullptr);
  TTreeNode* grandchild = view_->Items->AddChildObject(child, "third.0", nullptr);
  view_->Items->AddChildObject(grandchild, "third.0.0", nullptr);

  view_->FullExpand();

  EXPECT_TRUE(tree_->topLevelItem(0)->isExpanded());
  EXPECT_TRUE(tree_->topLevelItem(2)->isExpanded());
  EXPECT_TRUE(tree_->topLevelItem(2)->child(0)->isExpanded());
}

TEST_F(TreeViewTest, ClickingReportsTheNewlySelectedItemOnce) {
  AddThree();
  view_->FullExpand();

  ClickItem(tree_->topLevelItem(0)->child(0));
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0]->Data, &data_[2]);
  EXPECT_EQ(TestForm->changeSenders[0], view_);

  ClickItem(tree_->topLevelItem(0)->child(0));
  EXPECT_EQ(Changes().size(), 1u) << "the selection did not change";

  ClickItem(tree_->topLevelItem(1));
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_EQ(Changes()[1]->Data, &data_[1]);
  EXPECT_EQ(view_->Selected(), Changes()[1]);
}

TEST_F(TreeViewTest, ClearReportsNoItemOnlyWhenOneWasSelected) {
  AddThree();
  view_->Items->Clear();
  EXPECT_TRUE(Changes().empty());

  AddThree();
  ClickItem(tree_->topLevelItem(1));
  view_->Items->Clear();
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_EQ(Changes()[1], nullptr);
  EXPECT_EQ(tree_->topLevelItemCount(), 0);
  EXPECT_EQ(view_->Items->Count(), 0);
}

TEST_F(TreeViewTest, GainingFocusSelectsNothing) {
  AddThree();
  // As when a dialog closes and the window gets its focus back.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(tree_, &focusIn);
  ASSERT_NE(tree_->currentItem(), nullptr) << "Qt is expected to make an item current here";

  EXPECT_TRUE(tree_->selectedItems().isEmpty());
  EXPECT_EQ(view_->Selected(), nullptr);
  EXPECT_TRUE(Changes().empty());

  // The user's arrow key then selects, and is reported.
  QTest::keyClick(tree_, Qt::Key_Down);
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0], view_->Selected());
}

TEST_F(TreeViewTest, LabelsCannotBeEdited) {
  AddThree();
  QTreeWidgetItem* item = tree_->topLevelItem(1);
  const QPoint centre = tree_->visualItemRect(item).center();
  QTest::mouseDClick(tree_->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
  QTest::keyClick(tree_, Qt::Key_F2);
  EXPECT_EQ(tree_->viewport()->findChild<QLineEdit*>(), nullptr) << "an editor opened";
  EXPECT_EQ(item->text(0), "second");
}

}  // namespace
