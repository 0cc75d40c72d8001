/*
 * Keeps a table and a text field showing the same counts, and hands them to a callback that builds
 * the tree. An edit on either side is turned into text and parsed by ReadCountsText; if it reads,
 * the other side is rewritten, and if not, the problem line says why. `syncing_` stops that
 * rewrite from being taken for a user's edit, and `pasteEditedLast_` records which side Submit has
 * to read. Submit parses again instead of keeping an earlier result.
 */
#include "ui/counts_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "lesson/counts_text.h"
#include "picture/qt_translation.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(CountsDialog)
};

}  // namespace

CountsDialog::CountsDialog(QWidget* parent, Build build)
    : QDialog(parent), build_(std::move(build)) {
  setObjectName(QStringLiteral("countsDialog"));
  setWindowTitle(Text::tr("回数を入力"));
  resize(460, 560);

  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("countsTable"));
  table_->setAccessibleName(Text::tr("回数表"));
  table_->setHorizontalHeaderLabels({Text::tr("記号"), Text::tr("回数")});
  table_->horizontalHeader()->setStretchLastSection(true);
  // Tab leaves the table instead of stepping from cell to cell, so the keyboard can reach the
  // buttons.
  table_->setTabKeyNavigation(false);
  auto* tableLabel = new QLabel(Text::tr("記号と回数を 1 行に 1 組ずつ書いてください:"), this);
  tableLabel->setBuddy(table_);

  auto* addRow = new QPushButton(Text::tr("行を追加"), this);
  addRow->setObjectName(QStringLiteral("addRow"));
  auto* removeRow = new QPushButton(Text::tr("行を削除"), this);
  removeRow->setObjectName(QStringLiteral("removeRow"));
  auto* rowButtons = new QHBoxLayout;
  rowButtons->addWidget(addRow);
  rowButtons->addWidget(removeRow);
  rowButtons->addStretch(1);

  paste_ = new QPlainTextEdit(this);
  paste_->setObjectName(QStringLiteral("countsText"));
  paste_->setAccessibleName(Text::tr("回数のテキスト"));
  paste_->setTabChangesFocus(true);
  paste_->setMaximumHeight(120);
  auto* pasteLabel = new QLabel(
      Text::tr("または貼り付け (a:45 b:13、1 行に「記号 回数」、CSV、TSV。記号は 1 文字、U+XXXX、"
               "0xNN):"),
      this);
  pasteLabel->setWordWrap(true);
  pasteLabel->setBuddy(paste_);

  problem_ = new QLineEdit(this);
  problem_->setObjectName(QStringLiteral("problem"));
  problem_->setAccessibleName(Text::tr("入力の誤り"));
  problem_->setReadOnly(true);
  // Tab still reaches this read-only line, so its message can be read from the keyboard; a click
  // does not focus it.
  problem_->setFocusPolicy(Qt::TabFocus);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* create = buttons->addButton(Text::tr("作成"), QDialogButtonBox::ActionRole);
  create->setObjectName(QStringLiteral("create"));
  create->setDefault(true);
  apply_ = buttons->addButton(Text::tr("適用"), QDialogButtonBox::ActionRole);
  apply_->setObjectName(QStringLiteral("apply"));
  apply_->setToolTip(Text::tr("木を作り直し、今のステップに戻ります"));
  // Stays off until a first Submit has built something, as before that there is no step to return
  // to.
  apply_->setEnabled(false);
  QPushButton* cancel = buttons->addButton(Text::tr("キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));

  connect(addRow, &QPushButton::clicked, this, [this] {
    // The new row goes below the current one, or to the end when none is current: with row 1
    // current it becomes row 2. It has no items yet, so itemChanged does not fire and the text
    // field is left alone.
    const int row = table_->currentRow() < 0 ? table_->rowCount() : table_->currentRow() + 1;
    table_->insertRow(row);
    table_->setCurrentCell(row, 0);
  });
  connect(removeRow, &QPushButton::clicked, this, [this] {
    // Without a current row the last one goes; in an empty table that gives -1, and nothing
    // happens.
    const int row = table_->currentRow() < 0 ? table_->rowCount() - 1 : table_->currentRow();
    if (row < 0) return;
    table_->removeRow(row);
    // Removing a row does not emit itemChanged, so the text field is brought up to date by hand.
    TableEdited();
  });
  // This fires for items set by code as well as for typing, which is why TableEdited looks at
  // `syncing_` first.
  connect(table_, &QTableWidget::itemChanged, this, [this] { TableEdited(); });
  connect(paste_, &QPlainTextEdit::textChanged, this, [this] { PasteEdited(); });
  connect(create, &QPushButton::clicked, this, [this] { Submit(false); });
  connect(apply_, &QPushButton::clicked, this, [this] { Submit(true); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tableLabel);
  layout->addWidget(table_, 1);
  layout->addLayout(rowButtons);
  layout->addWidget(pasteLabel);
  layout->addWidget(paste_);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
}

QString CountsDialog::TableText() const {
  QStringList lines;
  for (int row = 0; row < table_->rowCount(); ++row) {
    // A cell that was never filled has no item, and the null pointer is read as empty text.
    const QTableWidgetItem* symbol = table_->item(row, 0);
    const QTableWidgetItem* count = table_->item(row, 1);
    const QString symbolText = symbol == nullptr ? QString() : symbol->text();
    const QString countText = count == nullptr ? QString() : count->text();
    // Only the count is trimmed: a space typed as the symbol is kept, since it may be the symbol
    // meant. A row of a and 45 becomes a, a tab and 45.
    lines << (symbolText.isEmpty() && countText.trimmed().isEmpty()
                  ? QString()
                  : symbolText + QLatin1Char('\t') + countText);
  }
  return lines.join(QLatin1Char('\n'));
}

// Resizing drops surplus rows, and setItem replaces and deletes the old cells. Each setItem emits
// itemChanged, so the caller sets `syncing_` around the call.
void CountsDialog::FillTable(const std::vector<LessonCount>& counts, SymbolUnit unit) {
  table_->setRowCount(static_cast<int>(counts.size()));
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const int row = static_cast<int>(i);
    table_->setItem(
        row, 0,
        new QTableWidgetItem(QString::fromStdString(WriteCountsSymbol(counts[i].symbol, unit))));
    table_->setItem(row, 1, new QTableWidgetItem(QString::number(counts[i].count)));
  }
}

void CountsDialog::SetProblem(const QString& problem) {
  problem_->setText(problem);
  // Shows a long sentence from its beginning, where setText would leave the cursor at the end.
  problem_->setCursorPosition(0);
}

void CountsDialog::TableEdited() {
  if (syncing_) return;
  // Set before parsing, so that a table that does not read is still what Submit takes and
  // complains about, not the older text opposite.
  pasteEditedLast_ = false;
  const CountsTextResult result = ReadCountsText(TableText().toStdString());
  if (!result.ok()) {
    SetProblem(QString::fromStdString(CountsTextSentence(result.error, QtTranslation)));
    return;
  }
  SetProblem({});
  // setPlainText emits textChanged at once. Without the flag PasteEdited would run, mark the text
  // as edited last and refill the table under the user's cursor.
  syncing_ = true;
  paste_->setPlainText(QString::fromStdString(WriteCountsText(result.counts, result.unit)));
  syncing_ = false;
}

void CountsDialog::PasteEdited() {
  if (syncing_) return;
  pasteEditedLast_ = true;
  const CountsTextResult result = ReadCountsText(paste_->toPlainText().toStdString());
  if (!result.ok()) {
    SetProblem(QString::fromStdString(CountsTextSentence(result.error, QtTranslation)));
    return;
  }
  SetProblem({});
  // Without the flag the first cell filled would run TableEdited on a half-filled table and
  // overwrite the text being typed.
  syncing_ = true;
  FillTable(result.counts, result.unit);
  syncing_ = false;
}

// `keepStep` is passed through untouched; the two buttons differ only in its value.
void CountsDialog::Submit(bool keepStep) {
  const QString text = pasteEditedLast_ ? paste_->toPlainText() : TableText();
  const CountsTextResult result = ReadCountsText(text.toStdString());
  if (!result.ok()) {
    SetProblem(QString::fromStdString(CountsTextSentence(result.error, QtTranslation)));
    return;
  }
  SetProblem({});
  build_(result.counts, result.unit, keepStep);
  // Reached only after counts that read were handed to the callback; later failures do not switch
  // the button off again.
  apply_->setEnabled(true);
}
