// The encode/decode window as a teacher uses it: the message coded with the
// complete tree, exactly as the ハフマンコード read-out gives each leaf's
// code, decoded back step by step, and a symbol chosen in it shown in the
// tree view and the picture.
#include <QAction>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <string>

#include "command_fixture.h"
#include "model/model_state.h"
#include "picture/coding_window.h"
#include "picture/edge_item.h"
#include "picture/node_item.h"
#include "picture/picture_window.h"
#include "picture/playback_speed.h"

namespace {

class CodingTest : public CommandTest {
 protected:
  CodingWindow* OpenCoding() {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QStringLiteral("符号化と復号を表示")) action->trigger();
    }
    EXPECT_NE(Form1->Coding, nullptr);
    EXPECT_TRUE(Form1->Coding != nullptr && Form1->Coding->isVisible());
    return Form1->Coding;
  }

  template <class W = QWidget>
  static W* Part(const char* name) {
    W* widget = Form1->Coding->findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString Bits() { return Part<QPlainTextEdit>("bits")->toPlainText(); }
  static QString Decoded() { return Part<QPlainTextEdit>("decoded")->toPlainText(); }
  static QString Status() { return Part<QLineEdit>("codingStatus")->text(); }
  static QString SizeLine() { return Part<QLineEdit>("size")->text(); }

  // Each leaf's code as the ハフマンコード read-out shows it, by byte value,
  // found by selecting the leaf's item.
  std::map<unsigned char, std::string> ReadOutCodes() {
    std::map<unsigned char, std::string> codes;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
      const QString label = item->text(0);
      const int open = label.indexOf(QLatin1Char('['));
      const QString tag = label.mid(open + 1, 2);
      if (item->childCount() == 0 && tag != QStringLiteral("RO")) {
        Select(label);
        codes[static_cast<unsigned char>(tag.toUInt(nullptr, 16))] = ReadOuts()[2];
      }
      for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int i = 0; i < Tree()->topLevelItemCount(); ++i) walk(Tree()->topLevelItem(i));
    return codes;
  }

  // Steps the walk with its button until it is at the end.
  static void WalkToTheEnd() {
    auto* forward = Part<QPushButton>("walkForward");
    for (int guard = 0; forward->isEnabled() && guard < 100000; ++guard) {
      QTest::mouseClick(forward, Qt::LeftButton);
    }
  }
};

TEST_F(CodingTest, TheBitStringIsTheReadOutCodesConcatenatedAndDecodesBackToTheMessage) {
  const std::string messages[] = {
      "abracadabra",  "The rain in Spain stays mainly in the plain.",
      "符号化と復号",
      "aaaa",  // One leaf: every code is empty.
      "\n\n\t\n",     std::string("\0\xff\0\x80", 4),
  };
  for (const std::string& message : messages) {
    SCOPED_TRACE(message);
    Open(WriteFile("message", QByteArray::fromStdString(message)));
    ClickGenerate();
    const std::map<unsigned char, std::string> codes = ReadOutCodes();
    std::string expected;
    for (const char c : message) expected += codes.at(static_cast<unsigned char>(c));

    ASSERT_NE(OpenCoding(), nullptr);
    EXPECT_EQ(Bits().toStdString(), expected);
    auto* table = Part<QTableWidget>("symbols");
    ASSERT_EQ(table->columnCount(), static_cast<int>(message.size()));
    for (int i = 0; i < table->columnCount(); ++i) {
      EXPECT_EQ(table->item(1, i)->text().toStdString(),
                codes.at(static_cast<unsigned char>(message[static_cast<std::size_t>(i)])));
      // Neighbours are told apart.
      if (i > 0) {
        EXPECT_NE(table->item(0, i)->background(), table->item(0, i - 1)->background());
      }
    }
    EXPECT_TRUE(SizeLine().contains(QStringLiteral("符号化後 %1 ビット").arg(expected.size())))
        << SizeLine().toStdString();
    EXPECT_TRUE(SizeLine().contains(QStringLiteral("元 %1 ビット").arg(8 * message.size())));

    WalkToTheEnd();
    EXPECT_EQ(Form1->Coding->WalkPosition(), Form1->Coding->WalkSteps());
    EXPECT_EQ(Decoded(), QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    // Back to the start: nothing decoded.
    QTest::mouseClick(Part<QPushButton>("walkStart"), Qt::LeftButton);
    EXPECT_EQ(Decoded(), QString());
  }
}

TEST_F(CodingTest, ASymbolRowShowsCharactersAndHexAndTheSizeLineItsRatioAndBound) {
  // "a a": a and the space, one bit each: 3 bits of 24, 12.5 %; entropy
  // bound 3 * H(2/3, 1/3) = 2.75 bits.
  Open(WriteFile("message", "a a"));
  ClickGenerate();
  ASSERT_NE(OpenCoding(), nullptr);
  auto* table = Part<QTableWidget>("symbols");
  ASSERT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("a"));
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("␣"));
  EXPECT_EQ(SizeLine(), QStringLiteral("符号化後 3 ビット ／ 元 24 ビット（3 バイト × 8） ／ 比率 "
                                       "12.5 % ／ エントロピーによる下限 2.8 ビット"));
  EXPECT_EQ(Part<QTableWidget>("symbols")->accessibleName(), QStringLiteral("記号と符号"));
  EXPECT_EQ(Part<QPlainTextEdit>("bits")->accessibleName(), QStringLiteral("ビット列"));
  EXPECT_EQ(Part<QPlainTextEdit>("decoded")->accessibleName(), QStringLiteral("復号結果"));
  EXPECT_TRUE(Part<QPlainTextEdit>("bits")->isReadOnly());
  EXPECT_TRUE(Part<QPlainTextEdit>("decoded")->isReadOnly());
  EXPECT_TRUE(Part<QLineEdit>("size")->isReadOnly());

  // A byte of a multi-byte character shows in hex and names its character.
  Form1->OpenMessage(QString::fromUtf8("a\xc3\xa9"));
  ClickGenerate();
  ASSERT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("C3"));
  EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("A9"));
  EXPECT_TRUE(table->item(0, 2)->toolTip().contains(QStringLiteral("文字「é」の UTF-8 の 2 / 2")))
      << table->item(0, 2)->toolTip().toStdString();
}

TEST_F(CodingTest, EmptyUntilTheTreeIsCompleteAlsoThroughUndoAndRedo) {
  ASSERT_NE(OpenCoding(), nullptr);
  EXPECT_TRUE(Status().contains(QStringLiteral("メッセージがありません")))
      << Status().toStdString();
  SetStepMode(true);
  Open(WriteFile("word", "abracadabra"));
  EXPECT_TRUE(Status().contains(QStringLiteral("完成していません"))) << Status().toStdString();
  EXPECT_EQ(Bits(), QString());
  EXPECT_EQ(Part<QTableWidget>("symbols")->columnCount(), 0);
  EXPECT_FALSE(Part<QPushButton>("walkForward")->isEnabled());
  for (int i = 0; i < 3; ++i) ClickGenerate();
  EXPECT_EQ(Bits(), QString());
  // The fourth merge completes the tree of five values.
  ClickGenerate();
  const QString complete = Bits();
  EXPECT_EQ(complete, QStringLiteral("01011101101011000101110"));
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Bits(), QString());
  EXPECT_TRUE(Status().contains(QStringLiteral("完成していません")));
  QTest::keyClick(Form1->Window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Bits(), complete);
  EXPECT_TRUE(Part<QPushButton>("walkForward")->isEnabled());

  Form1->OpenMessage(QString());
  EXPECT_TRUE(Status().contains(QStringLiteral("メッセージが空です"))) << Status().toStdString();
}

TEST_F(CodingTest, AFileLongerThanTheMessageIsCodedFromItsHead) {
  QByteArray bytes;
  for (int i = 0; i < 10000; ++i) bytes.append(static_cast<char>("abcabd"[i % 6] + i % 3));
  Open(WriteFile("long", bytes));
  ClickGenerate();
  ASSERT_NE(OpenCoding(), nullptr);
  EXPECT_TRUE(Status().contains(QStringLiteral("全 10,000 バイトのうち、先頭の 4,096 バイト")))
      << Status().toStdString();
  EXPECT_EQ(Part<QTableWidget>("symbols")->columnCount(), 4096);
  Form1->Coding->WalkTo(Form1->Coding->WalkSteps());
  EXPECT_EQ(Decoded().toLatin1(), bytes.left(4096));
}

TEST_F(CodingTest, ASelectedSymbolSelectsItsLeafAndHighlightsItsPath) {
  Open(WriteFile("word", "abracadabra"));
  ClickGenerate();
  ASSERT_NE(OpenCoding(), nullptr);
  PictureWindow* picture = Form1->Picture;
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->isVisible());
  auto* table = Part<QTableWidget>("symbols");
  // "c", the fifth symbol.
  const QRect cell = table->visualItemRect(table->item(0, 4));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());

  EXPECT_EQ(Tree()->currentItem()->text(0), QStringLiteral("1101[63]1"));
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"99", "1", "1101"}));
  const int slot = picture->SelectedSlot();
  ASSERT_GE(slot, 0);
  EXPECT_EQ(MainForest.NodePool[static_cast<std::size_t>(slot)].chr, 'c');
  EXPECT_EQ(picture->HighlightedPath(), slot);
  // The path: the root and the nodes at 1, 11, 110 and 1101.
  int onPath = 0;
  for (QGraphicsItem* item : picture->Scene()->items()) {
    if (auto* node = qgraphicsitem_cast<NodeItem*>(item)) {
      if (node->HighlightOf() == NodeItem::kPath) ++onPath;
    }
  }
  EXPECT_EQ(onPath, 5);

  // A new forest puts the highlight away.
  Open(WriteFile("other", "xyz"));
  EXPECT_EQ(picture->HighlightedPath(), -1);
}

TEST_F(CodingTest, TheWalkHighlightsTheNodeItIsAtAndPlaysAtTheSharedPace) {
  Open(WriteFile("word", "abracadabra"));
  ClickGenerate();
  ASSERT_NE(OpenCoding(), nullptr);
  PictureWindow* picture = Form1->Picture;
  ASSERT_NE(picture, nullptr);
  auto* forward = Part<QPushButton>("walkForward");
  // "a" is coded 0: one step reaches its leaf and decodes it.
  QTest::mouseClick(forward, Qt::LeftButton);
  ASSERT_GE(picture->HighlightedNode(), 0);
  EXPECT_EQ(MainForest.NodePool[static_cast<std::size_t>(picture->HighlightedNode())].chr, 'a');
  EXPECT_EQ(Decoded(), QStringLiteral("a"));
  // "b" is 10: from the root down to the node at 1, then to the leaf.
  QTest::mouseClick(forward, Qt::LeftButton);
  EXPECT_EQ(MainForest.NodePool[static_cast<std::size_t>(picture->HighlightedNode())].chr, -1);
  EXPECT_EQ(Decoded(), QStringLiteral("a"));
  QTest::mouseClick(forward, Qt::LeftButton);
  EXPECT_EQ(MainForest.NodePool[static_cast<std::size_t>(picture->HighlightedNode())].chr, 'b');
  EXPECT_EQ(Decoded(), QStringLiteral("ab"));
  QTest::mouseClick(Part<QPushButton>("walkBack"), Qt::LeftButton);
  EXPECT_EQ(Decoded(), QStringLiteral("a"));

  auto* speed = Part<QDoubleSpinBox>("speed");
  EXPECT_EQ(speed->accessibleName(), QStringLiteral("速さ"));
  speed->setValue(10);
  EXPECT_EQ(PlaybackStepsPerSecond(), 10);
  auto* play = Part<QPushButton>("walkPlay");
  // Played from near the end, to keep the test short.
  Form1->Coding->WalkTo(Form1->Coding->WalkSteps() - 5);
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_TRUE(Form1->Coding->IsPlaying());
  EXPECT_EQ(play->text(), QStringLiteral("一時停止"));
  EXPECT_TRUE(QTest::qWaitFor([] { return !Form1->Coding->IsPlaying(); }, 10000));
  EXPECT_EQ(play->text(), QStringLiteral("再生"));
  EXPECT_EQ(Decoded(), QStringLiteral("abracadabra"));
  // Playing stops with a new Open, and the walk starts afresh.
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_TRUE(Form1->Coding->IsPlaying());
  Open(WriteFile("other", "abracadabra!"));
  EXPECT_FALSE(Form1->Coding->IsPlaying());
  EXPECT_EQ(Form1->Coding->WalkPosition(), 0u);
  EXPECT_EQ(picture->HighlightedNode(), -1);
  // The pace set elsewhere is taken up when the window shows again.
  SetPlaybackStepsPerSecond(0.5);
  Form1->Coding->hide();
  OpenCoding();
  EXPECT_EQ(speed->value(), 0.5);
}

}  // namespace
