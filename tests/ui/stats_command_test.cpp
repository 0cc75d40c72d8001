// The 統計 and 比較 windows as the main window drives them: they follow what
// is opened, and the block entropies come from the read that counted it.
#include <QAction>
#include <QTableView>
#include <QTableWidget>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "charts/stats_window.h"
#include "command_fixture.h"
#include "picture/compare_window.h"
#include "tests/tools/run_process.h"

namespace {

using nlohmann::json;

class StatsCommandTest : public CommandTest {
 protected:
  void Trigger(const char* caption) {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QString::fromUtf8(caption)) {
        action->trigger();
        return;
      }
    }
    ADD_FAILURE() << caption;
  }
  static QString Cell(QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
  }
};

QByteArray SampleBytes() {
  QByteArray bytes;
  for (int i = 0; i < 150000; ++i) {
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
    EXPECT_NEAR(Cell(blocks, row, 2).toDouble(),
                list[static_cast<std::size_t>(row)]["entropy"].get<double>(), 2e-6);
  }

  ClickGenerate();
  QAbstractItemModel* lengths = stats->PageTable(1)->model();
  std::map<int, int> histogram;
  for (const json& bin : expected["lengths"]["histogram"]) {
    histogram[bin["length"].get<int>()] = bin["symbols"].get<int>();
  }
  ASSERT_EQ(lengths->rowCount(), histogram.rbegin()->first);
  for (int row = 0; row < lengths->rowCount(); ++row) {
    EXPECT_EQ(Cell(lengths, row, 1).toInt(), histogram.count(row + 1) ? histogram[row + 1] : 0);
  }
}

TEST_F(StatsCommandTest, AMessageIsTakenInBlocksOf64Bytes) {
  Trigger("統計を表示");
  const QString text = QStringLiteral("abababababababababababababababab%1").arg(QString(150, 'z'));
  Form1->OpenMessage(text);
  QAbstractItemModel* blocks = Form1->Stats->PageTable(3)->model();
  const std::string bytes = text.toStdString();
  ASSERT_EQ(blocks->rowCount(), static_cast<int>((bytes.size() + 63) / 64));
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
  EXPECT_EQ(Form1->Compare->Table()->rowCount(), 5);
  Open(WriteFile("more.txt", QByteArray("abcdefgh")));
  EXPECT_EQ(Form1->Compare->Table()->rowCount(), 8);
  EXPECT_TRUE(Form1->Compare->TotalsText().contains(QStringLiteral("24 ビット")));
}

}  // namespace
