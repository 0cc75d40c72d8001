// Finding a node from the search field: byte values in hex and decimal, a
// quoted character, a code; what each selects, and what nothing matches.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "model/forest.h"
#include "picture/node_item.h"
#include "picture_fixture.h"
#include "tests/model/test_files.h"

namespace {

struct FindCase {
  const char* query;
  int byte;          // The leaf's byte value; -1 for a parent, -2 for nothing.
  const char* path;  // The path of the node selected.
};

// abracadabra, complete: a = 0, b = 10, d = 1100, c = 1101, r = 111.
const FindCase kFindCases[] = {
    {"61", 0x61, "0"},     {"0x62", 0x62, "10"}, {"0X72", 0x72, "111"},  {" 64 ", 0x64, "1100"},
    {"#99", 0x63, "1101"}, {"'r'", 0x72, "111"}, {"1101", 0x63, "1101"}, {"0", 0x61, "0"},
    {"110", -1, "110"},  // A code of a parent selects the parent.
    {"7a", -2, ""},      // No such byte value in the file.
    {"1111", -2, ""},    // No such code.
    {"#256", -2, ""},    // Not a byte value.
    {"0x1ff", -2, ""},     {"'ab'", -2, ""},     {"hello", -2, ""},      {"", -2, ""},
};

void PrintTo(const FindCase& c, std::ostream* out) { *out << '"' << c.query << '"'; }

class FindTest : public PictureTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, SelectsTheNodeTheQueryNames) {
  const FindCase& c = GetParam();
  Open("abracadabra");
  Complete();
  // Something else selected first, so that a miss visibly keeps it.
  const int before = forest.UsedSlots - 1;
  window->SelectSlot(before);
  selections.clear();

  const bool found = window->Find(QString::fromUtf8(c.query));
  EXPECT_EQ(found, c.byte != -2);
  if (c.byte == -2) {
    EXPECT_EQ(window->SelectedSlot(), before);
    EXPECT_TRUE(selections.empty());
    EXPECT_FALSE(window->InformationText().isEmpty());
    return;
  }
  const int slot = window->SelectedSlot();
  ASSERT_GE(slot, 0);
  const HuffNode& node = forest.NodePool[static_cast<std::size_t>(slot)];
  EXPECT_EQ(node.chr, c.byte);
  EXPECT_EQ(window->ItemOfSlot(slot)->isSelected(), true);
  // The main window hears of it as of a click.
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0], slot);
  EXPECT_NE(window->InformationText().indexOf(QString::fromUtf8(c.path)), -1);
}

INSTANTIATE_TEST_SUITE_P(Queries, FindTest, ::testing::ValuesIn(kFindCases),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(PictureTest, FindSaysWhenNothingMatches) {
  Open("abracadabra");
  EXPECT_FALSE(window->Find(QStringLiteral("7A")));
  EXPECT_NE(window->InformationText().indexOf(QStringLiteral("ありません")), -1);
  EXPECT_FALSE(window->Find(QStringLiteral("hello")));
  EXPECT_NE(window->InformationText().indexOf(QStringLiteral("検索できません")), -1);
}

// Ctrl+F goes to the field; Return there finds, and the view scrolls to the
// leaf, far off in the wide complete tree.
TEST_F(PictureTest, CtrlFAndReturnFindAndScrollToTheLeaf) {
  Open(AllByteValues());
  Complete();
  window->SetZoom(1);
  window->View()->centerOn(0, 0);
  auto* field = window->findChild<QLineEdit*>(QStringLiteral("findField"));
  ASSERT_NE(field, nullptr);
  // A screen reader names the field and can read what is typed in it.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("検索"));
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(field->hasFocus());
  QTest::keyClicks(field, QStringLiteral("#250"));
  QTest::keyClick(field, Qt::Key_Return);
  const int slot = window->SelectedSlot();
  ASSERT_GE(slot, 0);
  EXPECT_EQ(forest.NodePool[static_cast<std::size_t>(slot)].chr, 250);
  EXPECT_TRUE(Visible().contains(window->ItemOfSlot(slot)->SceneBox()));
}

// A second Ctrl+F, with the last query still in the field, selects it, so
// that the next query typed replaces it instead of being appended to it.
TEST_F(PictureTest, CtrlFAgainSelectsTheLastQueryForTheNextOne) {
  Open("abracadabra");
  auto* field = window->findChild<QLineEdit*>(QStringLiteral("findField"));
  ASSERT_NE(field, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(field, QStringLiteral("'a'"));
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(field->hasFocus());
  QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(field->selectedText(), QStringLiteral("'a'"));
  QTest::keyClicks(field, QStringLiteral("'r'"));
  EXPECT_EQ(field->text(), QStringLiteral("'r'"));
  QTest::keyClick(field, Qt::Key_Return);
  const int slot = window->SelectedSlot();
  ASSERT_GE(slot, 0);
  EXPECT_EQ(forest.NodePool[static_cast<std::size_t>(slot)].chr, 'r');
}

}  // namespace
