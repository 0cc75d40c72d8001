// One page of the 統計 window: its controls above a chart and, beside the
// chart, a table of the same numbers, so that a screen reader reads them;
// and the page's chart and table as the bytes of a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QChart;
class QChartView;
class QTabWidget;
class QTableView;
class QWidget;
class FunctionTable;

struct ChartPage {
  QWidget* widget = nullptr;
  QChartView* view = nullptr;
  QTableView* tableView = nullptr;
  FunctionTable* table = nullptr;
};

// Adds a page named `title` to `tabs`, with `controls` (reparented) above
// its chart and table; the chart is empty.
ChartPage AddChartPage(QTabWidget* tabs, const QString& title, QWidget* controls);

// Shows `chart` on the page, which takes it, and deletes the one before.
void ReplaceChart(ChartPage& page, QChart* chart);

// The chart as the view shows it, as an SVG document titled `title` of the
// view's size; nothing when it could not be drawn.
std::optional<QByteArray> ChartSvg(const ChartPage& page, const QString& title);
// The chart as the view shows it, as a PNG image of the view's size;
// nothing when it could not be drawn.
std::optional<QByteArray> ChartPng(const ChartPage& page);
// The table in UTF-8 CSV: its headers, then one line per row.
QByteArray TableCsv(const ChartPage& page);
