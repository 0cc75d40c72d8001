/*
 * Builds a window of four tabs, each with a chart and a table, and refills them from one set of
 * figures and one source of block entropies. ShowFigures stores both and calls Redraw, which first
 * fits the limit spin box to the new figures and then runs the four Draw methods. After that a
 * change in a combo box or the spin box reruns just the Draw methods that read it, from the stored
 * copies. An index into the page array doubles as a tab index, so the save actions and exports
 * find their page through the tab widget's current index.
 */
#include "charts/stats_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>

#include "charts/chart_page.h"
#include "charts/function_table.h"
#include "charts/stats_charts.h"
#include "model/chart_figures.h"
#include "model/length_limit.h"
#include "model/listing.h"
#include "platform/save_dialog.h"
#include "platform/save_file.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(StatsWindow)
};

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Bits(WideCount bits) { return QString::fromStdString(DecimalText(bits)); }

}  // namespace

// Holds the last figures and blocks shown, so that a changed control can redraw its page without
// asking the caller again.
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

  // Relies on the pages being added in array order. An empty tab widget has index -1, which the
  // cast would turn into a huge index, so the constructor must have added the pages first.
  const ChartPage& PageOnView() const {
    return pages[static_cast<std::size_t>(tabs->currentIndex())];
  }
  // What the saves write: the chart on view as SVG or PNG, its table as
  // CSV; nothing when the chart could not be drawn.
  std::optional<QByteArray> SvgBytes() const {
    return ChartSvg(PageOnView(), tabs->tabText(tabs->currentIndex()));
  }
  std::optional<QByteArray> PngBytes() const { return ChartPng(PageOnView()); }
  // Optional like the other two so that one member pointer type fits all three in AddSaveActions.
  std::optional<QByteArray> CsvBytes() const { return TableCsv(PageOnView()); }
  void AddSaveActions(QToolBar* toolBar);

  StatsWindow* q;
  QTabWidget* tabs;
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
  // True while Redraw sets the spin box; the handler of valueChanged then draws nothing.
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
  // Names go by position, so this list, the pages and the Draw methods' indexes must keep the same
  // order.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i].tableView->setObjectName(QString::fromLatin1(tableNames[i]));
  }

  auto* toolBar = new QToolBar(window);
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar->setAccessibleName(Text::tr("保存"));
  AddSaveActions(toolBar);

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(toolBar);
  layout->addWidget(tabs, 1);

  // Each level doubles the one before: level 0 is kSmallest, level 4 sixteen times that. The size
  // in bytes goes in the item's data, where DrawBlocks reads it, so the shown text is free to
  // change.
  for (int level = 0; level < EntropyLadder::kSizes; ++level) {
    const std::size_t size = EntropyLadder::kSmallest << level;
    blockSizeBox->addItem(BlockSizeText(size), QVariant::fromValue<qulonglong>(size));
  }
  blockSizeBox->setCurrentIndex(4);  // 64 KiB.

  // Connected last: the first addItem and setCurrentIndex above change the current index, and with
  // the slots already in place they would draw before any figures were given.
  QObject::connect(orderBox, qOverload<int>(&QComboBox::currentIndexChanged), window,
                   [this] { DrawCounts(); });
  QObject::connect(limitSpin, qOverload<int>(&QSpinBox::valueChanged), window, [this] {
    // Redraw draws all pages itself once the range and value are both set. A user's change needs
    // just these two pages, since counts and blocks do not read the limit.
    if (updating) return;
    DrawLengths();
    DrawLimits();
  });
  QObject::connect(blockSizeBox, qOverload<int>(&QComboBox::currentIndexChanged), window,
                   [this] { DrawBlocks(); });
}

void StatsWindowPrivate::AddSaveActions(QToolBar* toolBar) {
  using Bytes = std::optional<QByteArray> (StatsWindowPrivate::*)() const;
  const struct {
    const char* text;
    const char* filter;
    Bytes bytes;
  } saves[] = {
      {QT_TRANSLATE_NOOP("StatsWindow", "SVG で保存…"), "SVG (*.svg)",
       &StatsWindowPrivate::SvgBytes},
      {QT_TRANSLATE_NOOP("StatsWindow", "PNG で保存…"), "PNG (*.png)",
       &StatsWindowPrivate::PngBytes},
      {QT_TRANSLATE_NOOP("StatsWindow", "CSV で保存…"), "CSV (*.csv)",
       &StatsWindowPrivate::CsvBytes},
  };
  for (const auto& save : saves) {
    QAction* action = toolBar->addAction(QCoreApplication::translate("StatsWindow", save.text));
    // The lambda runs long after `saves` is gone, so it takes the filter and the member pointer by
    // value; the tab and source name are read when the action is triggered.
    QObject::connect(action, &QAction::triggered, q,
                     [this, filter = QString::fromLatin1(save.filter), bytes = save.bytes] {
                       // Named after the source and the page on view.
                       const QString offered = OfferedFileName(
                           sourceName, tabs->tabText(tabs->currentIndex()), FilterSuffix(filter));
                       SaveWithDialog(q, {Text::tr("保存"), offered, filter},
                                      [this, bytes] { return (this->*bytes)(); });
                     });
  }
}

void StatsWindowPrivate::Redraw() {
  // The limit's range follows the tree, the longest chosen at first.
  updating = true;
  const LimitRange range = LimitRangeOf(figures);
  limitSpin->setEnabled(range.enabled);
  // setRange clamps a value that no longer fits and emits valueChanged: a value of 12 under a new
  // range of 3 to 9 becomes 9. `updating` keeps that, and setValue's own signal, from drawing with
  // half-set controls.
  limitSpin->setRange(range.least, range.longest);
  limitSpin->setValue(range.longest);
  updating = false;
  // DrawLengths and DrawLimits read the limit back from the spin box, so they must come after it
  // is set.
  DrawCounts();
  DrawLengths();
  DrawLimits();
  DrawBlocks();
}

void StatsWindowPrivate::DrawCounts() {
  ChartPage& page = pages[0];
  // Index 0 is the first item the constructor added, by count; any other index means by value.
  const CountChart counts = CountChartOf(
      figures, orderBox->currentIndex() == 0 ? SymbolOrder::kByCount : SymbolOrder::kByValue);
  const std::vector<SymbolFigure>& symbols = counts.symbols;
  ReplaceChart(page, CountsChart(symbols));

  // The cell function takes its own copy of the symbols, since `counts` ends with this method, and
  // of `complete`, so that rows and flag come from the same figures.
  page.table->Reset({Text::tr("記号"), Text::tr("回数"), Text::tr("符号長")},
                    static_cast<int>(symbols.size()),
                    [symbols, complete = figures.complete](int row, int column) {
                      const SymbolFigure& symbol = symbols[static_cast<std::size_t>(row)];
                      if (column == 0) return QString::fromStdString(SymbolTag(symbol.value));
                      if (column == 1) return QString::number(symbol.count);
                      return complete ? QString::number(symbol.length) : QStringLiteral("-");
                    });

  // The order matters: without symbols there is no figure to show, and averageLength may be
  // dereferenced only once the second test has ruled out its being empty.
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
  const LengthChart lengths = LengthChartOf(figures, limitSpin->value());
  ReplaceChart(page, LengthsChart(lengths, limitSpin->value()));
  // Without a distribution the table gets headings but no rows, and the heading of the third
  // column names no L. The field then says which is lacking, a second symbol or a complete tree.
  if (lengths.state != LengthsState::kShown) {
    page.table->Reset(
        {Text::tr("符号長"), Text::tr("木の記号の数"), Text::tr("制限した符号の記号の数")}, 0, {});
    kraftField->setText(
        lengths.state == LengthsState::kTooFewSymbols
            ? Text::tr("記号が2つ未満なので、符号長の分布はありません。")
            : Text::tr("符号長の図は完成した木のものです。木を完成させてください。"));
    return;
  }
  const std::vector<LengthRow>& rows = lengths.rows;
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
  const LimitChart limits = LimitChartOf(figures, limitSpin->value());
  const std::vector<LimitCost>& costs = limits.costs;
  ReplaceChart(page, LimitsChart(limits));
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
  // A ladder wins over a fixed list. Without a ladder there is no choice of block size, so the box
  // is disabled; with neither source the series stays as default-constructed and `message` is
  // still true.
  const bool message = blocks.ladder == nullptr;
  blockSizeBox->setEnabled(!message);
  if (blocks.ladder != nullptr) {
    series = blocks.ladder->Series(blockSizeBox->currentData().toULongLong());
  } else if (blocks.fixed != nullptr) {
    series = *blocks.fixed;
  }
  ReplaceChart(page, BlocksChart(series, message));
  // The lambda copies the whole series, so later rows do not depend on this local or on `blocks`.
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

// The private part creates child widgets of `this`, which works because the QWidget base is
// constructed before `d`.
StatsWindow::StatsWindow(QWidget* parent)
    : QWidget(parent), d(std::make_unique<StatsWindowPrivate>(this)) {
  setWindowTitle(Text::tr("統計"));
  resize(1000, 640);
}

// Defined here, not in the header, because unique_ptr needs the complete StatsWindowPrivate to
// delete it.
StatsWindow::~StatsWindow() = default;

// Copies the figures and shares the block source, which the shared pointers keep alive until the
// next call. A limit the user had chosen goes back to the longest.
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

// `page` is not checked and must be 0 to 3, whereas QTabWidget ignores an index out of range in
// SetPage.
QTableView* StatsWindow::PageTable(int page) const {
  return d->pages[static_cast<std::size_t>(page)].tableView;
}

// False also when the chart could not be drawn; the file is then not touched, as && stops before
// the write.
bool StatsWindow::SaveSvg(const QString& path) const {
  const std::optional<QByteArray> svg = d->SvgBytes();
  return svg && WriteNamedFile(path, *svg);
}

bool StatsWindow::SavePng(const QString& path) const {
  const std::optional<QByteArray> png = d->PngBytes();
  return png && WriteNamedFile(path, *png);
}

bool StatsWindow::SaveCsv(const QString& path) const {
  return WriteNamedFile(path, TableCsv(d->PageOnView()));
}
