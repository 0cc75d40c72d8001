#include "picture/compare_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "model/byte_values.h"
#include "model/canonical_tree.h"
#include "model/code_figures.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/history.h"
#include "model/length_limit.h"
#include "model/listing.h"
#include "model/tie_rules.h"
#include "model/unit_comparison.h"
#include "picture/compare_pane.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(CompareWindow)
};

// Why the text has no census in the other unit, as the choice's tool tip
// and the totals line say it.
QString NoOtherUnitText(NoOtherUnit why) {
  switch (why) {
    case NoOtherUnit::kOpenedAsBytes:
      return Text::tr(
          "バイトとして開いたファイルの文字は数えていません。比べるには、"
          "文字として開く… で開き直してください。");
    case NoOtherUnit::kNotUtf8:
      return Text::tr("このファイルは UTF-8 のテキストではないので、文字として数えられません。");
    case NoOtherUnit::kNotCounted:
      break;
  }
  return Text::tr("同じテキストを別の単位で数えたものがありません。");
}

}  // namespace

class CompareWindowPrivate {
 public:
  explicit CompareWindowPrivate(CompareWindow* window);
  // Owns no widget (the window does), but is one window's: never copied.
  CompareWindowPrivate(const CompareWindowPrivate&) = delete;
  CompareWindowPrivate& operator=(const CompareWindowPrivate&) = delete;
  // Takes a new census (the other unit's already taken) and rebuilds.
  void TakeCensus(const Forest& forest);
  void Rebuild();
  // The choice kOtherUnit, enabled when there is a census to compare with.
  void UpdateOtherUnitChoice();
  // Rebuild's table and totals when the right tree counts the other unit.
  void ShowUnitTable(const CodeFigures& leftFigures, const CodeFigures& rightFigures);
  // The table emptied, its columns named.
  void ClearTable();
  void SetCell(int row, int column, const QString& text);

  CompareWindow* q;
  QComboBox* wayBox;
  QSpinBox* limitSpin;
  ComparePane* left;
  ComparePane* right;
  QTableWidget* table;
  QLineEdit* totals;
  QLineEdit* leftCaption;
  QLineEdit* rightCaption;
  Forest census;
  Forest sorted;
  Forest second;
  // The same text counted in the other unit, when hasOtherUnit; else why not.
  Forest otherUnit;
  bool hasOtherUnit = false;
  NoOtherUnit noOtherUnit = NoOtherUnit::kNotCounted;
  bool updating = false;
};

CompareWindowPrivate::CompareWindowPrivate(CompareWindow* window)
    : q(window),
      wayBox(new QComboBox(window)),
      limitSpin(new QSpinBox(window)),
      left(new ComparePane(Text::tr("左: ソートによる木"), window)),
      right(new ComparePane(Text::tr("右の木"), window)),
      table(new QTableWidget(window)),
      totals(new QLineEdit(window)),
      leftCaption(new QLineEdit(window)),
      rightCaption(new QLineEdit(window)) {
  for (QLineEdit* caption : {leftCaption, rightCaption}) {
    caption->setReadOnly(true);
    caption->setFrame(false);
  }
  leftCaption->setAccessibleName(Text::tr("左の木"));
  rightCaption->setAccessibleName(Text::tr("右の木"));
  leftCaption->setText(Text::tr("左: ソートによる木 (sort、このツールの木)"));
  wayBox->setObjectName(QStringLiteral("wayBox"));
  wayBox->setAccessibleName(Text::tr("右の木の作り方"));
  wayBox->addItem(Text::tr("同じ回数は葉を先に (leaves-first)"));
  wayBox->addItem(Text::tr("同じ回数は親を先に (parents-first)"));
  wayBox->addItem(Text::tr("最大符号長 L の標準符号"));
  wayBox->addItem(Text::tr("同じテキストを別の単位で (バイト / 文字)"));
  limitSpin->setObjectName(QStringLiteral("limitSpin"));
  limitSpin->setAccessibleName(Text::tr("最大符号長 L"));
  limitSpin->setPrefix(QStringLiteral("L = "));
  totals->setObjectName(QStringLiteral("totalsField"));
  totals->setAccessibleName(Text::tr("合計"));
  totals->setReadOnly(true);
  table->setObjectName(QStringLiteral("compareTable"));
  table->setAccessibleName(Text::tr("記号ごとの符号長"));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);

  auto* choice = new QHBoxLayout;
  choice->addWidget(wayBox);
  choice->addWidget(limitSpin);
  choice->addWidget(totals, 1);
  auto* pictures = new QSplitter(Qt::Horizontal, window);
  for (const auto& [caption, pane] : {std::pair<QLineEdit*, ComparePane*>{leftCaption, left},
                                      std::pair<QLineEdit*, ComparePane*>{rightCaption, right}}) {
    auto* column = new QWidget(window);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(caption);
    columnLayout->addWidget(pane, 1);
    pictures->addWidget(column);
  }
  auto* body = new QSplitter(Qt::Vertical, window);
  body->addWidget(pictures);
  body->addWidget(table);
  body->setStretchFactor(0, 3);
  body->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(choice);
  layout->addWidget(body, 1);

  // Each pane steps through its own merges, rebuilt from the census as the
  // main window's history does; the canonical tree of a limit is made by no
  // merges, so it has no steps to go to.
  left->onGoToStep = [this](ForestStep step) -> std::optional<ForestSnapshot> {
    CopyCensus(census, sorted);
    if (step.merges > MergesToComplete(sorted)) return std::nullopt;
    GoToStep(sorted, step);
    return TakeSnapshot(sorted);
  };
  right->onGoToStep = [this](ForestStep step) -> std::optional<ForestSnapshot> {
    const auto way = static_cast<CompareWay>(wayBox->currentIndex());
    if (way == CompareWay::kLengthLimit) return std::nullopt;
    if (way == CompareWay::kOtherUnit) {
      // The tool's own tree of the other census: its steps are the sort's.
      if (!hasOtherUnit) return std::nullopt;
      CopyCensus(otherUnit, second);
      if (step.merges > MergesToComplete(second)) return std::nullopt;
      GoToStep(second, step);
      return TakeSnapshot(second);
    }
    CopyCensus(census, second);
    if (step.merges > MergesToComplete(second)) return std::nullopt;
    BuildTwoQueueForest(
        second, way == CompareWay::kParentsFirst ? TieRule::kParentsFirst : TieRule::kLeavesFirst,
        step.merges);
    if (step.done) CompleteIfSingleRoot(second);
    return TakeSnapshot(second);
  };

  QObject::connect(wayBox, qOverload<int>(&QComboBox::currentIndexChanged), window, [this] {
    if (!updating) Rebuild();
  });
  QObject::connect(limitSpin, qOverload<int>(&QSpinBox::valueChanged), window, [this] {
    if (!updating) Rebuild();
  });
}

void CompareWindowPrivate::Rebuild() {
  const auto way = static_cast<CompareWay>(wayBox->currentIndex());
  CopyCensus(census, sorted);
  CompleteTree(sorted, TieRule::kSort);
  const CodeFigures leftFigures = FiguresOf(sorted);
  const std::size_t n = leftFigures.symbols.size();
  int longest = 0;
  for (const SymbolFigure& symbol : leftFigures.symbols) longest = std::max(longest, symbol.length);
  const int least = std::max(1, LeastFeasibleLength(n));

  updating = true;
  limitSpin->setEnabled(way == CompareWay::kLengthLimit && n >= 2);
  limitSpin->setRange(n >= 2 ? least : 0, n >= 2 ? std::max(least, longest) : 0);
  updating = false;

  if (way == CompareWay::kOtherUnit) {
    // An empty forest when the other census is missing: the right pane
    // stays empty and the totals line says why.
    if (hasOtherUnit) {
      CopyCensus(otherUnit, second);
      CompleteTree(second, TieRule::kSort);
    } else {
      ResetModel(second);
    }
    const bool characters = second.Symbols == SymbolUnit::kCharacters;
    rightCaption->setText(!hasOtherUnit ? Text::tr("右: 別の単位で数えた木はありません")
                          : characters
                              ? Text::tr("右: 同じテキストを文字で数えた、ソートによる木")
                              : Text::tr("右: 同じテキストをバイトで数えた、ソートによる木"));
    left->ShowForest(TakeSnapshot(sorted));
    right->ShowForest(TakeSnapshot(second));
    ShowUnitTable(leftFigures, FiguresOf(second));
    return;
  }
  CopyCensus(census, second);
  if (way == CompareWay::kLengthLimit && n >= 2) {
    std::vector<Count> counts;
    for (const SymbolFigure& symbol : leftFigures.symbols) counts.push_back(symbol.count);
    BuildCanonicalTree(second, LimitedCodeLengths(counts, limitSpin->value()));
  } else {
    CompleteTree(second,
                 way == CompareWay::kParentsFirst ? TieRule::kParentsFirst : TieRule::kLeavesFirst);
  }
  const CodeFigures rightFigures = FiguresOf(second);
  rightCaption->setText(
      way == CompareWay::kLengthLimit
          ? Text::tr("右: L = %1 に制限した最適な符号の標準符号の木").arg(limitSpin->value())
      : way == CompareWay::kParentsFirst
          ? Text::tr("右: 2 つの待ち行列、同じ回数は親を先に (parents-first)")
          : Text::tr("右: 2 つの待ち行列、同じ回数は葉を先に (leaves-first)"));
  left->ShowForest(TakeSnapshot(sorted));
  right->ShowForest(TakeSnapshot(second));

  ClearTable();
  table->setRowCount(static_cast<int>(n));
  WideCount leftBits = 0;
  WideCount rightBits = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const SymbolFigure& a = leftFigures.symbols[i];
    const SymbolFigure& b = rightFigures.symbols[i];
    const int row = static_cast<int>(i);
    SetCell(row, 0, QString::fromStdString(SymbolTag(a.value)));
    SetCell(row, 1, QString::number(a.count));
    SetCell(row, 2, QString::number(a.length));
    SetCell(row, 3, QString::number(b.length));
    SetCell(row, 4, QString::number(b.length - a.length));
    leftBits += static_cast<WideCount>(a.count) * static_cast<unsigned>(a.length);
    rightBits += static_cast<WideCount>(b.count) * static_cast<unsigned>(b.length);
  }
  const QString leftText = QString::fromStdString(DecimalText(leftBits));
  const QString rightText = QString::fromStdString(DecimalText(rightBits));
  if (n == 0) {
    totals->setText(Text::tr("記号がありません。"));
  } else if (way != CompareWay::kLengthLimit) {
    totals->setText(Text::tr("合計: 左 %1 ビット、右 %2 ビット。木は違っても、コストは同じです。")
                        .arg(leftText, rightText));
  } else {
    const WideCount extra = rightBits - leftBits;
    const double percent = leftBits == 0
                               ? 0.0
                               : static_cast<double>(static_cast<long double>(extra) * 100 /
                                                     static_cast<long double>(leftBits));
    totals->setText(Text::tr("合計: 左 %1 ビット、右 (L = %2) %3 ビット。余分 %4 ビット (%5 %)")
                        .arg(leftText)
                        .arg(limitSpin->value())
                        .arg(rightText, QString::fromStdString(DecimalText(extra)),
                             QString::number(percent, 'f', 4)));
  }
}

void CompareWindowPrivate::TakeCensus(const Forest& forest) {
  CopyCensus(forest, census);
  // A new census starts from the longest limit, where the limit costs nothing.
  updating = true;
  limitSpin->setMaximum(kMaxCodeLength);
  limitSpin->setValue(kMaxCodeLength);
  updating = false;
  Rebuild();
}

void CompareWindowPrivate::ClearTable() {
  table->clear();
  table->setColumnCount(5);
  table->setHorizontalHeaderLabels({Text::tr("記号"), Text::tr("回数"), Text::tr("左の符号長"),
                                    Text::tr("右の符号長"), Text::tr("差 (右 − 左)")});
}

void CompareWindowPrivate::SetCell(int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table->setItem(row, column, item);
}

void CompareWindowPrivate::ShowUnitTable(const CodeFigures& leftFigures,
                                         const CodeFigures& rightFigures) {
  ClearTable();
  const std::vector<UnitRow> rows =
      hasOtherUnit ? JoinUnits(leftFigures, rightFigures) : std::vector<UnitRow>{};
  table->setRowCount(static_cast<int>(rows.size()));
  WideCount leftBits = 0;
  WideCount rightBits = 0;
  // A symbol of one side only has no length on the other, and no difference.
  const QString none = QStringLiteral("—");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const UnitRow& symbol = rows[i];
    const int row = static_cast<int>(i);
    SetCell(row, 0, QString::fromStdString(UnitRowName(symbol)));
    SetCell(row, 1, QString::number(symbol.count));
    SetCell(row, 2, symbol.leftLength ? QString::number(*symbol.leftLength) : none);
    SetCell(row, 3, symbol.rightLength ? QString::number(*symbol.rightLength) : none);
    SetCell(row, 4,
            symbol.leftLength && symbol.rightLength
                ? QString::number(*symbol.rightLength - *symbol.leftLength)
                : QString());
    if (symbol.leftLength) {
      leftBits += static_cast<WideCount>(symbol.count) * static_cast<unsigned>(*symbol.leftLength);
    }
    if (symbol.rightLength) {
      rightBits +=
          static_cast<WideCount>(symbol.count) * static_cast<unsigned>(*symbol.rightLength);
    }
  }
  // The symbols' names ("[E3] U+30CF 'ハ'") are wider than the numbers:
  // the column is as wide as the widest, so that none is cut short.
  table->resizeColumnToContents(0);
  if (!hasOtherUnit) {
    totals->setText(NoOtherUnitText(noOtherUnit));
    return;
  }
  if (rows.empty()) {
    totals->setText(Text::tr("記号がありません。"));
    return;
  }
  const bool leftBytes = leftFigures.unit == SymbolUnit::kBytes;
  const WideCount bytesBits = leftBytes ? leftBits : rightBits;
  const WideCount charactersBits = leftBytes ? rightBits : leftBits;
  const QString verdict =
      bytesBits == charactersBits ? Text::tr("どちらで数えても同じビット数です。")
      : charactersBits < bytesBits
          ? Text::tr("文字で数えるほうが %1 ビット少なくなります。")
                .arg(QString::fromStdString(DecimalText(bytesBits - charactersBits)))
          : Text::tr("バイトで数えるほうが %1 ビット少なくなります。")
                .arg(QString::fromStdString(DecimalText(charactersBits - bytesBits)));
  const QString leftText = QString::fromStdString(DecimalText(leftBits));
  const QString rightText = QString::fromStdString(DecimalText(rightBits));
  totals->setText((leftBytes ? Text::tr("合計: 左 (バイト) %1 ビット、右 (文字) %2 ビット。%3")
                             : Text::tr("合計: 左 (文字) %1 ビット、右 (バイト) %2 ビット。%3"))
                      .arg(leftText, rightText, verdict));
}

void CompareWindowPrivate::UpdateOtherUnitChoice() {
  auto* model = qobject_cast<QStandardItemModel*>(wayBox->model());
  QStandardItem* item = model->item(static_cast<int>(CompareWay::kOtherUnit));
  item->setEnabled(hasOtherUnit);
  item->setToolTip(hasOtherUnit ? QString() : NoOtherUnitText(noOtherUnit));
}

CompareWindow::CompareWindow(QWidget* parent)
    : QWidget(parent), d(std::make_unique<CompareWindowPrivate>(this)) {
  setWindowTitle(Text::tr("比較"));
  resize(1300, 820);
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::ShowCensus(const Forest& forest, NoOtherUnit why) {
  ResetModel(d->otherUnit);
  d->hasOtherUnit = false;
  d->noOtherUnit = why;
  d->UpdateOtherUnitChoice();
  d->TakeCensus(forest);
}

void CompareWindow::ShowCensus(const Forest& forest, const Forest& otherUnit) {
  CopyCensus(otherUnit, d->otherUnit);
  d->hasOtherUnit = true;
  d->UpdateOtherUnitChoice();
  d->TakeCensus(forest);
}

void CompareWindow::SetSourceName(const QString& name) {
  setWindowTitle(name.isEmpty() ? Text::tr("比較") : Text::tr("比較 — %1").arg(name));
  d->left->SetSourceName(name);
  d->right->SetSourceName(name);
}

void CompareWindow::SetSecondWay(CompareWay way, int maxLength) {
  d->updating = true;
  d->wayBox->setCurrentIndex(static_cast<int>(way));
  d->limitSpin->setMaximum(kMaxCodeLength);
  if (maxLength > 0) d->limitSpin->setValue(maxLength);
  d->updating = false;
  d->Rebuild();
}

QTableWidget* CompareWindow::Table() const { return d->table; }
QString CompareWindow::TotalsText() const { return d->totals->text(); }
ComparePane* CompareWindow::Left() const { return d->left; }
ComparePane* CompareWindow::Right() const { return d->right; }
