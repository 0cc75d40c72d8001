/*
 * Puts a chart and a table of its numbers side by side on a tab, and turns either into the bytes
 * of a file, built in memory. The builder returns a record of plain pointers whose widgets and
 * table model belong to the tab's widget tree, so the record is valid only while that page exists.
 * The other functions reach the view and the table through it.
 */
#include "charts/chart_page.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QPainter>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "charts/function_table.h"

ChartPage AddChartPage(QTabWidget* tabs, const QString& title, QWidget* controls) {
  ChartPage page;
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
  // Spare width is shared 3 to 2: of every five extra pixels the chart takes about three.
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

void ReplaceChart(ChartPage& page, QChart* chart) {
  // setChart hands the previous chart back to the caller, so it is fetched first and deleted once
  // the view has let go of it. The new chart must therefore not be the one already shown.
  QChart* old = page.view->chart();
  page.view->setChart(chart);
  delete old;
}

std::optional<QByteArray> ChartSvg(const ChartPage& page, const QString& title) {
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(page.view->size());
  generator.setViewBox(QRect(QPoint(0, 0), page.view->size()));
  generator.setTitle(title);
  QPainter painter;
  if (!painter.begin(&generator)) return std::nullopt;
  page.view->render(&painter);
  // Ending the painter completes the document in the buffer, so the bytes are read only after
  // this.
  if (!painter.end()) return std::nullopt;
  return buffer.data();
}

std::optional<QByteArray> ChartPng(const ChartPage& page) {
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly) || !page.view->grab().save(&buffer, "PNG")) {
    return std::nullopt;
  }
  return buffer.data();
}

QByteArray TableCsv(const ChartPage& page) { return page.table->Csv().toUtf8(); }
