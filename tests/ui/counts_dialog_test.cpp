// The 回数を入力 dialog on the real window: the textbook's counts typed as
// rows or pasted make exactly the tree of a text with those counts, named
// 回数表; a bad input is said in the dialog and leaves the tree on view;
// 適用 rebuilds the tree at the step on view.
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <string>

#include "charts/stats_window.h"
#include "message_fixture.h"
#include "picture/coding_window.h"
#include "picture/compare_window.h"

namespace {

// The textbook's exercise and its tree.
const char kTextbook[] = "a:45 b:13 c:12 d:16 e:9 f:5";
const char kTextbookTree[] =
    "[ROOT]100\n  0[61]45\n  1[NODE]55\n    10[NODE]25\n      100[63]12\n"
    "      101[62]13\n    11[NODE]30\n      110[NODE]14\n        1100[66]5\n"
    "        1101[65]9\n      111[64]16\n";

class CountsDialogTest : public MessageTest {
 protected:
  // Opens the dialog from the tree view's menu.
  QDialog* OpenDialog() {
    TreeAction("回数を入力…")->trigger();
    auto* dialog = Form1->Window()->findChild<QDialog*>("countsDialog");
    EXPECT_NE(dialog, nullptr);
    if (dialog != nullptr) {
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_FALSE(dialog->isModal());
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("回数を入力"));
    }
    return dialog;
  }
  template <class W>
  static W* Part(QDialog* dialog, const char* name) {
    W* widget = dialog->findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static void Click(QDialog* dialog, const char* button) {
    QTest::mouseClick(Part<QPushButton>(dialog, button), Qt::LeftButton);
  }
  static void Paste(QDialog* dialog, const QString& text) {
    Part<QPlainTextEdit>(dialog, "countsText")->setPlainText(text);
  }
  static QString Problem(QDialog* dialog) { return Part<QLineEdit>(dialog, "problem")->text(); }
  // The table's cells, "symbol=count" per row, one space between rows.
  static std::string Rows(QDialog* dialog) {
    auto* table = Part<QTableWidget>(dialog, "countsTable");
    std::string rows;
    for (int row = 0; row < table->rowCount(); ++row) {
      if (!rows.empty()) rows += ' ';
      for (int column = 0; column < 2; ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        if (column == 1) rows += '=';
        if (item != nullptr) rows += item->text().toStdString();
      }
    }
    return rows;
  }
};

TEST_F(CountsDialogTest, PastedTextbookCountsBuildTheTextbookTree) {
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Part<QPushButton>(dialog, "apply")->isEnabled());
  Paste(dialog, QString::fromUtf8(kTextbook));
  // The table follows the paste field.
  EXPECT_EQ(Rows(dialog), "a=45 b=13 c=12 d=16 e=9 f=5");
  EXPECT_EQ(Problem(dialog), QString());
  Click(dialog, "create");
  EXPECT_EQ(Listing(), "[66]5\n[65]9\n[63]12\n[62]13\n[64]16\n[61]45\n");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Part<QPushButton>(dialog, "apply")->isEnabled());
  ClickGenerate();
  EXPECT_EQ(Listing(), kTextbookTree);
  // Exactly the tree of a text with those counts.
  EnterMessage(QString::fromStdString(std::string(45, 'a') + std::string(13, 'b') +
                                      std::string(12, 'c') + std::string(16, 'd') +
                                      std::string(9, 'e') + std::string(5, 'f')));
  ClickGenerate();
  EXPECT_EQ(Listing(), kTextbookTree);
}

TEST_F(CountsDialogTest, RowsTypedIntoTheTableBuildTheTreeAndFillThePasteField) {
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  auto* table = Part<QTableWidget>(dialog, "countsTable");
  const char* rows[][2] = {{"a", "45"}, {"b", "13"}, {"c", "12"},
                           {"d", "16"}, {"e", "9"},  {"f", "5"}};
  for (const auto& row : rows) {
    Click(dialog, "addRow");
    const int at = table->currentRow();
    table->setItem(at, 0, new QTableWidgetItem(QString::fromUtf8(row[0])));
    table->setItem(at, 1, new QTableWidgetItem(QString::fromUtf8(row[1])));
  }
  EXPECT_EQ(Part<QPlainTextEdit>(dialog, "countsText")->toPlainText(),
            QString::fromUtf8(kTextbook));
  // A row too many, removed again.
  Click(dialog, "addRow");
  table->setItem(table->currentRow(), 0, new QTableWidgetItem(QStringLiteral("g")));
  EXPECT_EQ(Problem(dialog), QStringLiteral("7 行目: 記号「g」に回数がありません。"));
  Click(dialog, "removeRow");
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(Problem(dialog), QString());
  SetStepMode(false);
  Click(dialog, "create");
  ClickGenerate();
  EXPECT_EQ(Listing(), kTextbookTree);
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->windowTitle(), QStringLiteral("ハフマン木の図 — 回数表"));
}

TEST_F(CountsDialogTest, BadInputIsSaidInTheDialogAndLeavesTheTree) {
  Open(WriteFile("word", "abracadabra"));
  ClickGenerate();
  const std::string shown = Listing();
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"a:45\nb:0", "2 行目: 回数が 0 です。回数は 1 以上です。"},
      {"a:45 A:1\nU+0041:3", "2 行目: 記号「U+0041」は前にもあります。"},
      {"a:4.5", "1 行目: 回数「4.5」が整数ではありません。"},
      {"", "回数表が空です。記号と回数を 1 組以上書いてください。"},
      {"0x41:1 b:2",
       "1 行目: 「b」でバイト (0xNN) と文字が混ざっています。どちらか一方にしてください。"},
  };
  for (const auto& c : cases) {
    Paste(dialog, QString::fromUtf8(c.text));
    EXPECT_EQ(Problem(dialog), QString::fromUtf8(c.problem)) << c.text;
    Click(dialog, "create");
    EXPECT_EQ(Problem(dialog), QString::fromUtf8(c.problem)) << c.text;
    EXPECT_EQ(Listing(), shown) << c.text;
    EXPECT_TRUE(Part<QLineEdit>(dialog, "problem")->isReadOnly());
  }
  // Bytes build the forest of bytes.
  Paste(dialog, QStringLiteral("0x41:3 0x0A:1"));
  Click(dialog, "create");
  EXPECT_EQ(Problem(dialog), QString());
  EXPECT_EQ(Listing(), "[0A]1\n[41]3\n");
}

TEST_F(CountsDialogTest, ApplyRebuildsTheTreeAtTheSameStep) {
  SetStepMode(true);
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  Paste(dialog, QString::fromUtf8(kTextbook));
  Click(dialog, "create");
  ClickGenerate();
  ClickGenerate();
  EXPECT_EQ(Listing(),
            "[ROOT]14\n  0[66]5\n  1[65]9\n[64]16\n[ROOT]25\n  0[63]12\n  1[62]13\n[61]45\n");
  // What if f had occurred 15 times: two merges into the new tree.
  Paste(dialog, QStringLiteral("a:45 b:13 c:12 d:16 e:9 f:15"));
  Click(dialog, "apply");
  EXPECT_EQ(Listing(),
            "[64]16\n[ROOT]21\n  0[65]9\n  1[63]12\n[ROOT]28\n  0[62]13\n  1[66]15\n[61]45\n");
  // The step is one that can be undone: back to the new tree's leaves.
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), "[65]9\n[63]12\n[62]13\n[66]15\n[64]16\n[61]45\n");
}

TEST_F(CountsDialogTest, ApplyBeyondTheNewTreeGivesItsCompleteTreeAndCancelKeepsTheInput) {
  SetStepMode(false);
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  Paste(dialog, QString::fromUtf8(kTextbook));
  Click(dialog, "create");
  ClickGenerate();
  EXPECT_EQ(Listing(), kTextbookTree);
  Paste(dialog, QStringLiteral("a:1 b:2 c:3"));
  Click(dialog, "apply");
  // The complete tree, as huffdump gives it for "abbccc".
  EXPECT_EQ(Listing(), "[ROOT]6\n  0[NODE]3\n    00[61]1\n    01[62]2\n  1[63]3\n");
  EXPECT_FALSE(GenerateEnabled());
  Click(dialog, "cancel");
  EXPECT_FALSE(dialog->isVisible());
  // Opened again: the same dialog, holding the same counts.
  EXPECT_EQ(OpenDialog(), dialog);
  EXPECT_EQ(Rows(dialog), "a=1 b=2 c=3");
}

// A table of counts has no text and no blocks: every other window still
// shows its forest, names it 回数表, and follows the next one.
TEST_F(CountsDialogTest, EveryWindowFollowsATableOfCounts) {
  for (const char* caption : {"符号化と復号を表示", "統計を表示", "比較を表示"}) {
    TreeAction(caption)->trigger();
  }
  ASSERT_NE(Form1->Stats, nullptr);
  ASSERT_NE(Form1->Compare, nullptr);
  ASSERT_NE(Form1->Coding, nullptr);
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  Paste(dialog, QString::fromUtf8(kTextbook));
  Click(dialog, "create");
  EXPECT_EQ(Form1->Compare->Table()->rowCount(), 6);
  EXPECT_TRUE(Form1->Stats->windowTitle().contains(QStringLiteral("回数表")))
      << Form1->Stats->windowTitle().toStdString();
  ClickGenerate();
  EXPECT_TRUE(Form1->Compare->TotalsText().contains(QStringLiteral("224 ビット")))
      << Form1->Compare->TotalsText().toStdString();
  Paste(dialog, QStringLiteral("0x41:2 0x42:1"));
  Click(dialog, "create");
  EXPECT_EQ(Form1->Compare->Table()->rowCount(), 2);
}

TEST_F(CountsDialogTest, ThePictureWindowsToolBarOpensIt) {
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  QAction* enter = nullptr;
  for (QToolBar* bar : picture->findChildren<QToolBar*>()) {
    for (QAction* action : bar->actions()) {
      if (action->text() == QStringLiteral("回数を入力…")) enter = action;
    }
  }
  ASSERT_NE(enter, nullptr);
  enter->trigger();
  auto* dialog = Form1->Window()->findChild<QDialog*>("countsDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
