#include "charts/stats_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "model/census.h"
#include "model/code_figures.h"
#include "model/generation.h"
#include "tests/tools/run_process.h"

namespace {

using nlohmann::json;

QString Cell(QTableView* table, int row, int column) {
  return table->model()->index(row, column).data().toString();
}

// Skewed bytes whose character changes along the file, long enough for
// several blocks of 64 KiB and a last short one.
std::string SampleBytes() {
  std::mt19937 random(301);
  std::string bytes(3 * 65536 + 1234, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned spread = (i / 40000) % 2 == 0 ? 6 : 90;
    const unsigned r = random() % spread;
    bytes[i] = static_cast<char>('A' + (r * r) % spread);
  }
  return bytes;
}

class StatsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes_ = SampleBytes();
    path_ = dir_.filePath(QStringLiteral("sample.bin")).toStdString();
    std::ofstream(path_, std::ios::binary) << bytes_;
    ByteCounts counts{};
    for (const char c : bytes_) ++counts[static_cast<unsigned char>(c)];
    BuildLeaves(forest_, counts);
    ClickGenerate(forest_, false);
    auto ladder = std::make_shared<EntropyLadder>();
    ladder->Feed(reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size());
    ladder->Finish();
    window_.ShowFigures(FiguresOf(forest_), StatsBlocks{ladder, nullptr});
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  json Stats(const std::string& blockSize) {
    const ProcessResult r =
        RunProcess(HUFFDUMP_PATH, {"--stats", "--block-size=" + blockSize, path_});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return json::parse(r.out);
  }

  QTemporaryDir dir_;
  std::string bytes_;
  std::string path_;
  Forest forest_;
  StatsWindow window_;
};

TEST_F(StatsWindowTest, LengthAndLimitTablesEqualHuffdumpStats) {
  const json stats = Stats("64K");
  QTableView* lengths = window_.PageTable(1);
  // One row per length 1..longest; the lengths of the histogram have its
  // counts, every other length none.
  const json& histogram = stats["lengths"]["histogram"];
  const int longest = histogram.back()["length"].get<int>();
  ASSERT_EQ(lengths->model()->rowCount(), longest);
  std::vector<int> expected(static_cast<std::size_t>(longest), 0);
  for (const json& bin : histogram) {
    expected[bin["length"].get<std::size_t>() - 1] = bin["symbols"].get<int>();
  }
  for (int row = 0; row < longest; ++row) {
    EXPECT_EQ(Cell(lengths, row, 0), QString::number(row + 1));
    EXPECT_EQ(Cell(lengths, row, 1), QString::number(expected[static_cast<std::size_t>(row)]));
  }
  auto* kraft = window_.findChild<QLineEdit*>(QStringLiteral("kraftField"));
  ASSERT_NE(kraft, nullptr);
  EXPECT_TRUE(kraft->isReadOnly());
  EXPECT_TRUE(
      kraft->text().contains(QString::fromStdString(stats["lengths"]["kraft"].get<std::string>())));

  QTableView* limits = window_.PageTable(2);
  const json& list = stats["limits"];
  ASSERT_EQ(limits->model()->rowCount(), static_cast<int>(list.size()));
  for (int row = 0; row < limits->model()->rowCount(); ++row) {
    const json& limit = list[static_cast<std::size_t>(row)];
    EXPECT_EQ(Cell(limits, row, 0), QString::number(limit["maxLength"].get<int>()));
    EXPECT_EQ(Cell(limits, row, 1), QString::number(limit["bits"].get<std::uint64_t>()));
    EXPECT_EQ(Cell(limits, row, 2), QString::number(limit["extraBits"].get<std::uint64_t>()));
    EXPECT_NEAR(Cell(limits, row, 3).toDouble(), limit["extraPercent"].get<double>(), 1e-6);
  }
  // The limit chosen in the lengths chart changes the second column of
  // counts: the least limit gives every symbol a length within it.
  auto* spin = window_.findChild<QSpinBox*>(QStringLiteral("limitSpin"));
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->value(), longest);
  spin->setValue(list.front()["maxLength"].get<int>());
  for (int row = spin->value(); row < lengths->model()->rowCount(); ++row) {
    EXPECT_EQ(Cell(lengths, row, 2), QStringLiteral("0"));
  }
}

TEST_F(StatsWindowTest, BlockTableEqualsHuffdumpStatsAtEachBlockSize) {
  auto* sizes = window_.findChild<QComboBox*>(QStringLiteral("blockSizeBox"));
  ASSERT_NE(sizes, nullptr);
  for (const std::string size : {"64K", "4K", "128K"}) {
    SCOPED_TRACE(size);
    const json stats = Stats(size);
    const std::size_t bytes = stats["blocks"]["blockSize"].get<std::size_t>();
    sizes->setCurrentIndex(sizes->findData(QVariant::fromValue<qulonglong>(bytes)));
    QTableView* blocks = window_.PageTable(3);
    const json& list = stats["blocks"]["list"];
    ASSERT_EQ(blocks->model()->rowCount(), static_cast<int>(list.size()));
    for (int row = 0; row < blocks->model()->rowCount(); ++row) {
      const json& block = list[static_cast<std::size_t>(row)];
      EXPECT_EQ(Cell(blocks, row, 0), QString::number(block["offset"].get<std::uint64_t>()));
      EXPECT_EQ(Cell(blocks, row, 1), QString::number(block["bytes"].get<std::uint64_t>()));
      // Kept as single floats in the window: six decimals agree within 1e-6.
      EXPECT_NEAR(Cell(blocks, row, 2).toDouble(), block["entropy"].get<double>(), 2e-6) << row;
    }
    auto* summary = window_.findChild<QLineEdit*>(QStringLiteral("blockSummary"));
    EXPECT_TRUE(summary->text().contains(
        QString::number(stats["blocks"]["entropy"].get<double>(), 'f', 6)));
  }
}

TEST_F(StatsWindowTest, CsvHoldsTheTableOnViewAndBeforeCompletionTheLengthsSaySo) {
  window_.SetPage(2);
  const QString csv = dir_.filePath(QStringLiteral("limits.csv"));
  ASSERT_TRUE(window_.SaveCsv(csv));
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines =
      QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QTableView* limits = window_.PageTable(2);
  ASSERT_EQ(lines.size(), limits->model()->rowCount() + 1);
  EXPECT_EQ(lines[1], QStringList({Cell(limits, 0, 0), Cell(limits, 0, 1), Cell(limits, 0, 2),
                                   Cell(limits, 0, 3)})
                          .join(QLatin1Char(',')));
  ASSERT_TRUE(window_.SaveSvg(dir_.filePath(QStringLiteral("limits.svg"))));
  ASSERT_TRUE(window_.SavePng(dir_.filePath(QStringLiteral("limits.png"))));
  EXPECT_GT(QFileInfo(dir_.filePath(QStringLiteral("limits.svg"))).size(), 0);
  EXPECT_GT(QFileInfo(dir_.filePath(QStringLiteral("limits.png"))).size(), 0);

  // The forest right after the census: counts, but no lengths yet.
  Forest leaves;
  ByteCounts counts{};
  for (const char c : bytes_) ++counts[static_cast<unsigned char>(c)];
  BuildLeaves(leaves, counts);
  window_.ShowFigures(FiguresOf(leaves), StatsBlocks{});
  EXPECT_EQ(window_.PageTable(1)->model()->rowCount(), 0);
  EXPECT_EQ(window_.PageTable(2)->model()->rowCount(), 0);
  EXPECT_GT(window_.PageTable(0)->model()->rowCount(), 1);
  EXPECT_FALSE(window_.findChild<QLineEdit*>(QStringLiteral("kraftField"))->text().isEmpty());
}

}  // namespace
