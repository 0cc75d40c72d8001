// What assistive technology gets from the window, read through Qt's
// accessibility interfaces as a screen reader's bridge reads them: the
// read-outs are named by their labels and are read-only, the tree view is
// named and has no column called "1", its items are read by their labels,
// and Ctrl+O opens a file wherever the focus is.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "model/model_state.h"

namespace {

using AccessibilityTest = CommandTest;

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(iface, nullptr) << widget->objectName().toStdString();
  return iface;
}

TEST_F(AccessibilityTest, EachReadOutIsNamedByItsLabelAndIsReadOnly) {
  struct ReadOut {
    const char* label;
    const char* edit;
  };
  const ReadOut readOuts[] = {
      {"Label1", "Node_Chr_ED"},
      {"Label2", "Node_Cnt_ED"},
      {"Label3", "Node_Code_ED"},
  };
  Open(WriteFile("input.bin", "ABBCCC"));
  ClickGenerate();
  Select("01[42]2");
  for (const ReadOut& r : readOuts) {
    SCOPED_TRACE(r.edit);
    auto* label = Find<QLabel>(r.label);
    auto* edit = Find<QLineEdit>(r.edit);
    QAccessibleInterface* iface = Accessible(edit);
    ASSERT_NE(iface, nullptr);
    ASSERT_FALSE(label->text().isEmpty());
    EXPECT_EQ(iface->text(QAccessible::Name), label->text());
    EXPECT_TRUE(iface->state().readOnly);
    // The value is what the read-out shows; the hint stays the description.
    EXPECT_FALSE(edit->text().isEmpty());
    EXPECT_EQ(iface->text(QAccessible::Value), edit->text());
    EXPECT_EQ(iface->text(QAccessible::Description), edit->toolTip());
    // The label is the read-out's label, as the bridge reports it.
    bool labelled = false;
    for (const auto& relation : iface->relations(QAccessible::Label)) {
      labelled = labelled || relation.first->object() == label;
    }
    EXPECT_TRUE(labelled);
  }
}

TEST_F(AccessibilityTest, TreeViewIsNamedAndItsItemsAreReadByTheirLabels) {
  Open(WriteFile("input.bin", "ABBCCC"));
  ClickGenerate();
  QAccessibleInterface* tree = Accessible(Tree());
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->text(QAccessible::Name), "ハフマン木");

  // Every child as the bridge lists them: the column's header, then the
  // rows.
  std::vector<QString> headers;
  std::string items;
  for (int i = 0; i < tree->childCount(); ++i) {
    QAccessibleInterface* child = tree->child(i);
    ASSERT_NE(child, nullptr) << i;
    if (child->role() == QAccessible::ColumnHeader) {
      headers.push_back(child->text(QAccessible::Name));
    } else {
      items += child->text(QAccessible::Name).toStdString() + "\n";
    }
  }
  ASSERT_NE(tree->tableInterface(), nullptr);
  headers.push_back(tree->tableInterface()->columnDescription(0));
  for (const QString& header : headers) {
    EXPECT_NE(header, "1") << "Qt's default header";
    EXPECT_EQ(header, tree->text(QAccessible::Name));
  }
  // The same labels as on screen, in the same order.
  std::string shown;
  for (QTreeWidgetItemIterator it(Tree()); *it != nullptr; ++it) {
    shown += (*it)->text(0).toStdString() + "\n";
  }
  EXPECT_EQ(items, shown);
}

TEST_F(AccessibilityTest, CtrlOOpensAFileWhereverTheFocusIs) {
  const char* const focused[] = {"Huff_TV",      "FileOpen_BT", "Node_Chr_ED",
                                 "Node_Code_ED", "Node_Cnt_ED", "STEP_C"};
  const std::string file = WriteFile("input.bin", "ABBCCC");
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  for (const char* name : focused) {
    SCOPED_TRACE(name);
    ResetModel(MainForest);
    Form1->Huff_TV->Items->Clear();
    QWidget* widget = Find(name);
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget->hasFocus());

    TOpenDialog::SetNextFileName(file);
    QTest::keyClick(widget, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Listing(), HuffdumpListing(file, 0));
    EXPECT_TRUE(GenerateEnabled());
  }
  // An answer the keys left unused must not answer a later test's dialog.
  TOpenDialog::SetNextCancel();
  Form1->OpenDialog1->Execute();
}

}  // namespace
