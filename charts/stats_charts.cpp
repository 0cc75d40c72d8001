/*
 * Turns records of computed figures into Qt charts, and names block sizes for their titles. Each
 * chart is built in the same order: the series are filled and added to the chart, then each axis
 * is added and attached to them, because a series can only be attached to an axis once both belong
 * to the same chart. The chart owns its series and axes from then on, so deleting it frees them
 * too.
 */
#include "charts/stats_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QColor>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>

#include "model/listing.h"

namespace {

// The window's texts, in its translation context.
struct Text {
  // Gives the free functions below a tr() that looks texts up under StatsWindow, the context
  // BlockSizeText names outright.
  Q_DECLARE_TR_FUNCTIONS(StatsWindow)
};

// The most steps a line chart draws; longer lists are drawn as the mean
// of consecutive blocks, while the table keeps every block.
constexpr std::size_t kMostSteps = 4000;

}  // namespace

QString BlockSizeText(std::size_t size) {
  // The largest unit that divides the size exactly is used, so no name is rounded: 16777216 gives
  // 16 MiB, 1572864 gives 1536 KiB rather than 1.5 MiB, and 1500 stays in bytes, as does 0.
  if (size >= (std::size_t{1} << 20) && size % (std::size_t{1} << 20) == 0) {
    return QStringLiteral("%1 MiB").arg(size >> 20);
  }
  if (size >= 1024 && size % 1024 == 0) return QStringLiteral("%1 KiB").arg(size >> 10);
  return QCoreApplication::translate("StatsWindow", "%1 バイト").arg(size);
}

QChart* CountsChart(const std::vector<SymbolFigure>& symbols) {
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
  // The width is a share of each category's slot: at 1.0 neighbouring bars touch, at 0.8 a fifth
  // of the slot stays empty. The labels below disappear at the same count.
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
  return chart;
}

QChart* LengthsChart(const LengthChart& lengths, int limit) {
  auto* chart = new QChart;
  chart->setTitle(Text::tr("符号長ごとの記号の数"));
  if (lengths.state != LengthsState::kShown) return chart;
  auto* treeSet = new QBarSet(Text::tr("木の符号"));
  auto* limitSet = new QBarSet(Text::tr("L = %1 の符号").arg(limit));
  QStringList labels;
  // Each row adds one value to both sets and one label, since bars and categories are matched by
  // position alone.
  for (const LengthRow& row : lengths.rows) {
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
  return chart;
}

QChart* LimitsChart(const LimitChart& limits) {
  auto* chart = new QChart;
  chart->setTitle(Text::tr("最大符号長 L ごとの余分なコスト"));
  chart->legend()->hide();
  const std::vector<LimitCost>& costs = limits.costs;
  // The axis code below reads front() and back(), which need at least one cost.
  if (!costs.empty()) {
    auto* line = new QLineSeries;
    auto* mark = new QScatterSeries;
    // The limit chosen in the code-lengths chart, in a colour of its own.
    mark->setMarkerSize(14);
    mark->setColor(QColor(0xd0, 0x30, 0x30));
    mark->setBorderColor(QColor(0xd0, 0x30, 0x30));
    for (const LimitCost& cost : costs) {
      line->append(cost.maxLength, static_cast<qreal>(cost.extraPercent));
      // The marker sits on the line's own point for that limit; with no limit chosen, or one not
      // in the list, the scatter series stays empty.
      if (limits.chosen && cost.maxLength == limits.chosen->maxLength) {
        mark->append(cost.maxLength, static_cast<qreal>(cost.extraPercent));
      }
    }
    chart->addSeries(line);
    chart->addSeries(mark);
    auto* axisX = new QValueAxis;
    axisX->setTitleText(Text::tr("最大符号長 L"));
    axisX->setLabelFormat(QStringLiteral("%d"));
    // The costs are taken to be in ascending order of L, so the ends of the list are the ends of
    // the axis. A single cost, say L = 8, would give a range of no width, so the upper end becomes
    // 9.
    axisX->setRange(costs.front().maxLength,
                    std::max(costs.back().maxLength, costs.front().maxLength + 1));
    // One tick per L while they fit, so that every label is a whole L.
    const int span = costs.back().maxLength - costs.front().maxLength;
    // Both ends carry a tick, hence the one extra: L from 8 to 15 has a span of 7 and gets 8
    // ticks. A span of 0 or above 15 gets two, at the ends of the range, which are whole numbers
    // as well.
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
  return chart;
}

QChart* BlocksChart(const BlockSeries& series, bool message) {
  auto* chart = new QChart;
  chart->setTitle(message ? Text::tr("メッセージに沿ったエントロピー (%1 ごと)")
                                .arg(BlockSizeText(series.blockSize))
                          : Text::tr("ファイルに沿ったエントロピー (%1 ごと)")
                                .arg(BlockSizeText(series.blockSize)));
  auto* line = new QLineSeries;
  line->setName(Text::tr("ブロックのエントロピー"));
  for (const StepPoint& point : BlockSteps(series, kMostSteps)) {
    line->append(static_cast<qreal>(point.offset), point.entropy);
  }
  auto* whole = new QLineSeries;
  whole->setName(Text::tr("ファイル全体"));
  // Two points at the same height draw the level line, from offset 0 to the end of the data.
  whole->append(0, series.wholeEntropy);
  whole->append(static_cast<qreal>(series.bytes), series.wholeEntropy);
  chart->addSeries(line);
  chart->addSeries(whole);
  auto* axisX = new QValueAxis;
  axisX->setTitleText(Text::tr("オフセット (バイト)"));
  axisX->setLabelFormat(QStringLiteral("%.0f"));
  // With no bytes the range is still 0 to 1, so that the axis keeps a width.
  axisX->setRange(0, std::max<double>(1, static_cast<double>(series.bytes)));
  chart->addAxis(axisX, Qt::AlignBottom);
  auto* axisY = new QValueAxis;
  axisY->setTitleText(Text::tr("ビット/バイト"));
  // The entropy of bytes lies between 0 and 8 bits, 8 being reached when all 256 values are
  // equally frequent. The fixed range lets charts of different sources be compared by eye.
  axisY->setRange(0, 8);
  chart->addAxis(axisY, Qt::AlignLeft);
  for (QLineSeries* s : {line, whole}) {
    s->attachAxis(axisX);
    s->attachAxis(axisY);
  }
  return chart;
}
