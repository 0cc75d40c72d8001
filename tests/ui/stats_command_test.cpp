// The 統計 and 比較 windows as the main window drives them: they follow what
// is opened, and the block entropies come from the read that counted it.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QTableView>
#include <QTableWidget>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "charts/stats_window.h"
#include "command_fixture.h"
#include "modal_answerer.h"
#include "picture/compare_window.h"
#include "platform/open_dialog.h"
#include "tests/tools/run_process.h"

namespace {

using nlohmann::json;

// Checks the statistics and comparison windows by triggering the main window's own actions,
// opening files or messages, and reading the figures back as text. Expected figures are either
// worked out by hand or taken from a huffdump run on the same bytes, so window and tool have to
// agree. A window is shown once and later opens must refresh it in place, which is why the tests
// keep reading Form1->Stats and Form1->Compare after each open.
class StatsCommandTest : public CommandTest {
 protected:
  void Trigger(const char* caption) {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QString::fromUtf8(caption)) {
        action->trigger();
        return;
      }
    }
    // Reached only when no action has that caption. The failure is not fatal, so the test goes on,
    // and the null checks after a trigger guard the pointers used next.
    ADD_FAILURE() << caption;
  }
  // Gives the cell's display text. A cell outside the table gives an empty string, which converts
  // to 0, so the tests settle the row count before they compare cells.
  static QString Cell(QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
  }
};

QByteArray SampleBytes() {
  QByteArray bytes;
  for (int i = 0; i < 150000; ++i) {
    // Stretches of 30000 bytes alternate between 4 and 60 different values, so block entropies
    // vary: at most 2 bits per byte in the first kind, at most about 5.9 in the second. The values
    // reach 'a' + 59 = 156, beyond ASCII.
    const int spread = (i / 30000) % 2 == 0 ? 4 : 60;
    bytes.append(static_cast<char>('a' + (i * 7919 + i / 13) % spread));
  }
  return bytes;
}

TEST_F(StatsCommandTest, FollowsTheFileAndItsBlocksEqualHuffdumpStats) {
  const std::string file = WriteFile("sample.bin", SampleBytes());
  Open(file);
  Trigger("統計を表示");
  StatsWindow* stats = Form1->Stats;
  ASSERT_NE(stats, nullptr);
  ASSERT_TRUE(stats->isVisible());
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--stats", file});
  ASSERT_EQ(r.exitStatus, 0);
  const json expected = json::parse(r.out);

  // Before Generate: counts and blocks, but no code lengths yet.
  EXPECT_EQ(stats->PageTable(1)->model()->rowCount(), 0);
  QAbstractItemModel* blocks = stats->PageTable(3)->model();
  const json& list = expected["blocks"]["list"];
  ASSERT_EQ(blocks->rowCount(), static_cast<int>(list.size()));
  for (int row = 0; row < blocks->rowCount(); ++row) {
    EXPECT_EQ(Cell(blocks, row, 1).toULongLong(), list[static_cast<std::size_t>(row)]["bytes"]);
    // The cell is rounded text while the JSON value is a double, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(Cell(blocks, row, 2).toDouble(),
                list[static_cast<std::size_t>(row)]["entropy"].get<double>(), 2e-6);
  }

  ClickGenerate();
  QAbstractItemModel* lengths = stats->PageTable(1)->model();
  std::map<int, int> histogram;
  for (const json& bin : expected["lengths"]["histogram"]) {
    histogram[bin["length"].get<int>()] = bin["symbols"].get<int>();
  }
  // The map is ordered, so its last key is the longest code. The table has a row for each length
  // from 1 up to it, including lengths that no symbol uses.
  ASSERT_EQ(lengths->rowCount(), histogram.rbegin()->first);
  for (int row = 0; row < lengths->rowCount(); ++row) {
    // Row 0 stands for length 1. A length missing from huffdump's histogram must show 0.
    EXPECT_EQ(Cell(lengths, row, 1).toInt(), histogram.count(row + 1) ? histogram[row + 1] : 0);
  }
}

TEST_F(StatsCommandTest, AMessageIsTakenInBlocksOf64Bytes) {
  Trigger("統計を表示");
  const QString text = QStringLiteral("abababababababababababababababab%1").arg(QString(150, 'z'));
  Form1->OpenMessage(text);
  QAbstractItemModel* blocks = Form1->Stats->PageTable(3)->model();
  const std::string bytes = text.toStdString();
  // 32 letters and 150 z make 182 bytes: blocks of 64, 64 and 54, so three rows.
  ASSERT_EQ(blocks->rowCount(), static_cast<int>((bytes.size() + 63) / 64));
  // The remainder equals the last block's size only while the length is not a multiple of 64; with
  // 192 bytes it would be 0 against a full block of 64.
  EXPECT_EQ(Cell(blocks, blocks->rowCount() - 1, 1).toULongLong(), bytes.size() % 64);
  // The first block holds 16 a, 16 b and 32 z: 1.5 bits per byte; the
  // second only z.
  EXPECT_NEAR(Cell(blocks, 0, 2).toDouble(), 1.5, 1e-6);
  EXPECT_NEAR(Cell(blocks, 1, 2).toDouble(), 0.0, 1e-6);
}

TEST_F(StatsCommandTest, TheComparisonFollowsTheFile) {
  Open(WriteFile("ties.txt", QByteArray("DBEACE")));
  Trigger("比較を表示");
  ASSERT_NE(Form1->Compare, nullptr);
  // One row per distinct value: the six bytes of DBEACE hold E twice.
  EXPECT_EQ(Form1->Compare->Table()->rowCount(), 5);
  Open(WriteFile("more.txt", QByteArray("abcdefgh")));
  EXPECT_EQ(Form1->Compare->Table()->rowCount(), 8);
  // Eight values seen once each get 3-bit codes, 8 × 3 = 24 bits.
  EXPECT_TRUE(Form1->Compare->TotalsText().contains(QStringLiteral("24 ビット")));
}

// The comparison of bytes against characters needs both censuses of what
// is open: a message and a file opened as characters have them, a file
// opened as bytes and one that is not UTF-8 do not.
class UnitCompareCommandTest : public StatsCommandTest {
 protected:
  void SetUp() override {
    StatsCommandTest::SetUp();
    Trigger("比較を表示");
    ASSERT_NE(Form1->Compare, nullptr);
    box_ = Form1->Compare->findChild<QComboBox*>(QStringLiteral("wayBox"));
    ASSERT_NE(box_, nullptr);
  }
  QModelIndex Choice() const {
    // The enum value serves as the row number, so the box's entries must stay in the order of
    // CompareWay. The index is made anew on each call rather than kept across changes to the
    // model.
    return box_->model()->index(static_cast<int>(CompareWay::kOtherUnit), 0);
  }
  bool ChoiceEnabled() const { return (box_->model()->flags(Choice()) & Qt::ItemIsEnabled) != 0; }
  QString ChoiceTip() const { return Choice().data(Qt::ToolTipRole).toString(); }
  void OpenAsText(const std::string& name) {
    // Set before the trigger, because the action asks for the name while it runs.
    TOpenDialog::SetNextFileName(name);
    Trigger("文字として開く…");
  }
  // The line's totals, from huffdump's tables of the same bytes.
  static QString Totals(const std::string& file, bool bytesLeft) {
    std::string totals[2];
    // The first pass fills totals[0] with bytes, the second totals[1] with characters.
    for (const bool characters : {false, true}) {
      std::vector<std::string> options{"--codes", file};
      if (characters) options.insert(options.begin(), "--symbols=utf8");
      const ProcessResult r = RunProcess(HUFFDUMP_PATH, options);
      EXPECT_EQ(r.exitStatus, 0) << r.err;
      // The search runs from the end to find the closing total line; its third field is the number
      // of bits.
      const std::size_t at = r.out.rfind("total\t");
      EXPECT_NE(at, std::string::npos) << r.out;
      std::istringstream line(r.out.substr(at));
      std::string word, symbols;
      line >> word >> symbols >> totals[characters ? 1 : 0];
    }
    const QString bytes = QString::fromStdString(totals[0]);
    const QString characters = QString::fromStdString(totals[1]);
    // The unit the input was opened in stands on the left, the other on the right.
    return bytesLeft
               ? QStringLiteral("左 (バイト) %1 ビット、右 (文字) %2 ビット").arg(bytes, characters)
               : QStringLiteral("左 (文字) %1 ビット、右 (バイト) %2 ビット")
                     .arg(characters, bytes);
  }
  QComboBox* box_ = nullptr;
};

TEST_F(UnitCompareCommandTest, AMessageComparesBothWays) {
  const QByteArray text("ああいa, すもももももももものうち ã");
  const std::string file = WriteFile("message.txt", text);
  Form1->OpenMessage(QString::fromUtf8(text));
  EXPECT_TRUE(ChoiceEnabled());
  Form1->Compare->SetSecondWay(CompareWay::kOtherUnit);
  EXPECT_TRUE(Form1->Compare->TotalsText().contains(Totals(file, true)))
      << Form1->Compare->TotalsText().toStdString();
  // The second way is not chosen again: the window must keep the choice and swap the sides by
  // itself.
  Form1->OpenMessage(QString::fromUtf8(text), SymbolUnit::kCharacters);
  EXPECT_TRUE(ChoiceEnabled());
  EXPECT_TRUE(Form1->Compare->TotalsText().contains(Totals(file, false)))
      << Form1->Compare->TotalsText().toStdString();
}

TEST_F(UnitCompareCommandTest, AFileHasCharactersOnlyWhenOpenedAsCharacters) {
  const std::string file = WriteFile("text.txt", QByteArray("ああいa ã"));
  OpenAsText(file);
  ASSERT_EQ(MainForest.Symbols, SymbolUnit::kCharacters);
  EXPECT_TRUE(ChoiceEnabled());
  Form1->Compare->SetSecondWay(CompareWay::kOtherUnit);
  EXPECT_TRUE(Form1->Compare->TotalsText().contains(Totals(file, false)))
      << Form1->Compare->TotalsText().toStdString();

  // The same file as bytes: the characters would need a second read.
  Open(file);
  EXPECT_FALSE(ChoiceEnabled());
  EXPECT_TRUE(ChoiceTip().contains(QStringLiteral("文字として開く…"))) << ChoiceTip().toStdString();
  // The choice stays selected though it is disabled, so the reason takes the place of the totals
  // and the table is emptied.
  EXPECT_EQ(Form1->Compare->TotalsText(), ChoiceTip());
  EXPECT_EQ(Form1->Compare->Table()->rowCount(), 0);

  // Opened as characters again, the comparison is back.
  OpenAsText(file);
  EXPECT_TRUE(ChoiceEnabled());
  EXPECT_TRUE(Form1->Compare->TotalsText().contains(Totals(file, false)));
}

TEST_F(UnitCompareCommandTest, TextThatIsNotUtf8HasNoCharacters) {
  // E9 starts a three-byte sequence in UTF-8, but a space follows instead of a continuation byte.
  const std::string file = WriteFile("latin1.txt", QByteArray("caf\xE9 ok"));
  // Must exist before the open, since the message box holds up that call until it is answered. Yes
  // accepts reading the file as bytes.
  ModalAnswerer answerer([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
  });
  OpenAsText(file);
  ASSERT_EQ(answerer.Answered(), 1);
  ASSERT_EQ(MainForest.Symbols, SymbolUnit::kBytes);
  EXPECT_FALSE(ChoiceEnabled());
  EXPECT_TRUE(ChoiceTip().contains(QStringLiteral("UTF-8"))) << ChoiceTip().toStdString();
}

}  // namespace
