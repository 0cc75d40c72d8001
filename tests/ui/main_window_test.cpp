// The main window as it stands at start: its settings, every control, the
// tab order and the layout rule.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "main_window_fixture.h"

namespace {

// Compares live widgets, looked up by object name through Find, with literal tables of expected
// geometry, text and state. The control, font and layout tests each loop over a table, with
// SCOPED_TRACE marking the row in a failure; the other tests read properties directly. Expected
// window sizes are outer ones, frame included, while Qt's size calls work on the client area, so
// the tests convert by the difference between the two. Only the layout test changes the window.
struct ControlCase {
  const char* name;
  const char* qtClass;
  QRect place;  // for a label, only the top-left corner: it sizes itself to its text
  const char* text;
  const char* hint;
  bool enabled;
  bool readOnlyOrChecked;  // read-only for an edit, checked for a check box
};

QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  // The tree view ends up here. A null QString compares equal to an empty one, so its row can give
  // "" as text.
  return QString();
}

TEST_F(MainWindowTest, EveryControlStartsAsDescribed) {
  const ControlCase cases[] = {
      {"Label1", "QLabel", {24, 112, 0, 0}, "ノードキャラクタ値", "", true, false},
      {"Label2", "QLabel", {24, 168, 0, 0}, "ノードカウント", "", true, false},
      {"Label3", "QLabel", {24, 224, 0, 0}, "ハフマンコード", "", true, false},
      // Placed by the layout rule at the start size, not at its stored place.
      {"Huff_TV", "QTreeWidget", {320, 15, 399, 443}, "", "", true, false},
      {"FileOpen_BT", "QPushButton", {32, 400, 113, 25}, "Open", "", true, false},
      {"Node_Chr_ED",
       "QLineEdit",
       {24, 136, 113, 20},
       "",
       "キャラクタ値を表示します(ノードの場合は-1)",
       true,
       true},
      {"Node_Code_ED",
       "QLineEdit",
       {24, 248, 281, 20},
       "",
       "リーフならハフマンコードを表示します",
       true,
       true},
      {"Node_Cnt_ED", "QLineEdit", {24, 192, 113, 20}, "", "ノードが持つカウンタ値", true, true},
      {"STEP_C", "QCheckBox", {24, 328, 265, 17}, "木の生成をステップ実行する", "", true, false},
      {"GENERATE_BT", "QPushButton", {192, 400, 113, 25}, "生成", "", false, false},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* widget = Find(c.name);
    // Fatal, because the lines below dereference the widget; the rows after a missing control go
    // unchecked.
    ASSERT_NE(widget, nullptr);
    // An exact match on the class name: a subclass with its own meta-object would fail here,
    // though the qobject_casts below would accept it.
    EXPECT_STREQ(widget->metaObject()->className(), c.qtClass);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(TextOf(widget), QString::fromUtf8(c.text));
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(widget->pos(), c.place.topLeft());
      // A label's size depends on the font in use, so it is compared with the size hint and the
      // zero sizes in the table are never read.
      EXPECT_EQ(widget->size(), label->sizeHint()) << "fits its text";
    } else {
      EXPECT_EQ(widget->geometry(), c.place);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(edit->isReadOnly(), c.readOnlyOrChecked);
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      EXPECT_EQ(box->isChecked(), c.readOnlyOrChecked);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
    }
  }
  EXPECT_EQ(static_cast<QTreeWidget*>(Form1->Huff_TV->Widget())->topLevelItemCount(), 0);
  EXPECT_EQ(Form1->OpenDialog1->Name, AnsiString("OpenDialog1"));
}

TEST_F(MainWindowTest, TabKeyOrderPutsTheCodeBeforeTheCount) {
  QStringList visited;
  QWidget* widget = Find("Huff_TV");
  for (int i = 0; i < 7; ++i) {
    visited << widget->objectName();
    // Steps at least once, then passes over widgets such as labels that take no Tab focus. Only
    // the policy is tested, so the disabled GENERATE_BT still counts as a stop. The chain is
    // circular: with fewer than seven stops, names would repeat and the comparison would fail.
    do {
      widget = widget->nextInFocusChain();
    } while (!(widget->focusPolicy() & Qt::TabFocus));
  }
  EXPECT_EQ(visited, QStringList({"Huff_TV", "FileOpen_BT", "Node_Chr_ED", "Node_Code_ED",
                                  "Node_Cnt_ED", "STEP_C", "GENERATE_BT"}));
}

TEST_F(MainWindowTest, WindowSettings) {
  QWidget* window = Form1->Window();
  EXPECT_EQ(window->windowTitle(), "ハフマン木生成");
  EXPECT_EQ(window->frameGeometry().size(), QSize(743, 500));
  EXPECT_EQ(Form1->Width, 743);
  EXPECT_EQ(Form1->Height, 500);
  // minimumSize leaves the frame out, so the frame's share is added first. With a frame of 8 by
  // 27, for example, the client minimum would have to be 632 by 453.
  EXPECT_EQ(window->minimumSize() + (window->frameGeometry().size() - window->size()),
            QSize(640, 480));
  // QWIDGETSIZE_MAX is Qt's default maximum, meaning that no upper limit is set.
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);

  ASSERT_FALSE(window->windowIcon().isNull());
  EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>({QSize(32, 32)}));
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(MainWindowTest, FontsShowJapanese) {
  struct FontCase {
    const char* control;
    const char* named;
    bool fixedPitch;
  };
  const FontCase cases[] = {
      {"Label1", "ＭＳ Ｐゴシック", false},
      {"FileOpen_BT", "ＭＳ Ｐゴシック", false},
      {"Huff_TV", "ＭＳ ゴシック", true},
  };
  const QStringList installed = QFontDatabase::families();
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.control);
    const QFont font = Find(c.control)->font();
    EXPECT_EQ(font.families().value(0), QString::fromUtf8(c.named));
    // pixelSize is -1 for a font sized in points, so this also requires the size to be set in
    // pixels.
    EXPECT_EQ(font.pixelSize(), 12);
    // The font asked for may not be installed; QFontInfo tells which one Qt really matched.
    const QFontInfo used(font);
    EXPECT_TRUE(installed.contains(used.family())) << used.family().toStdString();
    const QFontMetrics metrics(font);
    // Japanese fixed-pitch fonts are "dual width", which Qt does not call
    // fixed pitch; what counts is that Latin letters share one width.
    const bool oneWidth = metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W');
    EXPECT_EQ(oneWidth, c.fixedPitch) << used.family().toStdString();
    for (const char32_t character : {U'ハ', U'生', U'ノ', U'フ'}) {
      EXPECT_TRUE(metrics.inFontUcs4(character)) << used.family().toStdString();
    }
  }
}

TEST_F(MainWindowTest, TreeViewShowsLinesAndKeepsItemsInOrder) {
  auto* tree = Find<QTreeWidget>("Huff_TV");
  EXPECT_EQ(tree->indentation(), 19);
  EXPECT_TRUE(tree->rootIsDecorated());
  EXPECT_TRUE(tree->isHeaderHidden());
  EXPECT_FALSE(tree->isSortingEnabled());
  EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(tree->selectionMode(), QAbstractItemView::SingleSelection);
  // Qt leaves the drawing of branch lines to the style, so the style's name is what is checked for
  // them.
  EXPECT_EQ(tree->style()->name(), "windows");
}

struct LayoutCase {
  QSize outer;
  QRect tree;
};

// The tree view keeps its top-left corner and its distance from the outer right and bottom edges:
// 743 - 320 - 399 = 24 and 500 - 15 - 443 = 42. At 1200 by 900 that gives 1200 - 320 - 24 = 856
// and 900 - 15 - 42 = 843.
TEST_F(MainWindowTest, TreeViewFollowsTheWindowSize) {
  const LayoutCase cases[] = {
      {{743, 500}, {320, 15, 399, 443}},   // the start size
      {{640, 480}, {320, 15, 296, 423}},   // the minimum
      {{1200, 900}, {320, 15, 856, 843}},  // enlarged
      {{500, 300}, {320, 15, 296, 423}},   // asked for less than the minimum
  };
  QWidget* window = Form1->Window();
  const QSize frame = window->frameGeometry().size() - window->size();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.outer.width());
    // resize takes a client size, hence the subtraction. Qt holds it to the minimum size, so
    // asking for 500 by 300 gives the same tree view as 640 by 480.
    window->resize(c.outer - frame);
    EXPECT_EQ(Find("Huff_TV")->geometry(), c.tree);
    EXPECT_EQ(Find("FileOpen_BT")->geometry(), QRect(32, 400, 113, 25)) << "others stay";
    EXPECT_EQ(Find("Node_Code_ED")->geometry(), QRect(24, 248, 281, 20)) << "others stay";
  }
}

}  // namespace
