// The 比較 window's table against huffdump's code tables for the same bytes
// or characters.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/census.h"
#include "model/character_census.h"
#include "picture/compare_pane.h"
#include "picture/compare_window.h"
#include "picture/forest_pane.h"
#include "picture/node_item.h"
#include "picture/picture_window.h"
#include "tests/tools/run_process.h"

namespace {

// A message with many ties: eight counts of 2, two of 1 and two of 3.
const char kTies[] = "aabbccddeeffgghhijkkklll";

struct Table {
  std::vector<int> lengths;  // Per byte value that occurs, ascending.
  std::string total;         // Encoded bits from the total line.
  std::string extra;         // Extra bits from the cost line, if any.
};

Table CodeTable(const std::string& path, std::vector<std::string> options) {
  options.insert(options.begin(), "--codes");
  options.push_back(path);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  Table table;
  std::istringstream in(r.out);
  std::string first;
  while (in >> first) {
    std::string a, b, rest;
    in >> a >> b;
    if (first == "total") {
      table.total = b;
    } else if (first == "cost") {
      table.extra = a;
    } else {
      table.lengths.push_back(std::stoi(b));
    }
    std::getline(in, rest);
  }
  return table;
}

bool Trigger(ComparePane* pane, const QString& text) {
  for (QAction* action : pane->actions()) {
    if (action->text() == text) {
      action->trigger();
      return true;
    }
  }
  return false;
}

// The depth of each leaf of `forest`, in ascending symbol value.
std::vector<int> LeafDepths(const ForestSnapshot& forest) {
  std::map<int, int> depths;
  for (const SnapshotNode& node : forest.nodes) {
    if (!node.IsLeaf()) continue;
    int depth = 0;
    for (int up = node.parent; up >= 0; up = forest.nodes[static_cast<std::size_t>(up)].parent) {
      ++depth;
    }
    depths[node.symbol] = depth;
  }
  std::vector<int> lengths;
  lengths.reserve(depths.size());
  for (const auto& [symbol, depth] : depths) lengths.push_back(depth);
  return lengths;
}

class CompareWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.filePath(QStringLiteral("ties.txt")).toStdString();
    std::ofstream(path_, std::ios::binary) << kTies;
    ByteCounts counts{};
    for (const char c : std::string(kTies)) ++counts[static_cast<unsigned char>(c)];
    BuildLeaves(census_, counts);
    window_.ShowCensus(census_);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // The table's code lengths in column `column` (2 left, 3 right).
  std::vector<int> Column(int column) const {
    std::vector<int> lengths;
    QTableWidget* table = window_.Table();
    for (int row = 0; row < table->rowCount(); ++row) {
      lengths.push_back(table->item(row, column)->text().toInt());
      EXPECT_EQ(table->item(row, 4)->text().toInt(),
                table->item(row, 3)->text().toInt() - table->item(row, 2)->text().toInt());
    }
    return lengths;
  }

  QTemporaryDir dir_;
  std::string path_;
  Forest census_;
  CompareWindow window_;
};

TEST_F(CompareWindowTest, TieRulesGiveOtherLengthsButTheSameTotal) {
  const Table sorted = CodeTable(path_, {});
  for (const auto& [way, rule] :
       {std::pair<CompareWay, std::string>{CompareWay::kLeavesFirst, "leaves-first"},
        std::pair<CompareWay, std::string>{CompareWay::kParentsFirst, "parents-first"}}) {
    SCOPED_TRACE(rule);
    window_.SetSecondWay(way);
    const Table other = CodeTable(path_, {"--tie=" + rule});
    EXPECT_EQ(Column(2), sorted.lengths);
    EXPECT_EQ(Column(3), other.lengths);
    EXPECT_EQ(other.total, sorted.total);
    const QString text = window_.TotalsText();
    EXPECT_EQ(text.count(QString::fromStdString(sorted.total)), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("コストは同じ"))) << text.toStdString();
  }
  // The trees differ for these ties: some symbol's length differs.
  window_.SetSecondWay(CompareWay::kParentsFirst);
  EXPECT_NE(Column(3), Column(2));
}

TEST_F(CompareWindowTest, ALengthLimitShowsItsCanonicalTreeAndTheExtraBits) {
  const Table sorted = CodeTable(path_, {});
  const int longest = *std::max_element(sorted.lengths.begin(), sorted.lengths.end());
  for (int limit = 4; limit <= longest; ++limit) {
    SCOPED_TRACE(limit);
    window_.SetSecondWay(CompareWay::kLengthLimit, limit);
    const Table limited = CodeTable(path_, {"--max-length=" + std::to_string(limit)});
    EXPECT_EQ(Column(3), limited.lengths);
    const QString text = window_.TotalsText();
    EXPECT_TRUE(text.contains(QString::fromStdString(sorted.total))) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("%1 ビット。余分 %2 ビット")
            .arg(QString::fromStdString(limited.total), QString::fromStdString(limited.extra))))
        << text.toStdString();
    // The right picture is of that tree, complete: one root that counts
    // every byte, each leaf as deep as its limited code is long, and all
    // n - 1 merges made.
    const ForestSnapshot& right = window_.Right()->Pane()->Snapshot();
    ASSERT_EQ(right.roots.size(), 1u);
    EXPECT_EQ(right.nodes[static_cast<std::size_t>(right.roots.front())].count,
              std::string(kTies).size());
    EXPECT_EQ(LeafDepths(right), limited.lengths);
    const int n = window_.Table()->rowCount();
    EXPECT_EQ(window_.Right()->StepText(), QStringLiteral("ステップ %1 / %1").arg(n - 1));
  }
}

// Each pane steps through its own tree's merges: the first step of the
// two-queue tree is its leaves, and its last is that tree again.
TEST_F(CompareWindowTest, EachPaneStepsThroughItsOwnMerges) {
  window_.SetSecondWay(CompareWay::kParentsFirst);
  const QString complete = window_.Right()->StepText();
  ASSERT_TRUE(Trigger(window_.Right(), QStringLiteral("最初のステップ")));
  EXPECT_NE(window_.Right()->StepText(), complete);
  EXPECT_EQ(window_.Left()->StepText(), complete);
  ASSERT_TRUE(Trigger(window_.Right(), QStringLiteral("完成した木")));
  EXPECT_EQ(window_.Right()->StepText(), complete);
  // The table stays the complete trees'.
  EXPECT_TRUE(window_.TotalsText().contains(QStringLiteral("コストは同じ")));
}

// Each pane turns on its own, and the picture window's remembered
// orientation stays as it was: turning a pane is no choice for the next
// picture window.
TEST_F(CompareWindowTest, TurningAPaneLeavesTheOtherAndThePictureWindowAlone) {
  const QString key = QStringLiteral("picture/orientation");
  QSettings().setValue(key, QStringLiteral("down"));
  ASSERT_TRUE(Trigger(window_.Right(), QStringLiteral("横向き")));
  ForestPane* right = window_.Right()->Pane();
  EXPECT_EQ(right->LayoutOrientation(), Orientation::kRight);
  EXPECT_EQ(window_.Left()->Pane()->LayoutOrientation(), Orientation::kDown);
  // Drawn to the right: the root's children stand right of it.
  const ForestSnapshot& tree = right->Snapshot();
  const SnapshotNode& root = tree.nodes[static_cast<std::size_t>(tree.roots.front())];
  for (const int child : {root.left, root.right}) {
    EXPECT_GT(
        right->ItemOfSlot(tree.nodes[static_cast<std::size_t>(child)].slot)->SceneBox().left(),
        right->ItemOfSlot(root.slot)->SceneBox().right());
  }
  EXPECT_EQ(QSettings().value(key).toString(), QStringLiteral("down"));
  PictureWindow picture;
  EXPECT_EQ(picture.LayoutOrientation(), Orientation::kDown);
  EXPECT_FALSE(picture.Action(PictureAction::Landscape)->isChecked());
  QSettings().remove(key);
}

// Each pane has its own zoom and selection: zooming or finding in one
// leaves the other as it was.
TEST_F(CompareWindowTest, EachPaneKeepsItsOwnZoomAndSelection) {
  ForestPane* left = window_.Left()->Pane();
  ForestPane* right = window_.Right()->Pane();
  const double leftZoom = left->Zoom();
  const double rightZoom = right->Zoom();
  ASSERT_TRUE(Trigger(window_.Right(), QStringLiteral("拡大")));
  EXPECT_GT(right->Zoom(), rightZoom);
  EXPECT_EQ(left->Zoom(), leftZoom);

  // Typed into the right pane's own find field.
  auto* field = window_.Right()->findChild<QLineEdit*>(QStringLiteral("findField"));
  ASSERT_NE(field, nullptr);
  field->setText(QStringLiteral("'a'"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_GE(right->SelectedSlot(), 0);
  EXPECT_FALSE(right->InformationText().isEmpty());
  EXPECT_EQ(left->SelectedSlot(), -1);
  EXPECT_TRUE(left->InformationText().isEmpty());
}

// huffdump's code table of a file: each symbol's count and code length by
// the tag it prints ("E3", "U+3042"), and the total bits.
struct Codes {
  std::map<std::string, std::pair<std::uint64_t, int>> symbols;
  std::string total;
};

Codes CodesOf(const std::string& path, const std::vector<std::string>& options) {
  std::vector<std::string> arguments{"--codes"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(path);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, arguments);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  Codes codes;
  std::istringstream in(r.out);
  std::string tag, count, length, rest;
  while (in >> tag >> count >> length) {
    if (tag == "total") {
      codes.total = length;
    } else {
      codes.symbols[tag] = {std::stoull(count), std::stoi(length)};
    }
    std::getline(in, rest);
  }
  return codes;
}

// The byte and the character a row's name stands for, read back from the
// name: "[E3]" a byte, "U+3042 'あ'" a character, "[61] U+0061 'a'" both. The
// tags are huffdump's: two hex digits below 0x100, "U+" above.
struct RowSymbols {
  std::string byteTag;
  std::string characterTag;
};

RowSymbols SymbolsOfName(const QString& name) {
  RowSymbols symbols;
  QString rest = name;
  if (rest.startsWith('[')) {
    symbols.byteTag = rest.mid(1, 2).toStdString();
    EXPECT_EQ(rest.mid(3, 1), QStringLiteral("]")) << name.toStdString();
    rest = rest.mid(4).trimmed();
  }
  if (rest.startsWith(QStringLiteral("U+"))) {
    bool ok = false;
    const uint value = rest.mid(2).section(' ', 0, 0).toUInt(&ok, 16);
    EXPECT_TRUE(ok) << name.toStdString();
    symbols.characterTag =
        value < 0x100
            ? QStringLiteral("%1").arg(value, 2, 16, QChar('0')).toUpper().toStdString()
            : QStringLiteral("U+%1").arg(value, 4, 16, QChar('0')).toUpper().toStdString();
  }
  return symbols;
}

class UnitCompareTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    text_ = GetParam();
    path_ = dir_.filePath(QStringLiteral("text.txt")).toStdString();
    std::ofstream(path_, std::ios::binary) << text_;
    ByteCounts counts{};
    for (const char c : text_) ++counts[static_cast<unsigned char>(c)];
    BuildLeaves(bytes_, counts);
    BuildCharacterLeaves(characters_, CountCharacters(text_));
    byteCodes_ = CodesOf(path_, {});
    characterCodes_ = CodesOf(path_, {"--symbols=utf8"});
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // Checks every row against huffdump's tables: a row per symbol of either,
  // its lengths where the side has it and "—" where not, and the difference
  // only where both have it. `bytesLeft` when the left tree is of bytes.
  void CheckRows(bool bytesLeft) {
    QTableWidget* table = window_.Table();
    const int byteColumn = bytesLeft ? 2 : 3;
    const int characterColumn = bytesLeft ? 3 : 2;
    std::map<std::string, int> seenBytes, seenCharacters;
    for (int row = 0; row < table->rowCount(); ++row) {
      const QString name = table->item(row, 0)->text();
      SCOPED_TRACE(name.toStdString());
      const RowSymbols symbols = SymbolsOfName(name);
      const QString byteLength = table->item(row, byteColumn)->text();
      const QString characterLength = table->item(row, characterColumn)->text();
      if (symbols.byteTag.empty()) {
        EXPECT_EQ(byteLength, QStringLiteral("—"));
      } else {
        ASSERT_EQ(byteCodes_.symbols.count(symbols.byteTag), 1u);
        const auto [count, length] = byteCodes_.symbols[symbols.byteTag];
        EXPECT_EQ(byteLength, QString::number(length));
        EXPECT_EQ(table->item(row, 1)->text(), QString::number(count));
        ++seenBytes[symbols.byteTag];
      }
      if (symbols.characterTag.empty()) {
        EXPECT_EQ(characterLength, QStringLiteral("—"));
      } else {
        ASSERT_EQ(characterCodes_.symbols.count(symbols.characterTag), 1u);
        const auto [count, length] = characterCodes_.symbols[symbols.characterTag];
        EXPECT_EQ(characterLength, QString::number(length));
        EXPECT_EQ(table->item(row, 1)->text(), QString::number(count));
        ++seenCharacters[symbols.characterTag];
      }
      const QString difference = table->item(row, 4)->text();
      if (symbols.byteTag.empty() || symbols.characterTag.empty()) {
        EXPECT_TRUE(difference.isEmpty());
      } else {
        EXPECT_EQ(difference.toInt(),
                  table->item(row, 3)->text().toInt() - table->item(row, 2)->text().toInt());
      }
    }
    // Every symbol of each table, exactly once.
    EXPECT_EQ(seenBytes.size(), byteCodes_.symbols.size());
    EXPECT_EQ(seenCharacters.size(), characterCodes_.symbols.size());
    for (const auto& seen : {seenBytes, seenCharacters}) {
      for (const auto& [tag, times] : seen) EXPECT_EQ(times, 1) << tag;
    }
  }

  // The totals line's verdict, from huffdump's totals.
  QString Verdict() const {
    const unsigned long long bytes = std::stoull(byteCodes_.total);
    const unsigned long long characters = std::stoull(characterCodes_.total);
    if (bytes == characters) return QStringLiteral("どちらで数えても同じビット数です。");
    return characters < bytes ? QStringLiteral("文字で数えるほうが %1 ビット少なくなります。")
                                    .arg(bytes - characters)
                              : QStringLiteral("バイトで数えるほうが %1 ビット少なくなります。")
                                    .arg(characters - bytes);
  }

  QTemporaryDir dir_;
  std::string text_;
  std::string path_;
  Forest bytes_;
  Forest characters_;
  Codes byteCodes_;
  Codes characterCodes_;
  CompareWindow window_;
};

TEST_P(UnitCompareTest, BytesOnTheLeftAgainstCharacters) {
  window_.ShowCensus(bytes_, characters_);
  window_.SetSecondWay(CompareWay::kOtherUnit);
  CheckRows(true);
  EXPECT_EQ(window_.TotalsText(),
            QStringLiteral("合計: 左 (バイト) %1 ビット、右 (文字) %2 ビット。%3")
                .arg(QString::fromStdString(byteCodes_.total),
                     QString::fromStdString(characterCodes_.total), Verdict()));
  // The right pane is the characters' tree, stepped through by the sort:
  // its first step is its leaves, and the left pane stays where it was.
  const QString complete = window_.Right()->StepText();
  const QString left = window_.Left()->StepText();
  ASSERT_TRUE(Trigger(window_.Right(), QStringLiteral("最初のステップ")));
  EXPECT_NE(window_.Right()->StepText(), complete);
  EXPECT_EQ(window_.Left()->StepText(), left);
  ASSERT_TRUE(Trigger(window_.Right(), QStringLiteral("完成した木")));
  EXPECT_EQ(window_.Right()->StepText(), complete);
}

TEST_P(UnitCompareTest, CharactersOnTheLeftAgainstBytes) {
  window_.ShowCensus(characters_, bytes_);
  window_.SetSecondWay(CompareWay::kOtherUnit);
  CheckRows(false);
  EXPECT_EQ(window_.TotalsText(),
            QStringLiteral("合計: 左 (文字) %1 ビット、右 (バイト) %2 ビット。%3")
                .arg(QString::fromStdString(characterCodes_.total),
                     QString::fromStdString(byteCodes_.total), Verdict()));
}

// Each text with a name for the test's.
const char* const kTexts[][2] = {
    {"Japanese", "ああいa"},
    // The byte E3 and the character U+00E3 'ã' both occur, as do a
    // four-byte character and ASCII of many counts.
    {"Mixed", "ãあ, すもももももももものうち — Grüße 😀😀 abc abc ã ã"},
    // ASCII only: the same tree both ways.
    {"Ascii", "abracadabra"},
};

INSTANTIATE_TEST_SUITE_P(Texts, UnitCompareTest,
                         ::testing::Values(kTexts[0][1], kTexts[1][1], kTexts[2][1]),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return std::string(kTexts[param.index][0]);
                         });

// The names of one small text, hand-checked: a row per symbol, the shared
// ASCII first, then the left tree's own, then the right's.
TEST(UnitCompareNamesTest, ABytesRowNeverPassesForACharacter) {
  const std::string text = "ãあa";  // C3 A3 E3 81 82 61
  ByteCounts counts{};
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  Forest bytes, characters;
  BuildLeaves(bytes, counts);
  BuildCharacterLeaves(characters, CountCharacters(text));
  CompareWindow window;
  window.ShowCensus(bytes, characters);
  window.SetSecondWay(CompareWay::kOtherUnit);
  QStringList names;
  for (int row = 0; row < window.Table()->rowCount(); ++row) {
    names << window.Table()->item(row, 0)->text();
  }
  EXPECT_EQ(names, (QStringList{"[61] U+0061 'a'", "[81]", "[82]", "[A3]", "[C3]", "[E3]",
                                "U+00E3 'ã'", "U+3042 'あ'"}));
  // No name is cut short, even in a large font: the column is at least as
  // wide as the widest name.
  QFont large = window.Table()->font();
  large.setPointSize(24);
  window.Table()->setFont(large);
  window.SetSecondWay(CompareWay::kLeavesFirst);
  window.SetSecondWay(CompareWay::kOtherUnit);
  EXPECT_GE(window.Table()->columnWidth(0),
            QFontMetrics(large).horizontalAdvance(QStringLiteral("[61] U+0061 'a'")));
}

// Without the other census the choice is disabled, says why, and shows
// nothing on the right; with it the choice is enabled again.
TEST(UnitCompareChoiceTest, MissingCensusDisablesTheChoice) {
  Forest bytes, characters;
  ByteCounts counts{};
  counts['a'] = 2;
  counts['b'] = 1;
  BuildLeaves(bytes, counts);
  BuildCharacterLeaves(characters, CountCharacters("aab"));
  CompareWindow window;
  auto* box = window.findChild<QComboBox*>(QStringLiteral("wayBox"));
  ASSERT_NE(box, nullptr);
  const QModelIndex item = box->model()->index(static_cast<int>(CompareWay::kOtherUnit), 0);
  for (const auto& [why, says] :
       {std::pair<NoOtherUnit, QString>{NoOtherUnit::kOpenedAsBytes,
                                        QStringLiteral("文字として開く")},
        std::pair<NoOtherUnit, QString>{NoOtherUnit::kNotUtf8, QStringLiteral("UTF-8")}}) {
    window.ShowCensus(bytes, why);
    EXPECT_FALSE(box->model()->flags(item) & Qt::ItemIsEnabled);
    EXPECT_TRUE(item.data(Qt::ToolTipRole).toString().contains(says));
    window.SetSecondWay(CompareWay::kOtherUnit);
    EXPECT_EQ(window.Table()->rowCount(), 0);
    EXPECT_EQ(window.TotalsText(), item.data(Qt::ToolTipRole).toString());
  }
  window.ShowCensus(bytes, characters);
  EXPECT_TRUE(box->model()->flags(item) & Qt::ItemIsEnabled);
  EXPECT_TRUE(item.data(Qt::ToolTipRole).toString().isEmpty());
  EXPECT_EQ(window.Table()->rowCount(), 2);
  EXPECT_EQ(
      window.TotalsText(),
      QStringLiteral(
          "合計: 左 (バイト) 3 ビット、右 (文字) 3 ビット。どちらで数えても同じビット数です。"));
}

}  // namespace
