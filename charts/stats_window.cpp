#include "charts/stats_window.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "charts/chart_page.h"
#include "charts/function_table.h"
#include "model/chart_figures.h"
#include "model/length_limit.h"
#include "model/listing.h"
#include "platform/save_file.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(StatsWindow)
};

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Bits(WideCount bits) { return QString::fromStdString(DecimalText(bits)); }

// The size in KiB or MiB, as the block size menu names it.
QString SizeText(std::size_t size) {
  if (size >= (std::size_t{1} << 20) && size % (std::size_t{1} << 20) == 0) {
    return QStringLiteral("%1 MiB").arg(size >> 20);
  }
  if (size >= 1024 && size % 1024 == 0) return QStringLiteral("%1 KiB").arg(size >> 10);
  return QCoreApplication::translate("StatsWindow", "%1 バイト").arg(size);
}

// The most steps a line chart draws; longer lists are drawn as the mean
// of consecutive blocks, while the table keeps every block.
constexpr std::size_t kMostSteps = 4000;

}  // namespace

class StatsWindowPrivate {
 public:
  explicit StatsWindowPrivate(StatsWindow* window);
  // Owns no widget (the window does), but is one window's: never copied.
  StatsWindowPrivate(const StatsWindowPrivate&) = delete;
  StatsWindowPrivate& operator=(const StatsWindowPrivate&) = delete;

  void Redraw();
  void DrawCounts();
  void DrawLengths();
  void DrawLimits();
  void DrawBlocks();

  StatsWindow* q;
  QTabWidget* tabs;
  const ChartPage& PageOnView() const {
    return pages[static_cast<std::size_t>(tabs->currentIndex())];
  }
  std::array<ChartPage, 4> pages;
  QComboBox* orderBox;
  QLineEdit* countSummary;
  QSpinBox* limitSpin;
  QLineEdit* kraftField;
  QLineEdit* limitSummary;
  QComboBox* blockSizeBox;
  QLineEdit* blockSummary;
  CodeFigures figures;
  StatsBlocks blocks;
  QString sourceName;
  bool updating = false;
};

StatsWindowPrivate::StatsWindowPrivate(StatsWindow* window)
    : q(window),
      tabs(new QTabWidget(window)),
      orderBox(new QComboBox(window)),
      countSummary(new QLineEdit(window)),
      limitSpin(new QSpinBox(window)),
      kraftField(new QLineEdit(window)),
      limitSummary(new QLineEdit(window)),
      blockSizeBox(new QComboBox(window)),
      blockSummary(new QLineEdit(window)) {
  for (QLineEdit* field : {countSummary, kraftField, limitSummary, blockSummary}) {
    field->setReadOnly(true);
  }
  orderBox->setObjectName(QStringLiteral("orderBox"));
  orderBox->setAccessibleName(Text::tr("並べ方"));
  orderBox->addItem(Text::tr("回数の順"));
  orderBox->addItem(Text::tr("値の順"));
  countSummary->setObjectName(QStringLiteral("countSummary"));
  countSummary->setAccessibleName(Text::tr("エントロピーと平均符号長"));
  limitSpin->setObjectName(QStringLiteral("limitSpin"));
  limitSpin->setAccessibleName(Text::tr("最大符号長 L"));
  limitSpin->setPrefix(QStringLiteral("L = "));
  kraftField->setObjectName(QStringLiteral("kraftField"));
  kraftField->setAccessibleName(Text::tr("クラフト和"));
  limitSummary->setObjectName(QStringLiteral("limitSummary"));
  limitSummary->setAccessibleName(Text::tr("選んだ制限のコスト"));
  blockSizeBox->setObjectName(QStringLiteral("blockSizeBox"));
  blockSizeBox->setAccessibleName(Text::tr("ブロックの大きさ"));
  blockSummary->setObjectName(QStringLiteral("blockSummary"));
  blockSummary->setAccessibleName(Text::tr("ファイル全体のエントロピー"));

  const auto row = [window](std::initializer_list<QWidget*> widgets) {
    auto* box = new QWidget(window);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
      layout->addWidget(widget, widget->inherits("QLineEdit") ? 1 : 0);
    return box;
  };
  pages[0] = AddChartPage(tabs, Text::tr("回数"), row({orderBox, countSummary}));
  pages[1] = AddChartPage(tabs, Text::tr("符号長"), row({limitSpin, kraftField}));
  pages[2] = AddChartPage(tabs, Text::tr("長さ制限のコスト"), row({limitSummary}));
  pages[3] = AddChartPage(tabs, Text::tr("ファイルに沿って"), row({blockSizeBox, blockSummary}));
  const char* tableNames[] = {"countTable", "lengthTable", "limitTable", "blockTable"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i].tableView->setObjectName(QString::fromLatin1(tableNames[i]));
  }

  auto* toolBar = new QToolBar(window);
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar->setAccessibleName(Text::tr("保存"));
  QAction* saveSvg = toolBar->addAction(Text::tr("SVG で保存…"));
  QAction* savePng = toolBar->addAction(Text::tr("PNG で保存…"));
  QAction* saveCsv = toolBar->addAction(Text::tr("CSV で保存…"));
  const auto save = [window](const QString& filter,
                             bool (StatsWindow::*writer)(const QString&) const) {
    const QString path = QFileDialog::getSaveFileName(window, Text::tr("保存"), QString(), filter);
    if (!path.isEmpty()) (window->*writer)(path);
  };
  QObject::connect(saveSvg, &QAction::triggered, window,
                   [save] { save(QStringLiteral("SVG (*.svg)"), &StatsWindow::SaveSvg); });
  QObject::connect(savePng, &QAction::triggered, window,
                   [save] { save(QStringLiteral("PNG (*.png)"), &StatsWindow::SavePng); });
  QObject::connect(saveCsv, &QAction::triggered, window,
                   [save] { save(QStringLiteral("CSV (*.csv)"), &StatsWindow::SaveCsv); });

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(toolBar);
  layout->addWidget(tabs, 1);

  for (int level = 0; level < EntropyLadder::kSizes; ++level) {
    const std::size_t size = EntropyLadder::kSmallest << level;
    blockSizeBox->addItem(SizeText(size), QVariant::fromValue<qulonglong>(size));
  }
  blockSizeBox->setCurrentIndex(4);  // 64 KiB.

  QObject::connect(orderBox, qOverload<int>(&QComboBox::currentIndexChanged), window,
                   [this] { DrawCounts(); });
  QObject::connect(limitSpin, qOverload<int>(&QSpinBox::valueChanged), window, [this] {
    if (updating) return;
    DrawLengths();
    DrawLimits();
  });
  QObject::connect(blockSizeBox, qOverload<int>(&QComboBox::currentIndexChanged), window,
                   [this] { DrawBlocks(); });
}

void StatsWindowPrivate::Redraw() {
  // The limit's range follows the tree, the longest chosen at first.
  updating = true;
  const LimitRange range = LimitRangeOf(figures);
  limitSpin->setEnabled(range.enabled);
  limitSpin->setRange(range.least, range.longest);
  limitSpin->setValue(range.longest);
  updating = false;
  DrawCounts();
  DrawLengths();
  DrawLimits();
  DrawBlocks();
}

void StatsWindowPrivate::DrawCounts() {
  ChartPage& page = pages[0];
  const CountChart counts = CountChartOf(
      figures, orderBox->currentIndex() == 0 ? SymbolOrder::kByCount : SymbolOrder::kByValue);
  const std::vector<SymbolFigure>& symbols = counts.symbols;
  auto* chart = new QChart;
  chart->setTitle(Text::tr("記号ごとの回数"));
  chart->legend()->hide();
  auto* set = new QBarSet(Text::tr("回数"));
  QStringList labels;
  for (const SymbolFigure& symbol : symbols) {
    *set << static_cast<qreal>(symbol.count);
    labels << QString::fromStdString(SymbolTag(symbol.value));
  }
  // Hundreds of bars: edges would hide the bars, and gaps would thin them.
  set->setPen(Qt::NoPen);
  set->setColor(QColor(0x20, 0x6a, 0xb0));
  auto* series = new QBarSeries;
  series->setBarWidth(symbols.size() > 48 ? 1.0 : 0.8);
  series->append(set);
  chart->addSeries(series);
  auto* axisX = new QBarCategoryAxis;
  axisX->append(labels);
  // Past a few dozen bars the labels would only overlap; the table names them.
  axisX->setLabelsVisible(labels.size() <= 48);
  chart->addAxis(axisX, Qt::AlignBottom);
  series->attachAxis(axisX);
  auto* axisY = new QValueAxis;
  axisY->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(axisY, Qt::AlignLeft);
  series->attachAxis(axisY);
  ReplaceChart(page, chart);

  page.table->Reset({Text::tr("記号"), Text::tr("回数"), Text::tr("符号長")},
                    static_cast<int>(symbols.size()),
                    [symbols, complete = figures.complete](int row, int column) {
                      const SymbolFigure& symbol = symbols[static_cast<std::size_t>(row)];
                      if (column == 0) return QString::fromStdString(SymbolTag(symbol.value));
                      if (column == 1) return QString::number(symbol.count);
                      return complete ? QString::number(symbol.length) : QStringLiteral("-");
                    });

  if (counts.total == 0) {
    countSummary->setText(Text::tr("記号がありません。"));
  } else if (!counts.averageLength) {
    countSummary->setText(
        Text::tr("エントロピー %1 ビット/記号。平均符号長は木が完成してから示します。")
            .arg(Number(counts.entropy, 6)));
  } else {
    countSummary->setText(
        Text::tr("エントロピー %1 ビット/記号、完成した木の平均符号長 %2 ビット/記号")
            .arg(Number(counts.entropy, 6), Number(*counts.averageLength, 6)));
  }
}

void StatsWindowPrivate::DrawLengths() {
  ChartPage& page = pages[1];
  auto* chart = new QChart;
  chart->setTitle(Text::tr("符号長ごとの記号の数"));
  const LengthChart lengths = LengthChartOf(figures, limitSpin->value());
  if (lengths.state != LengthsState::kShown) {
    ReplaceChart(page, chart);
    page.table->Reset(
        {Text::tr("符号長"), Text::tr("木の記号の数"), Text::tr("制限した符号の記号の数")}, 0, {});
    kraftField->setText(
        lengths.state == LengthsState::kTooFewSymbols
            ? Text::tr("記号が2つ未満なので、符号長の分布はありません。")
            : Text::tr("符号長の図は完成した木のものです。木を完成させてください。"));
    return;
  }
  const std::vector<LengthRow>& rows = lengths.rows;
  auto* treeSet = new QBarSet(Text::tr("木の符号"));
  auto* limitSet = new QBarSet(Text::tr("L = %1 の符号").arg(limitSpin->value()));
  QStringList labels;
  for (const LengthRow& row : rows) {
    *treeSet << static_cast<qreal>(row.treeSymbols);
    *limitSet << static_cast<qreal>(row.limitedSymbols);
    labels << QString::number(row.length);
  }
  auto* series = new QBarSeries;
  series->append(treeSet);
  series->append(limitSet);
  chart->addSeries(series);
  auto* axisX = new QBarCategoryAxis;
  axisX->append(labels);
  axisX->setTitleText(Text::tr("符号長"));
  chart->addAxis(axisX, Qt::AlignBottom);
  series->attachAxis(axisX);
  auto* axisY = new QValueAxis;
  axisY->setLabelFormat(QStringLiteral("%.0f"));
  axisY->setTitleText(Text::tr("記号の数"));
  chart->addAxis(axisY, Qt::AlignLeft);
  series->attachAxis(axisY);
  ReplaceChart(page, chart);
  page.table->Reset(
      {Text::tr("符号長"), Text::tr("木の記号の数"),
       Text::tr("L = %1 の記号の数").arg(limitSpin->value())},
      static_cast<int>(rows.size()), [rows](int row, int column) {
        const LengthRow& lengthRow = rows[static_cast<std::size_t>(row)];
        if (column == 0) return QString::number(lengthRow.length);
        return QString::number(column == 1 ? lengthRow.treeSymbols : lengthRow.limitedSymbols);
      });
  kraftField->setText(Text::tr("クラフト和: 木の符号 %1、L = %2 の符号 %3")
                          .arg(QString::fromStdString(lengths.treeKraft))
                          .arg(limitSpin->value())
                          .arg(QString::fromStdString(lengths.limitedKraft)));
}

void StatsWindowPrivate::DrawLimits() {
  ChartPage& page = pages[2];
  auto* chart = new QChart;
  chart->setTitle(Text::tr("最大符号長 L ごとの余分なコスト"));
  chart->legend()->hide();
  const LimitChart limits = LimitChartOf(figures, limitSpin->value());
  const std::vector<LimitCost>& costs = limits.costs;
  if (!costs.empty()) {
    auto* line = new QLineSeries;
    auto* mark = new QScatterSeries;
    // The limit chosen in the code-lengths chart, in a colour of its own.
    mark->setMarkerSize(14);
    mark->setColor(QColor(0xd0, 0x30, 0x30));
    mark->setBorderColor(QColor(0xd0, 0x30, 0x30));
    for (const LimitCost& cost : costs) {
      line->append(cost.maxLength, static_cast<qreal>(cost.extraPercent));
      if (cost.maxLength == limitSpin->value()) {
        mark->append(cost.maxLength, static_cast<qreal>(cost.extraPercent));
      }
    }
    chart->addSeries(line);
    chart->addSeries(mark);
    auto* axisX = new QValueAxis;
    axisX->setTitleText(Text::tr("最大符号長 L"));
    axisX->setLabelFormat(QStringLiteral("%d"));
    axisX->setRange(costs.front().maxLength,
                    std::max(costs.back().maxLength, costs.front().maxLength + 1));
    // One tick per L while they fit, so that every label is a whole L.
    const int span = costs.back().maxLength - costs.front().maxLength;
    axisX->setTickCount(span >= 1 && span <= 15 ? span + 1 : 2);
    chart->addAxis(axisX, Qt::AlignBottom);
    auto* axisY = new QValueAxis;
    axisY->setTitleText(Text::tr("余分なビット (%)"));
    axisY->setMin(0);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(mark)}) {
      series->attachAxis(axisX);
      series->attachAxis(axisY);
    }
  }
  ReplaceChart(page, chart);
  page.table->Reset(
      {Text::tr("L"), Text::tr("ビット数"), Text::tr("余分なビット"), Text::tr("余分 (%)")},
      static_cast<int>(costs.size()), [costs](int row, int column) {
        const LimitCost& cost = costs[static_cast<std::size_t>(row)];
        switch (column) {
          case 0:
            return QString::number(cost.maxLength);
          case 1:
            return Bits(cost.bits);
          case 2:
            return Bits(cost.extraBits);
          default:
            return Number(static_cast<double>(cost.extraPercent), 6);
        }
      });
  if (!limits.shown) {
    limitSummary->setText(Text::tr("長さ制限のコストは完成した木についてのものです。"));
  } else if (limits.chosen) {
    const LimitCost& cost = *limits.chosen;
    limitSummary->setText(Text::tr("L = %1: %2 ビット、余分 %3 ビット (%4 %)")
                              .arg(cost.maxLength)
                              .arg(Bits(cost.bits), Bits(cost.extraBits),
                                   Number(static_cast<double>(cost.extraPercent), 4)));
  }
}

void StatsWindowPrivate::DrawBlocks() {
  ChartPage& page = pages[3];
  BlockSeries series;
  const bool message = blocks.ladder == nullptr;
  blockSizeBox->setEnabled(!message);
  if (blocks.ladder != nullptr) {
    series = blocks.ladder->Series(blockSizeBox->currentData().toULongLong());
  } else if (blocks.fixed != nullptr) {
    series = *blocks.fixed;
  }
  auto* chart = new QChart;
  chart->setTitle(
      message ? Text::tr("メッセージに沿ったエントロピー (%1 ごと)").arg(SizeText(series.blockSize))
              : Text::tr("ファイルに沿ったエントロピー (%1 ごと)").arg(SizeText(series.blockSize)));
  auto* line = new QLineSeries;
  line->setName(Text::tr("ブロックのエントロピー"));
  for (const StepPoint& point : BlockSteps(series, kMostSteps)) {
    line->append(static_cast<qreal>(point.offset), point.entropy);
  }
  auto* whole = new QLineSeries;
  whole->setName(Text::tr("ファイル全体"));
  whole->append(0, series.wholeEntropy);
  whole->append(static_cast<qreal>(series.bytes), series.wholeEntropy);
  chart->addSeries(line);
  chart->addSeries(whole);
  auto* axisX = new QValueAxis;
  axisX->setTitleText(Text::tr("オフセット (バイト)"));
  axisX->setLabelFormat(QStringLiteral("%.0f"));
  axisX->setRange(0, std::max<double>(1, static_cast<double>(series.bytes)));
  chart->addAxis(axisX, Qt::AlignBottom);
  auto* axisY = new QValueAxis;
  axisY->setTitleText(Text::tr("ビット/バイト"));
  axisY->setRange(0, 8);
  chart->addAxis(axisY, Qt::AlignLeft);
  for (QLineSeries* s : {line, whole}) {
    s->attachAxis(axisX);
    s->attachAxis(axisY);
  }
  ReplaceChart(page, chart);
  page.table->Reset({Text::tr("オフセット"), Text::tr("バイト数"), Text::tr("エントロピー")},
                    static_cast<int>(series.entropies.size()), [series](int row, int column) {
                      const BlockRow block = BlockRowOf(series, static_cast<std::size_t>(row));
                      if (column == 0) return QString::number(block.offset);
                      if (column == 1) return QString::number(block.bytes);
                      return Number(block.entropy, 6);
                    });
  blockSummary->setText(Text::tr("%1 バイト、ファイル全体のエントロピー %2 ビット/バイト")
                            .arg(series.bytes)
                            .arg(Number(series.wholeEntropy, 6)));
}

StatsWindow::StatsWindow(QWidget* parent)
    : QWidget(parent), d(std::make_unique<StatsWindowPrivate>(this)) {
  setWindowTitle(Text::tr("統計"));
  resize(1000, 640);
}

StatsWindow::~StatsWindow() = default;

void StatsWindow::ShowFigures(const CodeFigures& figures, const StatsBlocks& blocks) {
  d->figures = figures;
  d->blocks = blocks;
  d->Redraw();
}

void StatsWindow::SetSourceName(const QString& name) {
  d->sourceName = name;
  setWindowTitle(name.isEmpty() ? Text::tr("統計") : Text::tr("統計 — %1").arg(name));
}

void StatsWindow::SetPage(int page) { d->tabs->setCurrentIndex(page); }

QTableView* StatsWindow::PageTable(int page) const {
  return d->pages[static_cast<std::size_t>(page)].tableView;
}

bool StatsWindow::SaveSvg(const QString& path) const {
  const std::optional<QByteArray> svg =
      ChartSvg(d->PageOnView(), d->tabs->tabText(d->tabs->currentIndex()));
  return svg && WriteNamedFile(path, *svg);
}

bool StatsWindow::SavePng(const QString& path) const {
  const std::optional<QByteArray> png = ChartPng(d->PageOnView());
  return png && WriteNamedFile(path, *png);
}

bool StatsWindow::SaveCsv(const QString& path) const {
  return WriteNamedFile(path, TableCsv(d->PageOnView()));
}
