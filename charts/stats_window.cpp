/*
 * Builds a window of four tabs, each a chart beside a table of the same numbers with controls and
 * a summary above. ShowFigures stores the figures and the block entropies and calls Redraw, which
 * first fits the limit box to the new tree and then runs the four Draw methods. A change in a
 * combo box or the limit box reruns just the Draw methods that read it. A Draw method builds a new
 * chart, hands it to ReplaceChart and resets the page's FunctionTable. The save methods export the
 * tab that is current.
 */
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
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "charts/function_table.h"
#include "model/block_entropy.h"
#include "model/code_stats.h"
#include "model/length_limit.h"
#include "model/listing.h"

namespace {

// Gives the free functions, the lambdas and StatsWindowPrivate, which is no QObject, a tr() whose
// strings belong to the StatsWindow translation context.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(StatsWindow)
};

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Bits(WideCount bits) { return QString::fromStdString(DecimalText(bits)); }

// The size in KiB or MiB, as the block size menu names it.
QString SizeText(std::size_t size) {
  // A unit is used only when it divides the size exactly, so no label is rounded: 65536 gives 64
  // KiB, 1572864 gives 1536 KiB rather than 1.5 MiB, and 1000 stays in bytes.
  if (size >= (std::size_t{1} << 20) && size % (std::size_t{1} << 20) == 0) {
    return QStringLiteral("%1 MiB").arg(size >> 20);
  }
  if (size >= 1024 && size % 1024 == 0) return QStringLiteral("%1 KiB").arg(size >> 10);
  return QCoreApplication::translate("StatsWindow", "%1 バイト").arg(size);
}

// The parts of one tab. The pointers own nothing: view, table and tableView are created as
// children of widget, and Qt deletes them with it.
struct Page {
  QWidget* widget = nullptr;
  QChartView* view = nullptr;
  QTableView* tableView = nullptr;
  FunctionTable* table = nullptr;
};

// The most points a line chart draws; longer lists are drawn as the mean
// of consecutive blocks, while the table keeps every block.
constexpr std::size_t kMostPoints = 4000;

}  // namespace

// Holds the window's widgets and the data last shown. The Draw methods take their input from
// figures, blocks and the current state of the controls, so they can be run again at any time
// without arguments.
class StatsWindowPrivate {
 public:
  explicit StatsWindowPrivate(StatsWindow* window);
  // Owns no widget (the window does), but is one window's: never copied.
  StatsWindowPrivate(const StatsWindowPrivate&) = delete;
  StatsWindowPrivate& operator=(const StatsWindowPrivate&) = delete;

  Page MakePage(const QString& title, QWidget* controls);
  void Redraw();
  void DrawCounts();
  void DrawLengths();
  void DrawLimits();
  void DrawBlocks();
  std::vector<int> TreeLengths() const;
  std::vector<Count> Counts() const;
  std::optional<std::vector<int>> LimitedLengths() const;
  static void ReplaceChart(Page& page, QChart* chart);

  StatsWindow* q;
  QTabWidget* tabs;
  // Indexed by tab position; the Draw methods, the save methods and PageTable all rely on the
  // order in which the constructor calls MakePage.
  std::array<Page, 4> pages;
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
  // True while Redraw sets the limit box, so that the box's valueChanged handler does not draw
  // from a half-updated state.
  bool updating = false;
};

// Creates the controls, then the pages that take them in, then the tool bar and the window's
// layout, and connects the redraw signals last. The pages keep empty charts until ShowFigures
// brings data.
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

  // Puts controls side by side; the line edits take the spare width and the other controls keep
  // their preferred size.
  const auto row = [window](std::initializer_list<QWidget*> widgets) {
    auto* box = new QWidget(window);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
      layout->addWidget(widget, widget->inherits("QLineEdit") ? 1 : 0);
    return box;
  };
  pages[0] = MakePage(Text::tr("回数"), row({orderBox, countSummary}));
  pages[1] = MakePage(Text::tr("符号長"), row({limitSpin, kraftField}));
  pages[2] = MakePage(Text::tr("長さ制限のコスト"), row({limitSummary}));
  pages[3] = MakePage(Text::tr("ファイルに沿って"), row({blockSizeBox, blockSummary}));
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
    // The path is empty when the dialog is cancelled, and then nothing is written.
    const QString path = QFileDialog::getSaveFileName(window, Text::tr("保存"), QString(), filter);
    if (!path.isEmpty()) (window->*writer)(path);
  };
  // The window is the context object of the connection, so the connection ends when the window is
  // destroyed.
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
    // Sizes double from level to level. The number travels as the item's data, and DrawBlocks
    // reads it back from there, so the label can be reworded without harm.
    const std::size_t size = EntropyLadder::kSmallest << level;
    blockSizeBox->addItem(SizeText(size), QVariant::fromValue<qulonglong>(size));
  }
  blockSizeBox->setCurrentIndex(4);  // 64 KiB.

  // Connected after the boxes are filled: adding the first item to an empty combo box, or setting
  // its index, emits currentIndexChanged and would draw from here, before there are any figures.
  QObject::connect(orderBox, qOverload<int>(&QComboBox::currentIndexChanged), window,
                   [this] { DrawCounts(); });
  QObject::connect(limitSpin, qOverload<int>(&QSpinBox::valueChanged), window, [this] {
    if (updating) return;
    // The limit affects the code-lengths chart and the mark and summary on the cost page; the
    // other two pages do not read it.
    DrawLengths();
    DrawLimits();
  });
  QObject::connect(blockSizeBox, qOverload<int>(&QComboBox::currentIndexChanged), window,
                   [this] { DrawBlocks(); });
}

// Builds a tab with the controls on top and chart and table below, and appends it to tabs, so the
// order of the calls is the order of the tabs. `controls` moves from the window to the new page.
Page StatsWindowPrivate::MakePage(const QString& title, QWidget* controls) {
  Page page;
  page.widget = new QWidget(tabs);
  page.view = new QChartView(page.widget);
  page.view->setRenderHint(QPainter::Antialiasing);
  page.view->setMinimumSize(420, 300);
  page.view->setAccessibleName(title);
  page.table = new FunctionTable(page.widget);
  page.tableView = new QTableView(page.widget);
  page.tableView->setModel(page.table);
  page.tableView->setAccessibleName(title);
  page.tableView->verticalHeader()->setVisible(false);
  page.tableView->verticalHeader()->setDefaultSectionSize(page.tableView->fontMetrics().height() +
                                                          6);
  page.tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  page.tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* splitter = new QSplitter(page.widget);
  splitter->addWidget(page.view);
  splitter->addWidget(page.tableView);
  // Chart and table share spare width 3 to 2.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(page.widget);
  controls->setParent(page.widget);
  layout->addWidget(controls);
  layout->addWidget(splitter, 1);
  tabs->addTab(page.widget, title);
  ReplaceChart(page, new QChart);
  return page;
}

// Shows `chart` in the page's view, which takes ownership of it. setChart leaves the previous
// chart to the caller, so it is fetched before the swap and deleted after it; otherwise each
// redraw would leak one. MakePage uses this too, to get rid of the chart a new view starts with.
void StatsWindowPrivate::ReplaceChart(Page& page, QChart* chart) {
  QChart* old = page.view->chart();
  page.view->setChart(chart);
  delete old;
}

// The code lengths in the order of figures.symbols. Counts keeps the same order, so index i means
// the same symbol in both lists; EncodedBits gets them as such a pair.
std::vector<int> StatsWindowPrivate::TreeLengths() const {
  std::vector<int> lengths;
  for (const SymbolFigure& symbol : figures.symbols) lengths.push_back(symbol.length);
  return lengths;
}

std::vector<Count> StatsWindowPrivate::Counts() const {
  std::vector<Count> counts;
  for (const SymbolFigure& symbol : figures.symbols) counts.push_back(symbol.count);
  return counts;
}

// The code lengths under the limit now in limitSpin. Empty unless the tree is complete and has at
// least two symbols; DrawLengths makes the same test before it calls value(). Redraw keeps the
// box's lower end at the least feasible limit, so the limit passed on can be met.
std::optional<std::vector<int>> StatsWindowPrivate::LimitedLengths() const {
  if (!figures.complete || figures.symbols.size() < 2) return std::nullopt;
  return LimitedCodeLengths(Counts(), limitSpin->value());
}

// Brings all pages in line with new figures. The limit box must be set before the Draw methods
// run, because DrawLengths and DrawLimits read its value. A limit the user chose earlier is not
// kept: the value goes back to the longest code.
void StatsWindowPrivate::Redraw() {
  // The limit's range follows the tree: from the least that works to its
  // longest code, the longest chosen at first.
  updating = true;
  const std::vector<int> lengths = TreeLengths();
  // max_element of an empty list gives end(), which must not be read.
  const int longest = lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
  const int least = std::max(1, LeastFeasibleLength(figures.symbols.size()));
  const bool limits = figures.complete && figures.symbols.size() >= 2;
  limitSpin->setEnabled(limits);
  // Without a usable tree the disabled box is pinned to 0.
  limitSpin->setRange(limits ? least : 0, limits ? longest : 0);
  limitSpin->setValue(limits ? longest : 0);
  updating = false;
  DrawCounts();
  DrawLengths();
  DrawLimits();
  DrawBlocks();
}

// Draws one bar per symbol and lists the same symbols in the same order in the table. Sorting
// works on a copy, so figures.symbols keeps the order that TreeLengths and Counts rely on.
void StatsWindowPrivate::DrawCounts() {
  Page& page = pages[0];
  std::vector<SymbolFigure> symbols = figures.symbols;
  if (orderBox->currentIndex() == 0) {
    // Highest count first. The sort is stable, so symbols with equal counts keep their order from
    // figures.symbols: counts 5, 9, 5 become 9, 5, 5 with the first 5 still ahead of the second.
    std::stable_sort(
        symbols.begin(), symbols.end(),
        [](const SymbolFigure& a, const SymbolFigure& b) { return a.count > b.count; });
  }
  auto* chart = new QChart;
  chart->setTitle(Text::tr("記号ごとの回数"));
  chart->legend()->hide();
  auto* set = new QBarSet(Text::tr("回数"));
  QStringList labels;
  Count total = 0;
  for (const SymbolFigure& symbol : symbols) {
    *set << static_cast<qreal>(symbol.count);
    labels << QString::fromStdString(SymbolTag(symbol.value));
    total += symbol.count;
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
  // An axis has to be in the chart before a series can attach to it, and so does the series; hence
  // addSeries, addAxis, attachAxis in that order, here and in the other Draw methods.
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

  const std::vector<Count> counts = Counts();
  const double entropy = EntropyOf(counts.data(), counts.size());
  // Tested first, so the division by total below cannot meet a zero.
  if (total == 0) {
    countSummary->setText(Text::tr("記号がありません。"));
  } else if (!figures.complete) {
    countSummary->setText(
        Text::tr("エントロピー %1 ビット/記号。平均符号長は木が完成してから示します。")
            .arg(Number(entropy, 6)));
  } else {
    // The average code length is all encoded bits over all symbols: counts 2, 1, 1 with lengths 1,
    // 2, 2 take 6 bits for 4 symbols, or 1.5. The division is done in long double and narrowed
    // only afterwards.
    const WideCount bits = EncodedBits(Counts(), TreeLengths());
    countSummary->setText(
        Text::tr("エントロピー %1 ビット/記号、完成した木の平均符号長 %2 ビット/記号")
            .arg(Number(entropy, 6),
                 Number(static_cast<double>(static_cast<long double>(bits) / total), 6)));
  }
}

// Compares how many symbols have each code length in the tree's code and in the code limited to L.
// Without a complete tree of two or more symbols it leaves an empty chart, a table of headers
// alone and a text that says why.
void StatsWindowPrivate::DrawLengths() {
  Page& page = pages[1];
  auto* chart = new QChart;
  chart->setTitle(Text::tr("符号長ごとの記号の数"));
  if (!figures.complete || figures.symbols.size() < 2) {
    ReplaceChart(page, chart);
    // With zero rows the empty callback is never called, and a CSV export gives the header line
    // alone.
    page.table->Reset(
        {Text::tr("符号長"), Text::tr("木の記号の数"), Text::tr("制限した符号の記号の数")}, 0, {});
    kraftField->setText(
        figures.symbols.size() < 2 && figures.complete
            ? Text::tr("記号が2つ未満なので、符号長の分布はありません。")
            : Text::tr("符号長の図は完成した木のものです。木を完成させてください。"));
    return;
  }
  const std::vector<int> tree = TreeLengths();
  const std::vector<int> limited = LimitedLengths().value();
  const std::vector<LengthBin> treeBins = LengthHistogram(tree);
  const std::vector<LengthBin> limitedBins = LengthHistogram(limited);
  // Relies on LengthHistogram listing its bins by rising length.
  const int longest = treeBins.back().length;
  // One row per length from 1 to the tree's longest.
  std::vector<std::array<std::size_t, 2>> rows(static_cast<std::size_t>(longest));
  // Length n goes to row n - 1. Tree lengths 1, 2, 3, 3 fill the first column with 1, 1, 2; with L
  // = 2 all four symbols get length 2 and the second column reads 0, 4, 0.
  for (const LengthBin& bin : treeBins)
    rows[static_cast<std::size_t>(bin.length) - 1][0] = bin.symbols;
  // These bins fit into the same rows because the limit box never goes above the tree's longest
  // code.
  for (const LengthBin& bin : limitedBins) {
    rows[static_cast<std::size_t>(bin.length) - 1][1] = bin.symbols;
  }
  auto* treeSet = new QBarSet(Text::tr("木の符号"));
  auto* limitSet = new QBarSet(Text::tr("L = %1 の符号").arg(limitSpin->value()));
  QStringList labels;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    *treeSet << static_cast<qreal>(rows[i][0]);
    *limitSet << static_cast<qreal>(rows[i][1]);
    labels << QString::number(i + 1);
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
        // Column 0 is the length itself; columns 1 and 2 map to entries 0 and 1 of the row.
        if (column == 0) return QString::number(row + 1);
        return QString::number(
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column) - 1]);
      });
  // The Kraft sum adds 2 to the power -length over all symbols: lengths 1, 2, 3, 3 give 1/2 + 1/4
  // + 1/8 + 1/8 = 1, as in any full binary tree.
  kraftField->setText(Text::tr("クラフト和: 木の符号 %1、L = %2 の符号 %3")
                          .arg(QString::fromStdString(FractionText(KraftSum(tree).value())))
                          .arg(limitSpin->value())
                          .arg(QString::fromStdString(FractionText(KraftSum(limited).value()))));
}

// Plots what a maximum code length costs over the tree's own code, for limits up to the tree's
// longest code, and marks the limit chosen on the code-lengths page. Without a usable tree costs
// stays empty, so the chart gets no series or axes and the table no rows.
void StatsWindowPrivate::DrawLimits() {
  Page& page = pages[2];
  auto* chart = new QChart;
  chart->setTitle(Text::tr("最大符号長 L ごとの余分なコスト"));
  chart->legend()->hide();
  const bool complete = figures.complete && figures.symbols.size() >= 2;
  std::vector<LimitCost> costs;
  if (complete) {
    const std::vector<int> tree = TreeLengths();
    costs = LimitCosts(Counts(), *std::max_element(tree.begin(), tree.end()));
  }
  if (!costs.empty()) {
    auto* line = new QLineSeries;
    auto* mark = new QScatterSeries;
    // The limit chosen in the code-lengths chart, in a colour of its own.
    mark->setMarkerSize(14);
    mark->setColor(QColor(0xd0, 0x30, 0x30));
    mark->setBorderColor(QColor(0xd0, 0x30, 0x30));
    for (const LimitCost& cost : costs) {
      line->append(cost.maxLength, static_cast<qreal>(cost.extraPercent));
      // Only the chosen L gets a point, which is drawn as the red dot on the line.
      if (cost.maxLength == limitSpin->value()) {
        mark->append(cost.maxLength, static_cast<qreal>(cost.extraPercent));
      }
    }
    chart->addSeries(line);
    chart->addSeries(mark);
    auto* axisX = new QValueAxis;
    axisX->setTitleText(Text::tr("最大符号長 L"));
    axisX->setLabelFormat(QStringLiteral("%d"));
    // When the list holds one limit, say 3, the axis runs from 3 to 4, since a range of no width
    // cannot be drawn.
    axisX->setRange(costs.front().maxLength,
                    std::max(costs.back().maxLength, costs.front().maxLength + 1));
    // One tick per L while they fit, so that every label is a whole L.
    const int span = costs.back().maxLength - costs.front().maxLength;
    // Limits 3 to 8 have a span of 5 and get 6 ticks, one per whole L. A span of 0 gets 2 ticks,
    // on L and L + 1, and a span above 15 gets ticks at its two ends alone; these are whole
    // numbers too.
    axisX->setTickCount(span >= 1 && span <= 15 ? span + 1 : 2);
    chart->addAxis(axisX, Qt::AlignBottom);
    auto* axisY = new QValueAxis;
    axisY->setTitleText(Text::tr("余分なビット (%)"));
    axisY->setMin(0);
    chart->addAxis(axisY, Qt::AlignLeft);
    // The casts give both pointers the one type that a braced list in a range for needs.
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
  if (!complete) {
    limitSummary->setText(Text::tr("長さ制限のコストは完成した木についてのものです。"));
    return;
  }
  // The summary takes the figures of the chosen limit from the same list as the table, so the two
  // agree.
  for (const LimitCost& cost : costs) {
    if (cost.maxLength != limitSpin->value()) continue;
    limitSummary->setText(Text::tr("L = %1: %2 ビット、余分 %3 ビット (%4 %)")
                              .arg(cost.maxLength)
                              .arg(Bits(cost.bits), Bits(cost.extraBits),
                                   Number(static_cast<double>(cost.extraPercent), 4)));
  }
}

// Draws the entropy block by block over the offset in the source, with a level line for the whole.
// A ladder takes precedence over a fixed list; the block size box is enabled with a ladder alone,
// because a fixed list has just the one size. With neither, series stays as default-constructed.
void StatsWindowPrivate::DrawBlocks() {
  Page& page = pages[3];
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
  const std::size_t n = series.entropies.size();
  // The number of blocks per drawn group, rounded up so that there are never more than kMostPoints
  // groups: 4000 blocks give a step of 1, 4001 give 2 and so 2001 groups, and 250000 give 63 and
  // so 3969 groups.
  const std::size_t step = std::max<std::size_t>(1, (n + kMostPoints - 1) / kMostPoints);
  for (std::size_t start = 0; start < n; start += step) {
    // The last group may be shorter, which is why the mean divides by end - start and not by step.
    const std::size_t end = std::min(n, start + step);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += series.entropies[i];
    // A step per block (or per group of blocks): level over the bytes it
    // covers.
    const double mean = sum / static_cast<double>(end - start);
    // Two points at the same height make the level stretch; the next group starts at the offset
    // where this one ends, so the line jumps straight up or down there.
    line->append(static_cast<qreal>(start * series.blockSize), mean);
    // The last block may be partly filled, so its end is cut to the source's size: with 100 bytes
    // in blocks of 64, the second stretch runs from 64 to 100, not to 128.
    line->append(static_cast<qreal>(
                     std::min<std::uint64_t>(std::uint64_t{end} * series.blockSize, series.bytes)),
                 mean);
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
  // At least 1 wide, so that an empty source still gives a valid axis.
  axisX->setRange(0, std::max<double>(1, static_cast<double>(series.bytes)));
  chart->addAxis(axisX, Qt::AlignBottom);
  auto* axisY = new QValueAxis;
  axisY->setTitleText(Text::tr("ビット/バイト"));
  // A byte has 256 values, so its entropy lies between 0 and 8 bits; the fixed range keeps charts
  // of different sources comparable.
  axisY->setRange(0, 8);
  chart->addAxis(axisY, Qt::AlignLeft);
  for (QLineSeries* s : {line, whole}) {
    s->attachAxis(axisX);
    s->attachAxis(axisY);
  }
  ReplaceChart(page, chart);
  page.table->Reset(
      {Text::tr("オフセット"), Text::tr("バイト数"), Text::tr("エントロピー")}, static_cast<int>(n),
      [series](int row, int column) {
        // The row is widened to 64 bits before the multiplication, so offsets past the range of
        // int come out right.
        const std::uint64_t offset = std::uint64_t(row) * series.blockSize;
        if (column == 0) return QString::number(offset);
        if (column == 1) {
          // The last row shows what is left: with 100 bytes in blocks of 64, row 1 starts at 64
          // and holds 36.
          return QString::number(std::min<std::uint64_t>(series.blockSize, series.bytes - offset));
        }
        return Number(series.entropies[static_cast<std::size_t>(row)], 6);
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

// Defined here, where StatsWindowPrivate is complete, as the deleter of the unique_ptr needs.
StatsWindow::~StatsWindow() = default;

// Keeps copies, with the shared pointers holding the ladder or list alive, because later changes
// of the controls redraw from them without another call.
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
  // Indexes the array directly, so `page` must be 0..3.
  return d->pages[static_cast<std::size_t>(page)].tableView;
}

// Replays the chart's drawing into an SVG file. Size and view box are both the view's size, so one
// SVG unit is one widget pixel.
bool StatsWindow::SaveSvg(const QString& path) const {
  QChartView* view = d->pages[static_cast<std::size_t>(d->tabs->currentIndex())].view;
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setSize(view->size());
  generator.setViewBox(QRect(QPoint(0, 0), view->size()));
  generator.setTitle(d->tabs->tabText(d->tabs->currentIndex()));
  QPainter painter;
  // begin fails when the generator cannot open the file.
  if (!painter.begin(&generator)) return false;
  view->render(&painter);
  return painter.end();
}

bool StatsWindow::SavePng(const QString& path) const {
  QChartView* view = d->pages[static_cast<std::size_t>(d->tabs->currentIndex())].view;
  // Grabs the view as it is laid out now, so the size of the image follows the size of the window.
  return view->grab().save(path, "PNG");
}

bool StatsWindow::SaveCsv(const QString& path) const {
  QFile file(path);
  // Opened without the Text flag, so line ends stay a plain \n on all platforms.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes =
      d->pages[static_cast<std::size_t>(d->tabs->currentIndex())].table->Csv().toUtf8();
  // A short write counts as failure, and flush brings out errors that buffering would otherwise
  // hide until the file closes.
  return file.write(bytes) == bytes.size() && file.flush();
}
