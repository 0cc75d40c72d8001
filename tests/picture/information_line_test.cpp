// The information line about the selected node, and what screen readers get.
#include <QAccessible>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <tuple>

#include "model/forest.h"
#include "picture_fixture.h"
#include "tests/model/test_files.h"

namespace {

// The node's path from its root, worked out from the model's links.
std::string PathOf(const HuffNode* node) {
  std::string path;
  for (; node->parent != nullptr; node = node->parent) {
    path.insert(path.begin(), node->parent->left == node ? '0' : '1');
  }
  return path;
}

struct InformationCase {
  const char* name;
  std::vector<std::pair<int, int>> counts;
  int clicks;  // Generate clicks in step mode; -1: one click without.
  int leaf;    // Byte value of the leaf to select, or -1 for ...
  int merge;   // ... the parent made by this merge (1: the first).
  // The expected line; "{path}" stands for the node's path.
  const char* expected;
};

// a:1 b:1 c:2 d:4 give the code lengths d 1, c 2, a 3, b 3, and so the
// canonical codes d 0, c 10, a 110, b 111, whatever paths the tree has.
const std::vector<std::pair<int, int>> kFourValues{{'a', 1}, {'b', 1}, {'c', 2}, {'d', 4}};

const InformationCase kCases[] = {
    {"LongestLeafOfACompleteTree", kFourValues, -1, 'b', 0,
     "葉ノード: バイト値 0x62 (98)、文字 'b'、カウント 1 (ファイルの 12.50 %)、"
     "コード {path} (3 ビット)、正準コード 111"},
    {"MiddleLeafOfACompleteTree", kFourValues, -1, 'c', 0,
     "葉ノード: バイト値 0x63 (99)、文字 'c'、カウント 2 (ファイルの 25.00 %)、"
     "コード {path} (2 ビット)、正準コード 10"},
    {"ShortestLeafOfACompleteTree", kFourValues, -1, 'd', 0,
     "葉ノード: バイト値 0x64 (100)、文字 'd'、カウント 4 (ファイルの 50.00 %)、"
     "コード {path} (1 ビット)、正準コード 0"},
    {"LeafBelowARootOfAForest", kFourValues, 1, 'a', 0,
     "葉ノード: バイト値 0x61 (97)、文字 'a'、カウント 1 (ファイルの 12.50 %)、"
     "コード {path} (1 ビット)"},
    {"LeafThatIsARoot", kFourValues, 1, 'd', 0,
     "葉ノード: バイト値 0x64 (100)、文字 'd'、カウント 4 (ファイルの 50.00 %)、"
     "コード なし (0 ビット)"},
    {"ControlCharacter",
     {{0x0A, 1}, {' ', 2}},
     0,
     0x0A,
     0,
     "葉ノード: バイト値 0x0A (10)、文字 制御文字 LF、カウント 1 (ファイルの 33.33 %)、"
     "コード なし (0 ビット)"},
    {"Space",
     {{0x0A, 1}, {' ', 2}},
     0,
     ' ',
     0,
     "葉ノード: バイト値 0x20 (32)、文字 空白、カウント 2 (ファイルの 66.67 %)、"
     "コード なし (0 ビット)"},
    {"Delete",
     {{0x7F, 1}, {0xE9, 1}},
     0,
     0x7F,
     0,
     "葉ノード: バイト値 0x7F (127)、文字 制御文字 DEL、カウント 1 (ファイルの 50.00 %)、"
     "コード なし (0 ビット)"},
    {"ByteOutsideAscii",
     {{0x7F, 1}, {0xE9, 1}},
     0,
     0xE9,
     0,
     "葉ノード: バイト値 0xE9 (233)、文字 ASCII 外、カウント 1 (ファイルの 50.00 %)、"
     "コード なし (0 ビット)"},
    {"OneValueFile",
     {{'z', 5}},
     -1,
     'z',
     0,
     "葉ノード: バイト値 0x7A (122)、文字 'z'、カウント 5 (ファイルの 100.00 %)、"
     "コード なし (0 ビット)、正準コード なし"},
    {"RootOfACompleteTree", kFourValues, -1, -1, 3,
     "根ノード [ROOT]: カウント 8 (ファイルの 100.00 %)、コード なし (0 ビット)、"
     "下にある葉 4 個"},
    {"ParentBelowARoot", kFourValues, -1, -1, 1,
     "親ノード [NODE]: カウント 2 (ファイルの 25.00 %)、コード {path} (2 ビット)、"
     "下にある葉 2 個"},
    {"RootOfAForest", kFourValues, 2, -1, 2,
     "根ノード [ROOT]: カウント 4 (ファイルの 50.00 %)、コード なし (0 ビット)、"
     "下にある葉 3 個"},
};

void PrintTo(const InformationCase& c, std::ostream* out) { *out << c.name; }

class InformationLineTest : public PictureTest,
                            public ::testing::WithParamInterface<InformationCase> {};

TEST_P(InformationLineTest, DescribesTheSelectedNode) {
  const InformationCase& c = GetParam();
  Open(BytesWithCounts(c.counts));
  if (c.clicks < 0) {
    Complete();
  } else {
    Step(c.clicks);
  }
  int slot = -1;
  if (c.leaf >= 0) {
    for (std::size_t i = 0; i < forest.CensusLeaves.size(); ++i) {
      if (forest.NodePool[i].chr == c.leaf) slot = static_cast<int>(i);
    }
  } else {
    slot = static_cast<int>(forest.CensusLeaves.size()) + c.merge - 1;
  }
  ASSERT_GE(slot, 0);

  window->SelectSlot(slot);
  QString expected = QString::fromUtf8(c.expected);
  expected.replace(
      "{path}", QString::fromStdString(PathOf(&forest.NodePool[static_cast<std::size_t>(slot)])));
  EXPECT_EQ(window->InformationText(), expected);
}

INSTANTIATE_TEST_SUITE_P(Nodes, InformationLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PictureTest, InformationLineIsEmptyWithoutASelection) {
  Open(BytesWithCounts(kFourValues));
  EXPECT_TRUE(window->InformationText().isEmpty());
  window->SelectSlot(2);
  window->SelectSlot(-1);
  EXPECT_TRUE(window->InformationText().isEmpty());
}

// The node texts drawn in the view do not reach a screen reader; the same
// facts must, through labels and the view's description.
TEST_F(PictureTest, ScreenReadersGetTheStepTheSelectionAndAName) {
  Open(BytesWithCounts(kFourValues));
  Step(1);
  window->SelectSlot(4);

  // Read-only fields, whose changing text a screen reader reads, under
  // names of their own.
  for (const auto& [name, accessibleName, text] :
       {std::tuple{"nodeInformation", "選択したノードの情報", window->InformationText()},
        std::tuple{"stepText", "ステップ", window->StepText()}}) {
    auto* field = window->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    EXPECT_TRUE(field->isVisible()) << name;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), accessibleName);
    QAccessibleTextInterface* value = accessible->textInterface();
    ASSERT_NE(value, nullptr) << name;
    EXPECT_EQ(value->text(0, value->characterCount()), text) << name;
    EXPECT_FALSE(text.isEmpty()) << name;
  }
  EXPECT_EQ(window->windowTitle(), "ハフマン木の図");

  const QGraphicsView* view = window->View();
  EXPECT_EQ(view->accessibleName(), "ハフマン木の図");
  EXPECT_EQ(view->accessibleDescription(),
            "根 3 個、ステップ 1 / 3、選択: " + window->InformationText());
  window->SelectSlot(-1);
  EXPECT_EQ(view->accessibleDescription(), "根 3 個、ステップ 1 / 3、選択: なし");
}

// At the window's default size, the longest line of a leaf with a
// canonical code is read whole: it wraps instead of being cut off.
TEST(InformationLineWidthTest, TheLongestLineFitsAtTheDefaultSize) {
  PictureWindow window;
  window.resize(1000, 700);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* field = window.findChild<QPlainTextEdit*>(QStringLiteral("nodeInformation"));
  ASSERT_NE(field, nullptr);
  field->setPlainText(
      QStringLiteral("葉ノード: バイト値 0x0A (10)、文字 制御文字 LF、カウント 4294967296 "
                     "(ファイルの 12.50 %)、コード 0101010101010101 (16 ビット)、正準コード "
                     "1111111111111110"));
  QCoreApplication::processEvents();
  EXPECT_LE(field->document()->size().height() * field->fontMetrics().lineSpacing(),
            field->viewport()->height() + 1)
      << "lines " << field->document()->size().height();
}

}  // namespace
