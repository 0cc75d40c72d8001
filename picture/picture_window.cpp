#include "picture/picture_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "layout/export_formats.h"
#include "layout/forest_snapshot.h"
#include "lesson/find_query.h"
#include "lesson/step_narration.h"
#include "lesson/step_navigation.h"
#include "picture/animation_setting.h"
#include "picture/edge_item.h"
#include "picture/forest_animation.h"
#include "picture/forest_scene.h"
#include "picture/narration_text.h"
#include "picture/node_item.h"
#include "picture/node_style.h"
#include "picture/node_text.h"
#include "picture/picture_actions.h"
#include "picture/picture_clipboard.h"
#include "picture/picture_export.h"
#include "picture/picture_fold.h"
#include "picture/picture_print.h"
#include "picture/picture_settings.h"
#include "picture/picture_view.h"
#include "picture/playback_speed.h"
#include "picture/prediction_mode.h"
#include "picture/step_player.h"
#include "picture/window_placement.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

constexpr double kMinZoom = 0.01;
constexpr double kMaxZoom = 8;
constexpr double kZoomStep = 1.25;
// Rows of trees are never narrower than this, however narrow the window.
constexpr double kMinRowWidth = 480;
// Room kept around the last merge when scrolling to it, in pixels.
constexpr int kScrollMargin = 24;

const char* const kTitle = QT_TRANSLATE_NOOP("PictureWindow", "ハフマン木の図");

// The save dialog's filter of `format`: "SVG 画像 (*.svg)".
QString FilterOf(const ExportFormat& format) {
  const QString label = QString::fromStdString(format.label);
  const QString patterns = QString::fromStdString(format.patterns);
  return format.image ? Text::tr("%1 画像 (%2)").arg(label, patterns)
                      : QStringLiteral("%1 (%2)").arg(label, patterns);
}

}  // namespace

class PictureWindowPrivate {
 public:
  explicit PictureWindowPrivate(PictureWindow* window);
  PictureWindowPrivate(const PictureWindowPrivate&) = delete;
  PictureWindowPrivate& operator=(const PictureWindowPrivate&) = delete;

  // Lays the held snapshot out for the view's width and draws it anew,
  // keeping the selected node selected when it is still drawn.
  void Rebuild();
  void ScrollToLastMerge();
  // Selects the node in `slot` (none when it is not drawn) and shows it,
  // without telling the main window.
  void SelectQuietly(int slot);
  // Marks the highlighted path and node on the items drawn now.
  void ApplyHighlights();
  void SceneSelectionChanged();
  void UpdateTexts();
  void UpdateStepActions();
  void UpdateZoomActions();
  double RowWidth() const;
  NodeItem* ItemOfSlot(int slot) const;
  void GoTo(const std::optional<ForestStep>& target);
  void SaveWithDialog(PictureAction which);
  void Connect();
  // Forgets folds and fits the picture to the window: for a new source.
  void StartAfresh();
  void ToggleFold(int slot);
  // Playing: the speed control and the narration line, and one played step.
  void SetUpPlayback();
  void NameUnnamedButtons();
  bool PlayStep();
  // Draws `next`, moving the picture from the one on view when it is a step
  // of the same forest.
  void Show(ForestSnapshot next);
  void UpdatePlayAction();
  // Moves the picture from the places its nodes had, when the animation is
  // on and the window can be seen.
  void Animate(const ForestAnimation::Places& from);
  // 次の併合を予想: its actions, and checking the picks.
  void SetUpPrediction();
  void ConfirmPrediction();
  void UpdatePredictionActions();
  // What a printout of the picture says of itself.
  PrintCaption Caption() const;

  PictureWindow* const q;
  PictureActions actions;
  QToolBar* toolBar;
  QToolBar* outputBar;
  PictureView* view;
  QLineEdit* findField;
  QLineEdit* stepLabel;
  QPlainTextEdit* infoLabel;
  QDoubleSpinBox* speed;
  QPlainTextEdit* narration;
  StepPlayer* player;
  PredictionMode prediction;
  // Set while the step a right prediction asked for is shown: its feedback
  // stays.
  bool predictedStep = false;
  NodeStyle style;
  // Declared after the style its items use, so that it goes first.
  std::unique_ptr<QGraphicsScene> scene;
  // Declared after the scene whose items it moves, so that it stops first.
  ForestAnimation animation;
  QString sourceName;
  QTimer relayout;
  // Draws `pending` once the event loop runs again, for a ShowForest()
  // that came while drawing was not safe.
  QTimer redraw;
  ForestSnapshot pending;

  ForestSnapshot snapshot;
  std::vector<std::optional<std::string>> canonical;
  ForestItems items;
  ForestStep step;
  std::size_t mergesToComplete = 0;
  StepTargets targets;
  Orientation orientation = Orientation::kDown;
  // NodePool slots of the folded parents.
  std::set<int> folded;
  double rowWidth = 0;
  // A fit asked for before the window was shown, when the view did not
  // have its size yet: done again once it has.
  bool fitPending = false;
  int selectedSlot = -1;
  int pathSlot = -1;  // HighlightPath's
  int walkSlot = -1;  // HighlightNode's
  // Set while the program changes the scene's selection, which the user's
  // handler must not hear of.
  bool quiet = false;
  // Set while onNodeSelected runs, inside the click on a node's item.
  bool reporting = false;
};

PictureWindowPrivate::PictureWindowPrivate(PictureWindow* window)
    : q(window),
      actions(MakePictureActions(window)),
      toolBar(new QToolBar(window)),
      outputBar(new QToolBar(window)),
      view(new PictureView(window)),
      findField(new QLineEdit(window)),
      stepLabel(new QLineEdit(window)),
      infoLabel(new QPlainTextEdit(window)),
      speed(new QDoubleSpinBox(window)),
      narration(new QPlainTextEdit(window)),
      player(new StepPlayer(window)),
      prediction(window),
      style(LatinFirst(window->font())) {
  view->setAccessibleName(Text::tr(kTitle));

  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar->setAccessibleName(Text::tr("操作"));
  findField->setObjectName(QStringLiteral("findField"));
  findField->setAccessibleName(Text::tr("検索"));
  findField->setPlaceholderText(QStringLiteral("41, 0x41, #65, 'A', 0101"));
  findField->setClearButtonEnabled(true);
  findField->setFixedWidth(findField->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
  // Two rows: looking at the picture above, finding and taking it away
  // below, so that neither overflows a window of ordinary width.
  outputBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  outputBar->setAccessibleName(Text::tr("検索と保存"));
  for (std::size_t i = 0; i < actions.size(); ++i) {
    // Playing has a tool bar of its own (SetUpPlayback), which also has
    // room for the message and the encode/decode window.
    if (i == static_cast<std::size_t>(PictureAction::Play) ||
        i == static_cast<std::size_t>(PictureAction::Animate) ||
        i == static_cast<std::size_t>(PictureAction::EnterMessage) ||
        i == static_cast<std::size_t>(PictureAction::ShowCoding) ||
        i >= static_cast<std::size_t>(PictureAction::Predict)) {
      continue;
    }
    const bool output = i >= static_cast<std::size_t>(PictureAction::Find);
    QToolBar* bar = output ? outputBar : toolBar;
    if (i == static_cast<std::size_t>(PictureAction::ZoomIn) ||
        i == static_cast<std::size_t>(PictureAction::SaveSvg)) {
      bar->addSeparator();
    }
    if (i == static_cast<std::size_t>(PictureAction::Find)) bar->addWidget(findField);
    bar->addAction(actions[i]);
  }
  orientation = StoredOrientation();
  actions[static_cast<std::size_t>(PictureAction::Landscape)]->setChecked(orientation ==
                                                                          Orientation::kRight);

  // Read-only fields, not labels, so that screen readers read the changing
  // text; the information wraps onto a second line instead of being cut
  // off in a window of ordinary width.
  stepLabel->setObjectName(QStringLiteral("stepText"));
  stepLabel->setReadOnly(true);
  stepLabel->setFrame(false);
  stepLabel->setAccessibleName(Text::tr("ステップ"));
  stepLabel->setFixedWidth(
      stepLabel->fontMetrics().horizontalAdvance(Text::tr("ステップ %1 / %2").arg(9999).arg(9999)) +
      8);
  infoLabel->setObjectName(QStringLiteral("nodeInformation"));
  infoLabel->setReadOnly(true);
  infoLabel->setFrameShape(QFrame::NoFrame);
  infoLabel->setFont(LatinFirst(infoLabel->font()));
  infoLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  infoLabel->setFixedHeight(infoLabel->fontMetrics().lineSpacing() * 2 +
                            static_cast<int>(infoLabel->document()->documentMargin() * 2) + 2);
  infoLabel->setAccessibleName(Text::tr("選択したノードの情報"));
  for (QWidget* field : {static_cast<QWidget*>(stepLabel), static_cast<QWidget*>(infoLabel)}) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
  }

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(stepLabel);
  bottom->addSpacing(16);
  bottom->addWidget(infoLabel, 1);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(toolBar);
  layout->addWidget(outputBar);
  layout->addWidget(view, 1);
  layout->addLayout(bottom);
  layout->addWidget(prediction.Panel());
  layout->addWidget(narration);

  relayout.setSingleShot(true);
  relayout.setInterval(150);
  redraw.setSingleShot(true);
  redraw.setInterval(0);
  SetUpPlayback();
  SetUpPrediction();
  NameUnnamedButtons();
  Connect();
  // The picture has the keys at first, so that Space plays rather than
  // typing into the speed control.
  view->setFocus();
}

void PictureWindowPrivate::NameUnnamedButtons() {
  // Buttons Qt makes itself, which have no text to be announced by: the
  // tool bars' button for what does not fit, the find field's clear button.
  for (QToolBar* bar : q->findChildren<QToolBar*>()) {
    for (auto* more : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
      more->setAccessibleName(Text::tr("ほかのボタン"));
    }
  }
  for (QToolButton* clear : findField->findChildren<QToolButton*>()) {
    clear->setAccessibleName(Text::tr("検索欄を空にする"));
  }
}

void PictureWindowPrivate::SetUpPlayback() {
  // A second row under the tool bar: 再生, its pace and the animation switch.
  auto* playBar = new QToolBar(q);
  playBar->setObjectName(QStringLiteral("playBar"));
  playBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  playBar->setAccessibleName(Text::tr("再生"));
  playBar->addAction(actions[static_cast<std::size_t>(PictureAction::Play)]);
  playBar->addWidget(speed);
  playBar->addSeparator();
  playBar->addAction(actions[static_cast<std::size_t>(PictureAction::Animate)]);
  playBar->addSeparator();
  playBar->addAction(actions[static_cast<std::size_t>(PictureAction::EnterMessage)]);
  playBar->addAction(actions[static_cast<std::size_t>(PictureAction::ShowCoding)]);
  playBar->addAction(actions[static_cast<std::size_t>(PictureAction::ShowStats)]);
  static_cast<QVBoxLayout*>(q->layout())->insertWidget(1, playBar);

  speed->setObjectName(QStringLiteral("playbackSpeed"));
  speed->setAccessibleName(Text::tr("速さ"));
  speed->setToolTip(Text::tr("再生の速さ（1 秒あたりのステップ数）"));
  speed->setRange(kMinStepsPerSecond, kMaxStepsPerSecond);
  speed->setDecimals(1);
  speed->setSingleStep(0.5);
  speed->setSuffix(Text::tr(" ステップ/秒"));
  speed->setValue(PlaybackStepsPerSecond());
  speed->setFocusPolicy(Qt::StrongFocus);
  player->SetIntervalMs(PlaybackIntervalMs());
  QObject::connect(speed, &QDoubleSpinBox::valueChanged, q, [this](double stepsPerSecond) {
    SetPlaybackStepsPerSecond(stepsPerSecond);
    player->SetIntervalMs(PlaybackIntervalMs());
  });
  player->onStep = [this] { return PlayStep(); };
  player->onPlayingChanged = [this](bool) { UpdatePlayAction(); };

  QAction* animate = actions[static_cast<std::size_t>(PictureAction::Animate)];
  animate->setCheckable(true);
  animate->setChecked(AnimationEnabled());
  QObject::connect(animate, &QAction::toggled, q, [this](bool on) {
    SetAnimationEnabled(on);
    if (!on) animation.Finish();
  });

  // Two lines of text, wrapped: a sentence about a step is longer than the
  // window is wide. A read-only text field, so that screen readers get it.
  narration->setObjectName(QStringLiteral("narration"));
  narration->setAccessibleName(Text::tr("ステップの説明"));
  narration->setReadOnly(true);
  narration->setTabChangesFocus(true);
  narration->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  narration->setFixedHeight(static_cast<int>(narration->fontMetrics().lineSpacing() * 2.6) +
                            2 * narration->frameWidth() + 8);
  UpdatePlayAction();
}

bool PictureWindowPrivate::PlayStep() {
  if (!targets.forward || !q->onGoToStep) return false;
  std::optional<ForestSnapshot> next = q->onGoToStep(*targets.forward);
  if (!next) return false;
  Show(std::move(*next));
  return targets.forward.has_value();
}

void PictureWindowPrivate::UpdatePlayAction() {
  QAction* play = actions[static_cast<std::size_t>(PictureAction::Play)];
  play->setText(player->Playing() ? Text::tr("一時停止") : Text::tr("再生"));
  play->setToolTip(play->text() + QStringLiteral(" (%1)").arg(
                                      play->shortcut().toString(QKeySequence::NativeText)));
  play->setEnabled(player->Playing() || targets.forward.has_value());
}

void PictureWindowPrivate::SetUpPrediction() {
  QAction* predict = actions[static_cast<std::size_t>(PictureAction::Predict)];
  QAction* confirm = actions[static_cast<std::size_t>(PictureAction::Confirm)];
  QAction* reveal = actions[static_cast<std::size_t>(PictureAction::Reveal)];
  // On the play bar, beside the other ways of going through the steps, and
  // in the picture's context menu.
  auto* playBar =
      static_cast<QToolBar*>(static_cast<QVBoxLayout*>(q->layout())->itemAt(1)->widget());
  playBar->addSeparator();
  playBar->addAction(predict);
  view->addAction(predict);
  view->addAction(confirm);
  view->addAction(reveal);
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  QToolBar* bar = prediction.Bar();
  bar->addAction(confirm);
  bar->addAction(reveal);
  bar->addSeparator();
  bar->addWidget(prediction.ScoreField());
  QObject::connect(predict, &QAction::toggled, q, [this](bool on) {
    prediction.SetOn(on, snapshot);
    UpdatePredictionActions();
    ApplyHighlights();
  });
  QObject::connect(confirm, &QAction::triggered, q, [this] {
    // Return in the search field searches, as it does without predicting.
    if (findField->hasFocus()) {
      q->Find(findField->text());
      return;
    }
    ConfirmPrediction();
  });
  QObject::connect(reveal, &QAction::triggered, q, [this] {
    prediction.Reveal(snapshot);
    ApplyHighlights();
  });
  view->onNodeClicked = [this](int slot) {
    if (!prediction.On()) return;
    prediction.Pick(slot, snapshot);
    ApplyHighlights();
  };
  UpdatePredictionActions();
}

void PictureWindowPrivate::ConfirmPrediction() {
  if (!prediction.On()) return;
  const PredictionCheck check = prediction.Confirm(snapshot);
  if (IsCorrect(check.verdict)) {
    // The tool's own step, as 1つ進む makes it: animated, narrated, undone
    // like any other.
    predictedStep = true;
    GoTo(targets.forward);
    predictedStep = false;
  }
  ApplyHighlights();
}

void PictureWindowPrivate::UpdatePredictionActions() {
  const bool on = prediction.On();
  actions[static_cast<std::size_t>(PictureAction::Confirm)]->setEnabled(on);
  actions[static_cast<std::size_t>(PictureAction::Reveal)]->setEnabled(on);
}

void PictureWindowPrivate::Animate(const ForestAnimation::Places& from) {
  if (!q->isVisible() || !actions[static_cast<std::size_t>(PictureAction::Animate)]->isChecked()) {
    return;
  }
  // A step never lasts longer than the pace it is played at.
  const int duration = player->Playing()
                           ? std::min(ForestAnimation::kDurationMs, player->IntervalMs() * 4 / 5)
                           : ForestAnimation::kDurationMs;
  animation.Start(items, from, duration);
}

void PictureWindowPrivate::Connect() {
  auto on = [this](PictureAction which, auto handler) {
    QObject::connect(actions[static_cast<std::size_t>(which)], &QAction::triggered, q, handler);
  };
  on(PictureAction::FirstStep, [this] { GoTo(targets.first); });
  on(PictureAction::BackStep, [this] { GoTo(targets.back); });
  on(PictureAction::ForwardStep, [this] { GoTo(targets.forward); });
  on(PictureAction::CompleteTree, [this] { GoTo(targets.complete); });
  on(PictureAction::ZoomIn, [this] { q->SetZoom(q->Zoom() * kZoomStep); });
  on(PictureAction::ZoomOut, [this] { q->SetZoom(q->Zoom() / kZoomStep); });
  on(PictureAction::FitToWindow, [this] { q->FitToWindow(); });
  on(PictureAction::FitToWidth, [this] { q->FitToWidth(); });
  QObject::connect(
      actions[static_cast<std::size_t>(PictureAction::Landscape)], &QAction::toggled, q,
      [this](bool right) { q->SetOrientation(right ? Orientation::kRight : Orientation::kDown); });
  on(PictureAction::Find, [this] {
    // As in every find field: the field gets the keys with its text
    // selected, so that what is typed next replaces the last query.
    findField->setFocus(Qt::ShortcutFocusReason);
    findField->selectAll();
  });
  QObject::connect(findField, &QLineEdit::returnPressed, q, [this] { q->Find(findField->text()); });
  on(PictureAction::Print, [this] { ShowPrintPreview(q, *scene, Caption()); });
  on(PictureAction::Copy, [this] { q->CopyToClipboard(); });
  view->onNodeDoubleClicked = [this](int slot) { ToggleFold(slot); };
  on(PictureAction::SaveSvg, [this] { SaveWithDialog(PictureAction::SaveSvg); });
  on(PictureAction::SavePng, [this] { SaveWithDialog(PictureAction::SavePng); });
  on(PictureAction::SaveDot, [this] { SaveWithDialog(PictureAction::SaveDot); });
  on(PictureAction::Play, [this] {
    if (player->Playing()) {
      player->Stop();
      return;
    }
    // The pace is shared with other windows: take it as it is now.
    speed->setValue(PlaybackStepsPerSecond());
    player->SetIntervalMs(PlaybackIntervalMs());
    player->Play();
  });
  on(PictureAction::EnterMessage, [this] {
    if (q->onEnterMessage) q->onEnterMessage();
  });
  on(PictureAction::ShowCoding, [this] {
    if (q->onShowCoding) q->onShowCoding();
  });
  on(PictureAction::ShowStats, [this] {
    if (q->onShowStats) q->onShowStats();
  });

  view->onWheelZoom = [this](double factor) { q->SetZoom(q->Zoom() * factor); };
  // Rows of trees follow the window's width, once the user stops resizing.
  view->onResized = [this] {
    if (RowWidth() != rowWidth || fitPending) relayout.start();
  };
  QObject::connect(&redraw, &QTimer::timeout, q, [this] { q->ShowForest(std::move(pending)); });
  QObject::connect(&relayout, &QTimer::timeout, q, [this] {
    const bool rows = RowWidth() != rowWidth;
    if (rows) Rebuild();
    if (fitPending) {
      q->FitToWindow();
    } else if (rows) {
      ScrollToLastMerge();
    }
  });
}

double PictureWindowPrivate::RowWidth() const {
  // The view's own width, less its frame, a vertical scroll bar and the
  // picture's margins: whether the scroll bar shows must not change the
  // rows, or showing it could wrap them again.
  // Laid out to the right, trees stack downwards and wrap at the view's
  // height instead.
  const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  const int extent = orientation == Orientation::kDown ? view->width() : view->height();
  const double available =
      extent - 2.0 * view->frameWidth() - scrollBar - 2 * style.Options(0).margin;
  return std::max(kMinRowWidth, available);
}

NodeItem* PictureWindowPrivate::ItemOfSlot(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= snapshot.indexOfSlot.size()) return nullptr;
  const int index = snapshot.indexOfSlot[static_cast<std::size_t>(slot)];
  return index < 0 ? nullptr : items.nodes[static_cast<std::size_t>(index)];
}

void PictureWindowPrivate::Rebuild() {
  // The items it moves go with the old scene.
  animation.Abandon();
  rowWidth = RowWidth();
  const ForestLayout layout = LayOutPicture(snapshot, style, rowWidth, orientation);
  // A new scene every time. A scene takes new items in fully only once the
  // event loop runs, and until then each item removed costs a search through
  // all those added before: emptying one scene over and over without the
  // loop in between would slow down with every command.
  auto fresh = std::make_unique<QGraphicsScene>();
  // The items are few (at most 511 nodes and 510 edges) and all made anew:
  // a spatial index of them would cost more than it saves.
  fresh->setItemIndexMethod(QGraphicsScene::NoIndex);
  items = FillScene(*fresh, snapshot, layout, style);
  ApplyFolds(snapshot, items, folded);
  QObject::connect(fresh.get(), &QGraphicsScene::selectionChanged, q,
                   [this] { SceneSelectionChanged(); });
  view->setScene(fresh.get());
  // Removing the old items as their scene goes would report the selection
  // cleared.
  if (scene) QObject::disconnect(scene.get(), nullptr, q, nullptr);
  scene = std::move(fresh);
  SelectQuietly(selectedSlot);
  ApplyHighlights();
}

void PictureWindowPrivate::ApplyHighlights() {
  for (NodeItem* node : items.nodes) node->SetHighlight(NodeItem::kNone);
  for (EdgeItem* edge : items.edges) edge->SetHighlighted(false);
  const int pathEnd =
      pathSlot < 0 || static_cast<std::size_t>(pathSlot) >= snapshot.indexOfSlot.size()
          ? -1
          : snapshot.indexOfSlot[static_cast<std::size_t>(pathSlot)];
  std::vector<int> onPath;
  for (int index = pathEnd; index >= 0;
       index = snapshot.nodes[static_cast<std::size_t>(index)].parent) {
    items.nodes[static_cast<std::size_t>(index)]->SetHighlight(NodeItem::kPath);
    onPath.push_back(snapshot.nodes[static_cast<std::size_t>(index)].slot);
  }
  for (EdgeItem* edge : items.edges) {
    edge->SetHighlighted(std::find(onPath.begin(), onPath.end(), edge->ChildSlot()) !=
                         onPath.end());
  }
  for (const int slot : prediction.PickedSlots()) {
    if (NodeItem* item = ItemOfSlot(slot))
      item->SetHighlight(item->HighlightOf() | NodeItem::kPicked);
  }
  for (const int slot : prediction.MarkedSlots()) {
    if (NodeItem* item = ItemOfSlot(slot))
      item->SetHighlight(item->HighlightOf() | NodeItem::kAnswer);
  }
  if (NodeItem* walk = ItemOfSlot(walkSlot)) {
    walk->SetHighlight(NodeItem::kWalk);
    view->ensureVisible(walk, kScrollMargin, kScrollMargin);
  }
}

void PictureWindowPrivate::ScrollToLastMerge() {
  if (items.newest < 0) {
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    return;
  }
  const SnapshotNode& newest = snapshot.nodes[static_cast<std::size_t>(items.newest)];
  const NodeItem* parent = items.nodes[static_cast<std::size_t>(items.newest)];
  QRectF merge = parent->sceneBoundingRect();
  for (const int child : {newest.left, newest.right}) {
    merge |= items.nodes[static_cast<std::size_t>(child)]->sceneBoundingRect();
  }
  // The parent and both children when they fit; otherwise the parent near
  // the top in the middle, with as much as fits of what it joined below it.
  const QRectF visible = view->VisibleSceneRect();
  const double margin = kScrollMargin / q->Zoom();
  if (merge.width() + 2 * margin <= visible.width() &&
      merge.height() + 2 * margin <= visible.height()) {
    view->ensureVisible(merge, kScrollMargin, kScrollMargin);
  } else {
    const QRectF top = parent->sceneBoundingRect();
    view->centerOn(top.center().x(), top.top() - margin + visible.height() / 2);
  }
}

void PictureWindowPrivate::SelectQuietly(int slot) {
  NodeItem* item = ItemOfSlot(slot);
  quiet = true;
  scene->clearSelection();
  if (item != nullptr) item->setSelected(true);
  quiet = false;
  selectedSlot = item != nullptr ? slot : -1;
  UpdateTexts();
}

void PictureWindowPrivate::SceneSelectionChanged() {
  if (quiet) return;
  const QList<QGraphicsItem*> selected = scene->selectedItems();
  const NodeItem* item =
      selected.isEmpty() ? nullptr : qgraphicsitem_cast<NodeItem*>(selected.first());
  const int slot = item != nullptr ? item->Slot() : -1;
  if (slot == selectedSlot) return;
  selectedSlot = slot;
  UpdateTexts();
  reporting = true;
  if (q->onNodeSelected) q->onNodeSelected(slot);
  reporting = false;
}

void PictureWindowPrivate::UpdateTexts() {
  const int index =
      selectedSlot < 0 ? -1 : snapshot.indexOfSlot[static_cast<std::size_t>(selectedSlot)];
  const QString information =
      index < 0 ? QString()
                : InformationLine(snapshot, index, canonical[static_cast<std::size_t>(index)]);
  infoLabel->setPlainText(information);
  stepLabel->setText(Text::tr("ステップ %1 / %2")
                         .arg(QString::number(step.merges), QString::number(mergesToComplete)));
  view->setAccessibleDescription(Text::tr("根 %1 個、%2、選択: %3")
                                     .arg(QString::number(snapshot.roots.size()), stepLabel->text(),
                                          information.isEmpty() ? Text::tr("なし") : information));
}

void PictureWindowPrivate::UpdateStepActions() {
  actions[static_cast<std::size_t>(PictureAction::FirstStep)]->setEnabled(
      targets.first.has_value());
  actions[static_cast<std::size_t>(PictureAction::BackStep)]->setEnabled(targets.back.has_value());
  actions[static_cast<std::size_t>(PictureAction::ForwardStep)]->setEnabled(
      targets.forward.has_value());
  actions[static_cast<std::size_t>(PictureAction::CompleteTree)]->setEnabled(
      targets.complete.has_value());
}

void PictureWindowPrivate::UpdateZoomActions() {
  const double zoom = q->Zoom();
  // A little slack, so that rounding does not leave an action enabled that
  // cannot change anything.
  actions[static_cast<std::size_t>(PictureAction::ZoomIn)]->setEnabled(zoom < kMaxZoom * 0.999);
  actions[static_cast<std::size_t>(PictureAction::ZoomOut)]->setEnabled(zoom > kMinZoom * 1.001);
}

void PictureWindowPrivate::GoTo(const std::optional<ForestStep>& target) {
  // The user's own step ends playing.
  player->Stop();
  if (!target || !q->onGoToStep) return;
  if (std::optional<ForestSnapshot> next = q->onGoToStep(*target)) Show(std::move(*next));
}

void PictureWindowPrivate::SaveWithDialog(PictureAction which) {
  const char* const names[] = {"svg", "png", "dot"};
  const ExportFormat& format = *FindExportFormat(
      names[static_cast<std::size_t>(which) - static_cast<std::size_t>(PictureAction::SaveSvg)]);
  const QString caption = actions[static_cast<std::size_t>(which)]->text();
  int scale = 1;
  if (format.writer == nullptr) {
    // A raster image: at what scale, the last one offered first.
    QStringList choices;
    int current = 0;
    for (const int each : kPngScales) {
      if (each == StoredPngScale()) current = static_cast<int>(choices.size());
      choices << QStringLiteral("%1×").arg(each);
    }
    bool chosen = false;
    const QString answer =
        QInputDialog::getItem(q, caption, Text::tr("倍率:"), choices, current, false, &chosen);
    if (!chosen) return;
    scale = kPngScales[choices.indexOf(answer)];
    StorePngScale(scale);
  }
  const QString suffix = QString::fromStdString(format.suffix);
  const QString offered = QDir(StoredExportFolder()).filePath(q->DefaultFileName(suffix));
  QString name = QFileDialog::getSaveFileName(q, caption, offered, FilterOf(format));
  if (name.isEmpty()) return;
  if (QFileInfo(name).suffix().isEmpty()) name += QLatin1Char('.') + suffix;
  StoreExportFolder(QFileInfo(name).absolutePath());
  const bool saved = format.writer == nullptr ? q->SavePng(name, scale)
                                              : SaveDocument(format, snapshot, orientation, name);
  if (!saved) {
    const QString problem = Text::tr("%1 に保存できませんでした。").arg(name);
    QMessageBox::warning(q, Text::tr(kTitle), problem);
  }
}

void PictureWindowPrivate::StartAfresh() {
  folded.clear();
  Rebuild();
  q->FitToWindow();
}

void PictureWindowPrivate::ToggleFold(int slot) {
  const NodeItem* item = ItemOfSlot(slot);
  if (item == nullptr || item->IsLeaf()) return;
  if (folded.count(slot) != 0) {
    folded.erase(slot);
  } else {
    folded.insert(slot);
  }
  // Keeps the view where it is: the layout does not change.
  const QPointF centre = view->VisibleSceneRect().center();
  Rebuild();
  view->centerOn(centre);
}

PictureWindow::PictureWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), d_(new PictureWindowPrivate(this)) {
  setWindowTitle(Text::tr(kTitle));
  resize(1000, 700);
  KeepInsideAvailableScreen(this);
  // Empty until the first ShowForest(): the model is not read here.
  d_->targets = StepTargetsFrom({}, 0, true);
  d_->Rebuild();
  d_->UpdateStepActions();
  d_->UpdateZoomActions();
}

PictureWindow::~PictureWindow() {
  // Removing the items as the scene goes would report the selection cleared.
  QObject::disconnect(d_->scene.get(), nullptr, this, nullptr);
  delete d_;
}

void PictureWindow::ShowForest(ForestSnapshot snapshot) {
  if (d_->reporting) {
    // Called from onNodeSelected: the clicked item is still handling its
    // click and must not be removed yet.
    d_->pending = std::move(snapshot);
    d_->redraw.start();
    return;
  }
  // A command other than the step being played ends playing; the played
  // step comes back through onGoToStep's answer instead.
  d_->player->Stop();
  d_->Show(std::move(snapshot));
}

void PictureWindowPrivate::Show(ForestSnapshot next) {
  const ForestSnapshot previous = std::move(snapshot);
  const ForestStep previousStep = step;
  const ForestAnimation::Places places = ForestAnimation::PlacesOf(items);
  snapshot = std::move(next);
  // Another file or message, not a step of the same one.
  const bool sameFile = SameLeaves(previous, snapshot);
  if (!sameFile) folded.clear();
  canonical = CanonicalCodesOf(snapshot);
  step = snapshot.step;
  mergesToComplete = snapshot.mergesToComplete;
  targets = StepTargetsFrom(step, mergesToComplete, snapshot.nodes.empty());
  prediction.ForestChanged(snapshot, predictedStep);
  Rebuild();
  if (!sameFile) {
    // A new file or message: the whole of it, whatever the zoom was.
    q->FitToWindow();
  } else {
    ScrollToLastMerge();
  }
  UpdateStepActions();
  UpdateTexts();
  const QFontMetrics metrics(narration->font());
  narration->setPlainText(NarrationText(
      NarrateStep(snapshot, step, sameFile ? std::optional<ForestStep>(previousStep) : std::nullopt,
                  [&metrics](int value) { return metrics.inFontUcs4(static_cast<uint>(value)); })));
  if (sameFile && previousStep != step) Animate(places);
  UpdatePlayAction();
}

void PictureWindow::SelectSlot(int slot) {
  if (slot == d_->selectedSlot) return;
  d_->SelectQuietly(slot);
  if (NodeItem* item = d_->ItemOfSlot(d_->selectedSlot)) {
    d_->view->ensureVisible(item, kScrollMargin, kScrollMargin);
  }
}

int PictureWindow::SelectedSlot() const { return d_->selectedSlot; }

void PictureWindow::HighlightPath(int slot) {
  d_->pathSlot = slot;
  d_->ApplyHighlights();
}

void PictureWindow::HighlightNode(int slot) {
  d_->walkSlot = slot;
  d_->ApplyHighlights();
}

int PictureWindow::HighlightedPath() const { return d_->pathSlot; }

int PictureWindow::HighlightedNode() const { return d_->walkSlot; }

void PictureWindow::SetSourceName(const QString& name) {
  // Another source: no folds, and the whole of it in view. (A new source of
  // the same name is told apart by ShowForest, from its leaves.)
  if (!name.isEmpty() && name != d_->sourceName) d_->StartAfresh();
  d_->sourceName = name;
  const QString title = Text::tr(kTitle);
  setWindowTitle(name.isEmpty() ? title : title + QStringLiteral(" — ") + name);
}

QString PictureWindow::SourceName() const { return d_->sourceName; }

QString PictureWindow::InformationText() const { return d_->infoLabel->toPlainText(); }

QString PictureWindow::StepText() const { return d_->stepLabel->text(); }

QString PictureWindow::NarrationText() const { return d_->narration->toPlainText(); }

bool PictureWindow::IsPlaying() const { return d_->player->Playing(); }

bool PictureWindow::SaveSvg(const QString& fileName) const {
  return SaveDocument(*FindExportFormat("svg"), d_->snapshot, d_->orientation, fileName);
}

bool PictureWindow::SavePng(const QString& fileName, int scale) const {
  return SaveSceneAsPng(*d_->scene, fileName, scale);
}

bool PictureWindow::SaveDot(const QString& fileName) const {
  return SaveDocument(*FindExportFormat("dot"), d_->snapshot, d_->orientation, fileName);
}

QByteArray PictureWindow::SvgDocument() const {
  return DocumentOf(*FindExportFormat("svg"), d_->snapshot, d_->orientation);
}

QString PictureWindow::DefaultFileName(const QString& suffix) const {
  return DefaultExportName(d_->sourceName, d_->step.merges, d_->step.done, suffix);
}

bool PictureWindow::Print(QPrinter& printer) const {
  return PrintScene(*d_->scene, printer, d_->Caption());
}

PrintCaption PictureWindowPrivate::Caption() const {
  PrintCaption caption;
  caption.source = sourceName;
  caption.step = step.done
                     ? QCoreApplication::translate("PictureWindow", "完成した木")
                     : QCoreApplication::translate("PictureWindow", "ステップ %1 / %2")
                           .arg(QString::number(step.merges), QString::number(mergesToComplete));
  caption.date = QDate::currentDate().toString(Qt::ISODate);
  return caption;
}

void PictureWindow::CopyToClipboard() const { CopyPicture(*d_->scene, SvgDocument()); }

Orientation PictureWindow::LayoutOrientation() const { return d_->orientation; }

void PictureWindow::SetOrientation(Orientation orientation) {
  QAction* landscape = Action(PictureAction::Landscape);
  if (landscape->isChecked() != (orientation == Orientation::kRight)) {
    landscape->setChecked(orientation == Orientation::kRight);  // Comes back here.
    return;
  }
  if (orientation == d_->orientation) return;
  d_->orientation = orientation;
  StoreOrientation(orientation);
  d_->Rebuild();
  d_->ScrollToLastMerge();
}

bool PictureWindow::Find(const QString& text) {
  const std::optional<FindQuery> query = ParseFindQuery(text.toStdString());
  const int index = query ? FindNode(d_->snapshot, *query) : -1;
  if (index < 0) {
    d_->infoLabel->setPlainText(
        query ? Text::tr("「%1」に当たるノードはありません").arg(text.trimmed())
              : Text::tr("「%1」では検索できません (41, 0x41, #65, 'A', U+3082, 0101 の形で)")
                    .arg(text.trimmed()));
    return false;
  }
  // A node inside a folded subtree is shown by unfolding what hides it.
  bool unfolded = false;
  for (int up = d_->snapshot.nodes[static_cast<std::size_t>(index)].parent; up >= 0;
       up = d_->snapshot.nodes[static_cast<std::size_t>(up)].parent) {
    unfolded =
        d_->folded.erase(d_->snapshot.nodes[static_cast<std::size_t>(up)].slot) != 0 || unfolded;
  }
  if (unfolded) d_->Rebuild();
  const int slot = d_->snapshot.nodes[static_cast<std::size_t>(index)].slot;
  const bool changed = slot != d_->selectedSlot;
  d_->SelectQuietly(slot);
  if (NodeItem* item = d_->ItemOfSlot(slot)) d_->view->centerOn(item);
  if (changed && onNodeSelected) onNodeSelected(slot);
  return true;
}

bool PictureWindow::IsFolded(int slot) const { return d_->folded.count(slot) != 0; }

void PictureWindow::ToggleFold(int slot) { d_->ToggleFold(slot); }

double PictureWindow::Zoom() const { return d_->view->transform().m11(); }

void PictureWindow::SetZoom(double factor) {
  const double zoom = std::clamp(factor, kMinZoom, kMaxZoom);
  d_->view->setTransform(QTransform::fromScale(zoom, zoom));
  d_->UpdateZoomActions();
}

void PictureWindow::FitToWindow() {
  d_->fitPending = !isVisible();
  d_->view->fitInView(d_->scene->sceneRect(), Qt::KeepAspectRatio);
  if (Zoom() > kMaxZoom) SetZoom(kMaxZoom);
  d_->UpdateZoomActions();
}

void PictureWindow::FitToWidth() {
  // The view's width less a vertical scroll bar, which a picture taller than
  // the view then needs.
  const QGraphicsView* view = d_->view;
  const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  const double available = view->width() - 2.0 * view->frameWidth() - scrollBar - 2;
  SetZoom(available / d_->scene->sceneRect().width());
  d_->ScrollToLastMerge();
}

QGraphicsView* PictureWindow::View() const { return d_->view; }

QGraphicsScene* PictureWindow::Scene() const { return d_->scene.get(); }

NodeItem* PictureWindow::ItemOfSlot(int slot) const { return d_->ItemOfSlot(slot); }

QAction* PictureWindow::Action(PictureAction which) const {
  return d_->actions[static_cast<std::size_t>(which)];
}

ForestAnimation* PictureWindow::Animation() const { return &d_->animation; }

bool PictureWindow::IsPredicting() const { return d_->prediction.On(); }

void PictureWindow::PickForPrediction(int slot) {
  if (d_->reporting || !d_->prediction.On()) return;
  d_->prediction.Pick(slot, d_->snapshot);
  d_->ApplyHighlights();
}

std::vector<int> PictureWindow::PickedSlots() const { return d_->prediction.PickedSlots(); }

std::vector<int> PictureWindow::MarkedSlots() const { return d_->prediction.MarkedSlots(); }

QString PictureWindow::PredictionText() const {
  return d_->prediction.ResultField()->toPlainText();
}

QString PictureWindow::ScoreText() const { return d_->prediction.ScoreField()->text(); }
