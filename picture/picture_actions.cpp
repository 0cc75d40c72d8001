#include "picture/picture_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "layout/export_formats.h"
#include "picture/forest_pane.h"
#include "picture/picture_window_private.h"
#include "picture/step_player.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

// Where an action is placed.
enum class Bar { kSteps, kPlay, kOutput, kPrediction };
// What its tool bar shows just before it. kSaves: a separator, then one save
// action per export format that has one, in the formats' order.
enum class Lead { kNothing, kSeparator, kFindField, kSpeedAndSeparator, kSaves };

using Handler = void (PictureWindowPrivate::*)(bool on);

struct ActionEntry {
  PictureAction id;
  const char* text;
  QList<QKeySequence> shortcuts;  // The first is named in the tool tip.
  const char* icon;               // A theme icon's name; "" for none.
  bool checkable;                 // Its handler runs when toggled, else when triggered.
  Handler handler;
  Bar bar;
  Lead lead;
  bool inContextMenu;  // Also in the picture's context menu.
};

QKeySequence Keys(const char* portable) { return QKeySequence(QString::fromLatin1(portable)); }

// Every action of the window, in the order they are placed on the tool bars.
QList<ActionEntry> Table() {
  using P = PictureWindowPrivate;
  // clang-format off
  return {
      {PictureAction::FirstStep, QT_TRANSLATE_NOOP("PictureWindow", "最初のステップ"),
       {Keys("Ctrl+Home")}, "go-first", false, &P::FirstStep, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::BackStep, QT_TRANSLATE_NOOP("PictureWindow", "1つ戻る"),
       {Keys("Alt+Left")}, "go-previous", false, &P::BackStep, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::ForwardStep, QT_TRANSLATE_NOOP("PictureWindow", "1つ進む"),
       {Keys("Alt+Right")}, "go-next", false, &P::ForwardStep, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::CompleteTree, QT_TRANSLATE_NOOP("PictureWindow", "完成した木"),
       {Keys("Ctrl+End")}, "go-last", false, &P::CompleteTree, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::ZoomIn, QT_TRANSLATE_NOOP("PictureWindow", "拡大"),
       {QKeySequence(QKeySequence::ZoomIn), Keys("Ctrl+="), Keys("+"), Keys("=")},
       "zoom-in", false, &P::ZoomIn, Bar::kSteps, Lead::kSeparator, false},
      {PictureAction::ZoomOut, QT_TRANSLATE_NOOP("PictureWindow", "縮小"),
       {QKeySequence(QKeySequence::ZoomOut), Keys("-")},
       "zoom-out", false, &P::ZoomOut, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::FitToWindow, QT_TRANSLATE_NOOP("PictureWindow", "全体を表示"),
       {Keys("Ctrl+0")}, "zoom-fit-best", false, &P::FitToWindow, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::FitToWidth, QT_TRANSLATE_NOOP("PictureWindow", "幅に合わせる"),
       {Keys("Ctrl+9")}, "", false, &P::FitToWidth, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::Landscape, QT_TRANSLATE_NOOP("PictureWindow", "横向き"),
       {}, "object-rotate-left", true, &P::Landscape, Bar::kSteps, Lead::kNothing, false},
      {PictureAction::Find, QT_TRANSLATE_NOOP("PictureWindow", "検索"),
       {QKeySequence(QKeySequence::Find)}, "edit-find", false, &P::FocusFind, Bar::kOutput,
       Lead::kFindField, false},
      {PictureAction::Print, QT_TRANSLATE_NOOP("PictureWindow", "印刷…"),
       {QKeySequence(QKeySequence::Print)}, "document-print", false, &P::PrintPreview,
       Bar::kOutput, Lead::kSaves, false},
      // Ctrl+C inside the search field still copies its text: a focused
      // line edit takes the standard editing keys before window shortcuts.
      {PictureAction::Copy, QT_TRANSLATE_NOOP("PictureWindow", "コピー"),
       {QKeySequence(QKeySequence::Copy)}, "edit-copy", false, &P::Copy, Bar::kOutput,
       Lead::kNothing, false},
      {PictureAction::Play, QT_TRANSLATE_NOOP("PictureWindow", "再生"),
       {QKeySequence(Qt::Key_Space)}, "media-playback-start", false, &P::PlayOrPause, Bar::kPlay,
       Lead::kNothing, false},
      {PictureAction::Animate, QT_TRANSLATE_NOOP("PictureWindow", "アニメーション"),
       {}, "", true, &P::AnimateSteps, Bar::kPlay, Lead::kSpeedAndSeparator, false},
      // The main window's Ctrl+T reaches this window as well; a second
      // action with it would make the key ambiguous.
      {PictureAction::EnterMessage, QT_TRANSLATE_NOOP("PictureWindow", "メッセージを入力…"),
       {}, "", false, &P::EnterMessage, Bar::kPlay, Lead::kSeparator, false},
      {PictureAction::EnterCounts, QT_TRANSLATE_NOOP("PictureWindow", "回数を入力…"),
       {}, "", false, &P::EnterCounts, Bar::kPlay, Lead::kNothing, false},
      {PictureAction::ShowCoding, QT_TRANSLATE_NOOP("PictureWindow", "符号化と復号を表示"),
       {}, "", false, &P::ShowCoding, Bar::kPlay, Lead::kNothing, false},
      {PictureAction::ShowStats, QT_TRANSLATE_NOOP("PictureWindow", "統計を表示"),
       {}, "", false, &P::ShowStats, Bar::kPlay, Lead::kNothing, false},
      {PictureAction::Predict, QT_TRANSLATE_NOOP("PictureWindow", "次の併合を予想"),
       {}, "", true, &P::Predict, Bar::kPlay, Lead::kSeparator, true},
      {PictureAction::Confirm, QT_TRANSLATE_NOOP("PictureWindow", "確定"),
       {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, "", false, &P::Confirm,
       Bar::kPrediction, Lead::kNothing, true},
      {PictureAction::Reveal, QT_TRANSLATE_NOOP("PictureWindow", "答えを見る"),
       {}, "", false, &P::Reveal, Bar::kPrediction, Lead::kNothing, true},
  };
  // clang-format on
}

// An action with `text`, its first shortcut named in its tool tip, owned
// by `owner` and added to it.
QAction* MakeAction(const QString& text, const QList<QKeySequence>& shortcuts, const char* icon,
                    bool checkable, QWidget* owner) {
  auto* action = new QAction(text, owner);
  action->setShortcuts(shortcuts);
  if (*icon != '\0') action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  action->setCheckable(checkable);
  QString tip = action->text();
  if (!shortcuts.isEmpty()) {
    tip += QStringLiteral(" (%1)").arg(shortcuts.first().toString(QKeySequence::NativeText));
  }
  action->setToolTip(tip);
  owner->addAction(action);
  return action;
}

QAction* MakeAction(const ActionEntry& entry, QWidget* owner) {
  return MakeAction(QCoreApplication::translate("PictureWindow", entry.text), entry.shortcuts,
                    entry.icon, entry.checkable, owner);
}

// The save action of `format`: "DOT で保存…" with the row's key; the one on
// the standard Save key is the window's save and shows its icon.
QAction* MakeSaveAction(const ExportFormat& format, QWidget* owner) {
  QList<QKeySequence> shortcuts;
  if (!format.saveShortcut.empty()) shortcuts << Keys(format.saveShortcut.c_str());
  const bool isSave = !shortcuts.isEmpty() &&
                      QKeySequence::keyBindings(QKeySequence::Save).contains(shortcuts.first());
  return MakeAction(Text::tr("%1 で保存…").arg(QString::fromStdString(format.saveLabel)), shortcuts,
                    isSave ? "document-save" : "", false, owner);
}

}  // namespace

QToolBar* MakePictureBar(QWidget* window, const QString& name) {
  auto* bar = new QToolBar(window);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->setAccessibleName(name);
  // The button Qt makes itself for what does not fit has no text to be
  // announced by.
  for (auto* more : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(Text::tr("ほかのボタン"));
  }
  return bar;
}

QAction* MakePictureAction(PictureAction which, QWidget* owner) {
  for (const ActionEntry& entry : Table()) {
    if (entry.id == which) return MakeAction(entry, owner);
  }
  return nullptr;
}

PictureBars BuildPictureActions(PictureWindowPrivate& window) {
  PictureWindow* const q = window.q;
  // Two rows and a row for playing: looking at the picture above, finding
  // and taking it away below, so that neither overflows a window of
  // ordinary width.
  const PictureBars bars{MakePictureBar(q, Text::tr("操作")), MakePictureBar(q, Text::tr("再生")),
                         MakePictureBar(q, Text::tr("検索と保存"))};
  bars.play->setObjectName(QStringLiteral("playBar"));
  QGraphicsView* view = window.pane->View();
  const auto barOf = [&bars, &window](Bar place) {
    switch (place) {
      case Bar::kSteps:
        return bars.steps;
      case Bar::kPlay:
        return bars.play;
      case Bar::kOutput:
        return bars.output;
      case Bar::kPrediction:
        break;
    }
    return window.prediction.Bar();
  };
  const QList<ActionEntry> table = Table();
  for (const ActionEntry& entry : table) {
    QAction* action = MakeAction(entry, q);
    // at(): an action the array has no room for is a fault to report, not
    // a write into the window's other members.
    window.actions.at(static_cast<std::size_t>(entry.id)) = action;
    const Handler handler = entry.handler;
    QObject::connect(action, entry.checkable ? &QAction::toggled : &QAction::triggered, q,
                     [&window, handler](bool on) { (window.*handler)(on); });
    QToolBar* bar = barOf(entry.bar);
    switch (entry.lead) {
      case Lead::kNothing:
        break;
      case Lead::kSeparator:
        bar->addSeparator();
        break;
      case Lead::kFindField:
        bar->addWidget(window.pane->FindField());
        break;
      case Lead::kSpeedAndSeparator:
        bar->addWidget(window.player->SpeedControl());
        bar->addSeparator();
        break;
      case Lead::kSaves:
        bar->addSeparator();
        for (const ExportFormat& format : ExportFormats()) {
          if (format.saveLabel.empty()) continue;
          QAction* save = MakeSaveAction(format, q);
          QObject::connect(save, &QAction::triggered, q,
                           [&window, &format, save] { window.SaveAs(format, save->text()); });
          bar->addAction(save);
        }
        break;
    }
    bar->addAction(action);
    if (entry.inContextMenu) view->addAction(action);
  }
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  return bars;
}

void PictureWindowPrivate::UpdateActions() {
  const StepTargets& targets = pane->Targets();
  auto enable = [this](PictureAction which, bool on) { Action(which)->setEnabled(on); };
  enable(PictureAction::FirstStep, targets.first.has_value());
  enable(PictureAction::BackStep, targets.back.has_value());
  enable(PictureAction::ForwardStep, targets.forward.has_value());
  enable(PictureAction::CompleteTree, targets.complete.has_value());
  enable(PictureAction::ZoomIn, pane->CanZoomIn());
  enable(PictureAction::ZoomOut, pane->CanZoomOut());
  QAction* play = Action(PictureAction::Play);
  play->setText(player->Playing() ? Text::tr("一時停止") : Text::tr("再生"));
  play->setToolTip(play->text() + QStringLiteral(" (%1)").arg(
                                      play->shortcut().toString(QKeySequence::NativeText)));
  enable(PictureAction::Play, player->Playing() || targets.forward.has_value());
  enable(PictureAction::Confirm, prediction.On());
  enable(PictureAction::Reveal, prediction.On());
}
