#include "picture/coding_window.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "layout/palette.h"
#include "lesson/coding_wording.h"
#include "lesson/message_coding.h"
#include "model/forest_snapshot.h"
#include "picture/qt_translation.h"
#include "picture/step_player.h"
#include "picture/window_placement.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(CodingWindow)
};

const char* const kTitle = QT_TRANSLATE_NOOP("CodingWindow", "符号化と復号");

// Consecutive symbols are told apart by these backgrounds, in turn.
const QColor kSymbolColours[] = {QColor(QLatin1String(kLeafFill)), QColor(0xff, 0xef, 0xc8)};
// The bit the decoding walk read last, and the bits of the selected
// symbol, in the bit string.
const QColor kCurrentBitColour{QLatin1String(kNewestFill)};
const QColor kSelectedBitsColour(0xb8, 0xe6, 0xc4);

QLineEdit* ReadOnlyLine(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setAccessibleName(accessibleName);
  line->setReadOnly(true);
  return line;
}

QPlainTextEdit* ReadOnlyText(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* text = new QPlainTextEdit(parent);
  text->setObjectName(QString::fromLatin1(name));
  text->setAccessibleName(accessibleName);
  text->setReadOnly(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return text;
}

QLabel* LabelFor(QWidget* buddy, const QString& text) {
  auto* label = new QLabel(text, buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

}  // namespace

class CodingWindowPrivate {
 public:
  explicit CodingWindowPrivate(CodingWindow* window);
  CodingWindowPrivate(const CodingWindowPrivate&) = delete;
  CodingWindowPrivate& operator=(const CodingWindowPrivate&) = delete;

  void Fill();
  void Empty(const std::string& reason);
  void SymbolSelectionChanged();
  void ShowWalk();
  void UpdateWalkButtons();
  // Marks the selected symbol's bits and the bit the walk read last.
  void MarkBits();
  // Shows both rows of the table whole, with its scroll bar.
  void FitTableHeight();
  // One played step: true while there is another.
  bool PlayStep();
  int SlotOf(int index) const {
    return index < 0 ? -1 : snapshot.nodes[static_cast<std::size_t>(index)].slot;
  }

  CodingWindow* const q;
  QLineEdit* status;
  QTableWidget* symbols;
  QPlainTextEdit* bits;
  QLineEdit* size;
  QPushButton* walkStart;
  QPushButton* walkBack;
  QPushButton* walkForward;
  QPushButton* walkPlay;
  StepPlayer* player;
  QLineEdit* position;
  QPlainTextEdit* decoded;

  std::string message;
  std::uint64_t sourceBytes = 0;
  bool hasMessage = false;
  ForestSnapshot snapshot;
  MessageCode code;
  DecodingWalk walk;
  std::size_t walkPosition = 0;
  int selectedColumn = -1;
  // Set while the program fills the table, whose selection changes are not
  // the user's.
  bool filling = false;
};

CodingWindowPrivate::CodingWindowPrivate(CodingWindow* window)
    : q(window),
      status(ReadOnlyLine(window, "codingStatus", Text::tr("状態"))),
      symbols(new QTableWidget(window)),
      bits(ReadOnlyText(window, "bits", Text::tr("ビット列"))),
      size(ReadOnlyLine(window, "size", Text::tr("大きさ"))),
      walkStart(new QPushButton(Text::tr("最初へ"), window)),
      walkBack(new QPushButton(Text::tr("1ビット戻る"), window)),
      walkForward(new QPushButton(Text::tr("1ビット進む"), window)),
      walkPlay(new QPushButton(Text::tr("再生"), window)),
      player(new StepPlayer(window, QStringLiteral("speed"))),
      position(ReadOnlyLine(window, "walkPosition", Text::tr("位置"))),
      decoded(ReadOnlyText(window, "decoded", Text::tr("復号結果"))) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  symbols->setObjectName(QStringLiteral("symbols"));
  symbols->setAccessibleName(Text::tr("記号と符号"));
  symbols->setRowCount(2);
  symbols->setVerticalHeaderLabels({Text::tr("記号"), Text::tr("符号")});
  symbols->setEditTriggers(QAbstractItemView::NoEditTriggers);
  symbols->setSelectionBehavior(QAbstractItemView::SelectColumns);
  symbols->setSelectionMode(QAbstractItemView::SingleSelection);
  symbols->setFont(fixed);
  symbols->horizontalHeader()->setDefaultSectionSize(24);
  symbols->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  symbols->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  symbols->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  bits->setFont(fixed);
  bits->setWordWrapMode(QTextOption::WrapAnywhere);
  decoded->setWordWrapMode(QTextOption::WrapAnywhere);
  decoded->setMinimumHeight(decoded->fontMetrics().height() * 3);

  walkStart->setObjectName(QStringLiteral("walkStart"));
  walkBack->setObjectName(QStringLiteral("walkBack"));
  walkForward->setObjectName(QStringLiteral("walkForward"));
  walkPlay->setObjectName(QStringLiteral("walkPlay"));

  auto* walkBox = new QGroupBox(Text::tr("復号をステップ実行"), window);
  auto* buttons = new QHBoxLayout;
  for (QWidget* control : {static_cast<QWidget*>(walkStart), static_cast<QWidget*>(walkBack),
                           static_cast<QWidget*>(walkForward), static_cast<QWidget*>(walkPlay)}) {
    control->setParent(walkBox);
    buttons->addWidget(control);
  }
  QWidget* speed = player->SpeedControl();
  speed->setParent(walkBox);
  position->setParent(walkBox);
  decoded->setParent(walkBox);
  buttons->addSpacing(12);
  buttons->addWidget(LabelFor(speed, Text::tr("速さ")));
  buttons->addWidget(speed);
  buttons->addSpacing(12);
  buttons->addWidget(LabelFor(position, Text::tr("位置")));
  buttons->addWidget(position, 1);
  auto* walkLayout = new QVBoxLayout(walkBox);
  walkLayout->addLayout(buttons);
  walkLayout->addWidget(LabelFor(decoded, Text::tr("復号結果")));
  walkLayout->addWidget(decoded, 1);

  auto* layout = new QVBoxLayout(window);
  layout->addWidget(status);
  layout->addWidget(LabelFor(symbols, Text::tr("記号と符号")));
  layout->addWidget(symbols);
  layout->addWidget(LabelFor(bits, Text::tr("ビット列")));
  layout->addWidget(bits, 1);
  bits->setMinimumHeight(bits->fontMetrics().height() * 4);
  layout->addWidget(LabelFor(size, Text::tr("大きさ")));
  layout->addWidget(size);
  layout->addWidget(walkBox, 1);

  QObject::connect(symbols, &QTableWidget::itemSelectionChanged, q,
                   [this] { SymbolSelectionChanged(); });
  QObject::connect(walkStart, &QPushButton::clicked, q, [this] {
    player->Stop();
    q->WalkTo(0);
  });
  QObject::connect(walkBack, &QPushButton::clicked, q, [this] {
    player->Stop();
    if (walkPosition > 0) q->WalkTo(walkPosition - 1);
  });
  QObject::connect(walkForward, &QPushButton::clicked, q, [this] {
    player->Stop();
    if (walkPosition < walk.nodes.size()) q->WalkTo(walkPosition + 1);
  });
  QObject::connect(walkPlay, &QPushButton::clicked, q, [this] {
    if (player->Playing()) {
      player->Stop();
    } else if (!walk.nodes.empty()) {
      // Played again from the start once it has reached the end.
      if (walkPosition >= walk.nodes.size()) q->WalkTo(0);
      player->Play();
    }
  });
  player->onStep = [this] { return PlayStep(); };
  player->onPlayingChanged = [this](bool playing) {
    walkPlay->setText(playing ? Text::tr("一時停止") : Text::tr("再生"));
  };
}

bool CodingWindowPrivate::PlayStep() {
  if (walkPosition < walk.nodes.size()) q->WalkTo(walkPosition + 1);
  return walkPosition < walk.nodes.size();
}

void CodingWindowPrivate::Empty(const std::string& reason) {
  player->Stop();
  snapshot = {};
  code = {};
  walk = {};
  walkPosition = 0;
  status->setText(QString::fromStdString(reason));
  filling = true;
  symbols->setColumnCount(0);
  filling = false;
  bits->clear();
  size->clear();
  position->clear();
  decoded->clear();
  UpdateWalkButtons();
}

void CodingWindowPrivate::Fill() {
  // A walk that was playing belongs to the forest that went.
  player->Stop();
  const std::string coded = CodedPart(message, snapshot.unit);
  code = EncodeMessage(snapshot, coded);
  walk = WalkDecoding(snapshot, code.bits, code.symbols.size());
  walkPosition = 0;

  status->setText(QString::fromStdString(CodingStatus(coded.size(), sourceBytes, QtTranslation)));

  filling = true;
  symbols->clearSelection();
  symbols->setColumnCount(static_cast<int>(code.symbols.size()));
  const QFontMetrics metrics(symbols->font());
  const auto drawable = [&metrics](int value) {
    return metrics.inFontUcs4(static_cast<uint>(value));
  };
  const std::vector<std::string> tips =
      SymbolTips(code, coded, snapshot.unit, drawable, QtTranslation);
  for (std::size_t i = 0; i < code.symbols.size(); ++i) {
    const int value = code.symbols[i];
    const int column = static_cast<int>(i);
    auto* symbol = new QTableWidgetItem(
        QString::fromStdString(SymbolText(value, snapshot.unit, drawable(value))));
    auto* bitsItem = new QTableWidgetItem(QString::fromStdString(code.codes[i]));
    const QColor& background = kSymbolColours[i % 2];
    const QString tip = QString::fromStdString(tips[i]);
    for (QTableWidgetItem* item : {symbol, bitsItem}) {
      item->setBackground(background);
      item->setForeground(QColor(QLatin1String(kTextColour)));
      item->setTextAlignment(Qt::AlignCenter);
      item->setToolTip(tip);
    }
    symbols->setItem(0, column, symbol);
    symbols->setItem(1, column, bitsItem);
    const int width = std::max(metrics.horizontalAdvance(symbol->text()),
                               metrics.horizontalAdvance(bitsItem->text()));
    symbols->setColumnWidth(column, width + 12);
  }
  filling = false;

  bits->setPlainText(QString::fromStdString(code.bits));
  FitTableHeight();
  size->setText(QString::fromStdString(CodedSizeText(code, coded.size(), QtTranslation)));
  position->clear();
  decoded->clear();
  UpdateWalkButtons();
}

void CodingWindowPrivate::SymbolSelectionChanged() {
  if (filling) return;
  const QList<QTableWidgetItem*> selected = symbols->selectedItems();
  const int column = selected.isEmpty() ? -1 : selected.first()->column();
  if (column == selectedColumn) return;
  selectedColumn = column;
  MarkBits();
  const int leaf = column < 0 ? -1 : code.leaves[static_cast<std::size_t>(column)];
  if (q->onSymbolSelected) q->onSymbolSelected(SlotOf(leaf));
}

void CodingWindowPrivate::ShowWalk() {
  position->setText(
      QString::fromStdString(WalkPositionText(snapshot, walk, walkPosition, QtTranslation)));
  const std::size_t done = walkPosition == 0 ? 0 : walk.decodedAfter[walkPosition - 1];
  decoded->setPlainText(QString::fromUtf8(walk.decoded.data(), static_cast<qsizetype>(done)));
  decoded->moveCursor(QTextCursor::End);

  MarkBits();
  if (walkPosition > 0 && !WalksSymbols(snapshot)) {
    QTextCursor visible(bits->document());
    visible.setPosition(static_cast<int>(walkPosition - 1));
    bits->setTextCursor(visible);
    bits->ensureCursorVisible();
  }
  UpdateWalkButtons();

  const int at = walkPosition == 0 ? snapshot.roots.front() : walk.nodes[walkPosition - 1];
  if (q->onWalkNode) q->onWalkNode(SlotOf(at));
}

void CodingWindowPrivate::MarkBits() {
  QList<QTextEdit::ExtraSelection> marks;
  auto mark = [&](std::size_t from, std::size_t to, const QColor& colour) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(bits->document());
    selection.cursor.setPosition(static_cast<int>(from));
    selection.cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    selection.format.setBackground(colour);
    marks.append(selection);
  };
  if (selectedColumn >= 0) {
    std::size_t from = 0;
    for (int i = 0; i < selectedColumn; ++i) from += code.codes[static_cast<std::size_t>(i)].size();
    const std::size_t length = code.codes[static_cast<std::size_t>(selectedColumn)].size();
    if (length > 0) mark(from, from + length, kSelectedBitsColour);
  }
  if (walkPosition > 0 && walkPosition <= code.bits.size()) {
    mark(walkPosition - 1, walkPosition, kCurrentBitColour);
  }
  bits->setExtraSelections(marks);
}

void CodingWindowPrivate::FitTableHeight() {
  symbols->setFixedHeight(symbols->horizontalHeader()->sizeHint().height() + symbols->rowHeight(0) +
                          symbols->rowHeight(1) +
                          symbols->horizontalScrollBar()->sizeHint().height() +
                          2 * symbols->frameWidth());
}

void CodingWindowPrivate::UpdateWalkButtons() {
  const std::size_t steps = walk.nodes.size();
  walkStart->setEnabled(walkPosition > 0);
  walkBack->setEnabled(walkPosition > 0);
  walkForward->setEnabled(walkPosition < steps);
  walkPlay->setEnabled(steps > 0);
}

CodingWindow::CodingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), d_(new CodingWindowPrivate(this)) {
  setWindowTitle(Text::tr(kTitle));
  resize(820, 560);
  KeepInsideAvailableScreen(this);
  d_->Empty(NothingCodedText({}, false, QtTranslation));
  d_->FitTableHeight();
}

CodingWindow::~CodingWindow() {
  // Closing the window as it goes stops the player, which must not call
  // back into the insides by then.
  d_->player->onStep = nullptr;
  d_->player->onPlayingChanged = nullptr;
  delete d_;
}

void CodingWindow::SetSourceName(const QString& name) {
  const QString title = Text::tr(kTitle);
  setWindowTitle(name.isEmpty() ? title : title + QStringLiteral(" — ") + name);
}

void CodingWindow::SetMessage(const std::string& bytes, std::uint64_t sourceBytes) {
  d_->message = bytes;
  d_->sourceBytes = std::max<std::uint64_t>(sourceBytes, bytes.size());
  d_->hasMessage = true;
}

void CodingWindow::ClearMessage() {
  d_->message.clear();
  d_->sourceBytes = 0;
  d_->hasMessage = false;
}

void CodingWindow::ShowForest(const ForestSnapshot& snapshot) {
  d_->selectedColumn = -1;
  if (const std::string reason = NothingCodedText(snapshot, d_->hasMessage, QtTranslation);
      !reason.empty()) {
    d_->Empty(reason);
  } else {
    d_->snapshot = snapshot;
    d_->Fill();
  }
  if (onSymbolSelected) onSymbolSelected(-1);
  if (onWalkNode) onWalkNode(-1);
}

std::size_t CodingWindow::WalkPosition() const { return d_->walkPosition; }

std::size_t CodingWindow::WalkSteps() const { return d_->walk.nodes.size(); }

void CodingWindow::WalkTo(std::size_t position) {
  if (d_->snapshot.nodes.empty()) return;
  d_->walkPosition = std::min(position, d_->walk.nodes.size());
  d_->ShowWalk();
}

bool CodingWindow::IsPlaying() const { return d_->player->Playing(); }
