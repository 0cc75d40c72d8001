#include "charts/stats_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "model/census.h"
#include "model/chart_figures.h"
#include "model/code_figures.h"
#include "model/generation.h"
#include "model/length_limit.h"
#include "model/listing.h"
#include "tests/tools/run_process.h"

namespace {

using nlohmann::json;

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

  // The chart view of the page on view.
  QChartView* ChartOnView() {
    return window_.findChild<QTabWidget*>()->currentWidget()->findChild<QChartView*>();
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

// Each page's CSV is its table: the headers, then one line per row of the
// figures the model gives for the forest, in the window's order.
TEST_F(StatsWindowTest, CsvRowsAreTheFiguresOfThePageOnView) {
  const CodeFigures figures = FiguresOf(forest_);
  auto* spin = window_.findChild<QSpinBox*>(QStringLiteral("limitSpin"));
  ASSERT_NE(spin, nullptr);
  // A limit that binds, so that the lengths page's two columns differ.
  spin->setValue(spin->minimum());
  QStringList counts;
  for (const SymbolFigure& symbol : CountChartOf(figures, SymbolOrder::kByCount).symbols) {
    counts << QStringLiteral("%1,%2,%3")
                  .arg(QString::fromStdString(SymbolTag(symbol.value)))
                  .arg(symbol.count)
                  .arg(symbol.length);
  }
  QStringList lengths;
  for (const LengthRow& row : LengthChartOf(figures, spin->value()).rows) {
    lengths
        << QStringLiteral("%1,%2,%3").arg(row.length).arg(row.treeSymbols).arg(row.limitedSymbols);
  }
  QStringList limits;
  for (const LimitCost& cost : LimitChartOf(figures, spin->value()).costs) {
    limits << QStringLiteral("%1,%2,%3,%4")
                  .arg(cost.maxLength)
                  .arg(QString::fromStdString(DecimalText(cost.bits)),
                       QString::fromStdString(DecimalText(cost.extraBits)),
                       QString::number(static_cast<double>(cost.extraPercent), 'f', 6));
  }
  const QStringList pages[] = {counts, lengths, limits};
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    ASSERT_GT(pages[page].size(), 1);
    window_.SetPage(page);
    const QString csv = dir_.filePath(QStringLiteral("page%1.csv").arg(page));
    ASSERT_TRUE(window_.SaveCsv(csv));
    QStringList lines = QString::fromUtf8(ReadAll(csv)).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), QString()) << "the last line ends";
    ASSERT_FALSE(lines.isEmpty());
    QAbstractItemModel* table = window_.PageTable(page)->model();
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column) {
      headers << table->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(lines.takeFirst(), headers.join(QLatin1Char(',')));
    EXPECT_EQ(lines, pages[page]);
  }
}

// The SVG is a document that loads and names what the chart shows: its
// title, its axes and every limit L on the limits page; the PNG is an image
// of the chart view's size.
TEST_F(StatsWindowTest, SvgNamesTheChartsFiguresAndPngIsTheViewsImage) {
  window_.SetPage(2);
  QChartView* view = ChartOnView();
  ASSERT_NE(view, nullptr);
  const QString svgName = dir_.filePath(QStringLiteral("limits.svg"));
  ASSERT_TRUE(window_.SaveSvg(svgName));
  const QByteArray svg = ReadAll(svgName);
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  QStringList texts;
  QString title;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("title")) title = xml.readElementText();
    if (xml.name() == QLatin1String("text")) texts << xml.readElementText().trimmed();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(title, window_.findChild<QTabWidget*>()->tabText(2));
  // The drawing splits a line of text where its script changes.
  const QString joined = texts.join(QString()).remove(QLatin1Char(' '));
  for (const QString& name :
       {view->chart()->title(), view->chart()->axes(Qt::Horizontal).front()->titleText(),
        view->chart()->axes(Qt::Vertical).front()->titleText()}) {
    EXPECT_TRUE(joined.contains(QString(name).remove(QLatin1Char(' ')))) << name.toStdString();
  }
  const LimitChart limits = LimitChartOf(
      FiguresOf(forest_), window_.findChild<QSpinBox*>(QStringLiteral("limitSpin"))->value());
  ASSERT_FALSE(limits.costs.empty());
  for (const LimitCost& cost : limits.costs) {
    EXPECT_TRUE(texts.contains(QString::number(cost.maxLength))) << cost.maxLength;
  }

  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE(page);
    window_.SetPage(page);
    const QString png = dir_.filePath(QStringLiteral("page%1.png").arg(page));
    ASSERT_TRUE(window_.SavePng(png));
    QImage image;
    ASSERT_TRUE(image.loadFromData(ReadAll(png), "PNG"));
    EXPECT_EQ(image.size(), ChartOnView()->size() * ChartOnView()->devicePixelRatio());
  }
}

// Every save writes its file whole or leaves the old one: a name that is a
// folder, and a write that fails half-way, change nothing.
TEST_F(StatsWindowTest, AFailedSaveLeavesTheOldFile) {
  window_.SetPage(3);
  const QByteArray old = QByteArrayLiteral("the old file\n");
  using Save = bool (StatsWindow::*)(const QString&) const;
  struct Case {
    const char* name;
    Save save;
  };
  for (const Case& c :
       {Case{"old.svg", &StatsWindow::SaveSvg}, Case{"old.png", &StatsWindow::SavePng},
        Case{"old.csv", &StatsWindow::SaveCsv}}) {
    SCOPED_TRACE(c.name);
    const QString name = dir_.filePath(QString::fromLatin1(c.name));
    {
      QFile file(name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(old), old.size());
    }
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("folder")));
    EXPECT_FALSE((window_.*c.save)(dir_.filePath(QStringLiteral("folder"))));
    EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("folder"))).isDir());
    bool limited = false;
    bool saved = false;
    {
      FileSizeLimit limit(old.size());
      limited = limit.Active();
      saved = (window_.*c.save)(name);
    }
    ASSERT_TRUE(limited);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(name), old);
    // With room, the same save replaces it.
    ASSERT_TRUE((window_.*c.save)(name));
    EXPECT_NE(ReadAll(name), old);
  }
  // Nothing but the files and the folder: no temporary file is left.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(StatsWindowTest, BeforeCompletionTheLengthsSaySo) {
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
