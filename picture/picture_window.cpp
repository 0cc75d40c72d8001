#include "picture/picture_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "lesson/step_narration.h"
#include "picture/animation_setting.h"
#include "picture/forest_pane.h"
#include "picture/narration_text.h"
#include "picture/picture_settings.h"
#include "picture/picture_window_private.h"
#include "picture/step_player.h"
#include "picture/window_placement.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

const char* const kTitle = QT_TRANSLATE_NOOP("PictureWindow", "ハフマン木の図");

}  // namespace

PictureWindowPrivate::PictureWindowPrivate(PictureWindow* window)
    : q(window),
      pane(new ForestPane(Text::tr(kTitle), window)),
      player(new StepPlayer(window, QStringLiteral("playbackSpeed"))),
      narration(new QPlainTextEdit(window)),
      prediction(window),
      practice(window),
      actions{} {
  const PictureBars bars = BuildPictureActions(*this);
  player->SpeedControl()->setToolTip(Text::tr("再生の速さ（1 秒あたりのステップ数）"));
  player->onStep = [this] { return PlayStep(); };
  player->onPlayingChanged = [this](bool) { UpdateActions(); };
  pane->onNodeSelected = [this](int slot) {
    if (q->onNodeSelected) q->onNodeSelected(slot);
  };
  pane->onNodeClicked = [this](int slot) {
    if (!prediction.On()) return;
    prediction.Pick(slot, pane->Snapshot());
    ShowMarks();
  };
  pane->onZoomChanged = [this] { UpdateActions(); };
  QToolBar* predictionBar = prediction.Bar();
  predictionBar->addSeparator();
  predictionBar->addWidget(prediction.ScoreField());

  // The remembered orientation and animation switch; their actions' handlers
  // find them already so.
  pane->SetOrientation(StoredOrientation());
  Action(PictureAction::Landscape)->setChecked(pane->LayoutOrientation() == Orientation::kRight);
  Action(PictureAction::Animate)->setChecked(AnimationEnabled());

  // Two lines of text, wrapped: a sentence about a step is longer than the
  // window is wide. A read-only text field, so that screen readers get it.
  narration->setObjectName(QStringLiteral("narration"));
  narration->setAccessibleName(Text::tr("ステップの説明"));
  narration->setReadOnly(true);
  narration->setTabChangesFocus(true);
  narration->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  narration->setFixedHeight(static_cast<int>(narration->fontMetrics().lineSpacing() * 2.6) +
                            2 * narration->frameWidth() + 8);

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(bars.steps);
  layout->addWidget(bars.play);
  layout->addWidget(bars.output);
  layout->addWidget(pane, 1);
  layout->addWidget(prediction.Panel());
  layout->addWidget(practice.Panel());
  layout->addWidget(narration);

  redraw.setSingleShot(true);
  redraw.setInterval(0);
  QObject::connect(&redraw, &QTimer::timeout, q, [this] { q->ShowForest(std::move(pending)); });
  UpdateActions();
  // The picture has the keys at first, so that Space plays rather than
  // typing into the speed control.
  pane->View()->setFocus();
}

void PictureWindowPrivate::FirstStep(bool) { GoTo(pane->Targets().first); }
void PictureWindowPrivate::BackStep(bool) { GoTo(pane->Targets().back); }
void PictureWindowPrivate::ForwardStep(bool) { GoTo(pane->Targets().forward); }
void PictureWindowPrivate::CompleteTree(bool) { GoTo(pane->Targets().complete); }
void PictureWindowPrivate::ZoomIn(bool) { pane->ZoomIn(); }
void PictureWindowPrivate::ZoomOut(bool) { pane->ZoomOut(); }
void PictureWindowPrivate::FitToWindow(bool) { q->FitToWindow(); }
void PictureWindowPrivate::FitToWidth(bool) { q->FitToWidth(); }

void PictureWindowPrivate::Landscape(bool on) {
  const Orientation orientation = on ? Orientation::kRight : Orientation::kDown;
  if (orientation == pane->LayoutOrientation()) return;
  pane->SetOrientation(orientation);
  StoreOrientation(orientation);
}

void PictureWindowPrivate::FocusFind(bool) {
  // As in every find field: the field gets the keys with its text selected,
  // so that what is typed next replaces the last query.
  pane->FindField()->setFocus(Qt::ShortcutFocusReason);
  pane->FindField()->selectAll();
}

void PictureWindowPrivate::PlayOrPause(bool) {
  if (player->Playing()) {
    player->Stop();
  } else {
    player->Play();
  }
}

void PictureWindowPrivate::AnimateSteps(bool on) {
  SetAnimationEnabled(on);
  if (!on) pane->Animation()->Finish();
}

void PictureWindowPrivate::EnterMessage(bool) {
  if (q->onEnterMessage) q->onEnterMessage();
}

void PictureWindowPrivate::EnterCounts(bool) {
  if (q->onEnterCounts) q->onEnterCounts();
}

void PictureWindowPrivate::ShowCoding(bool) {
  if (q->onShowCoding) q->onShowCoding();
}

void PictureWindowPrivate::ShowStats(bool) {
  if (q->onShowStats) q->onShowStats();
}

void PictureWindowPrivate::Predict(bool on) {
  prediction.SetOn(on, pane->Snapshot());
  UpdateActions();
  ShowMarks();
}

void PictureWindowPrivate::Confirm(bool) {
  // Return in the search field searches, as it does without predicting.
  if (pane->FindField()->hasFocus()) {
    q->Find(pane->FindField()->text());
    return;
  }
  if (practice.AnswerHasFocus()) {
    practice.Check();
    return;
  }
  if (!prediction.On()) return;
  const PredictionCheck check = prediction.Confirm(pane->Snapshot());
  if (IsCorrect(check.verdict)) {
    // The tool's own step, as 1つ進む makes it: animated, narrated, undone
    // like any other.
    predictedStep = true;
    GoTo(pane->Targets().forward);
    predictedStep = false;
  }
  ShowMarks();
}

void PictureWindowPrivate::Reveal(bool) {
  prediction.Reveal(pane->Snapshot());
  ShowMarks();
}

void PictureWindowPrivate::ShowMarks() {
  pane->SetMarks(prediction.PickedSlots(), prediction.MarkedSlots());
}

void PictureWindowPrivate::GoTo(const std::optional<ForestStep>& target) {
  // The user's own step ends playing.
  player->Stop();
  if (!target || !q->onGoToStep) return;
  if (std::optional<ForestSnapshot> next = q->onGoToStep(*target)) Show(std::move(*next));
}

bool PictureWindowPrivate::PlayStep() {
  const std::optional<ForestStep> forward = pane->Targets().forward;
  if (!forward || !q->onGoToStep) return false;
  std::optional<ForestSnapshot> next = q->onGoToStep(*forward);
  if (!next) return false;
  Show(std::move(*next));
  return pane->Targets().forward.has_value();
}

void PictureWindowPrivate::Show(ForestSnapshot next) {
  prediction.ForestChanged(next, predictedStep);
  ShowMarks();
  const ForestPane::Change change = pane->Show(std::move(next));
  UpdateActions();
  const ForestSnapshot& shown = pane->Snapshot();
  practice.ForestChanged(shown);
  const QFontMetrics metrics(narration->font());
  narration->setPlainText(NarrationText(NarrateStep(
      shown, shown.step, change.sameSource ? std::optional(change.previousStep) : std::nullopt,
      [&metrics](int value) { return metrics.inFontUcs4(static_cast<uint>(value)); })));
  if (change.sameSource && change.previousStep != shown.step) Animate(change.places);
}

void PictureWindowPrivate::Animate(const ForestAnimation::Places& from) {
  if (!q->isVisible() || !Action(PictureAction::Animate)->isChecked()) {
    return;
  }
  // A step never lasts longer than the pace it is played at.
  const int duration = player->Playing()
                           ? std::min(ForestAnimation::kDurationMs, player->IntervalMs() * 4 / 5)
                           : ForestAnimation::kDurationMs;
  pane->Animate(from, duration);
}

PictureWindow::PictureWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), d_(new PictureWindowPrivate(this)) {
  setWindowTitle(Text::tr(kTitle));
  resize(1000, 700);
  KeepInsideAvailableScreen(this);
}

PictureWindow::~PictureWindow() {
  // The pane and the player call back into the window's insides: the pane
  // goes first, and the player (which closing the window as it goes stops)
  // falls silent.
  delete d_->pane;
  d_->player->onStep = nullptr;
  d_->player->onPlayingChanged = nullptr;
  delete d_;
}

void PictureWindow::ShowForest(ForestSnapshot snapshot) {
  if (d_->pane->Reporting()) {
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

void PictureWindow::SelectSlot(int slot) { d_->pane->SelectSlot(slot); }

int PictureWindow::SelectedSlot() const { return d_->pane->SelectedSlot(); }

void PictureWindow::HighlightPath(int slot) { d_->pane->HighlightPath(slot); }

void PictureWindow::HighlightNode(int slot) { d_->pane->HighlightNode(slot); }

int PictureWindow::HighlightedPath() const { return d_->pane->HighlightedPath(); }

int PictureWindow::HighlightedNode() const { return d_->pane->HighlightedNode(); }

void PictureWindow::SetSourceName(const QString& name) {
  // Another source: no folds, and the whole of it in view. (A new source of
  // the same name is told apart by ShowForest, from its leaves.)
  if (!name.isEmpty() && name != d_->sourceName) d_->pane->StartAfresh();
  d_->sourceName = name;
  const QString title = Text::tr(kTitle);
  setWindowTitle(name.isEmpty() ? title : title + QStringLiteral(" — ") + name);
}

QString PictureWindow::SourceName() const { return d_->sourceName; }

QString PictureWindow::InformationText() const { return d_->pane->InformationText(); }

QString PictureWindow::StepText() const { return d_->pane->StepText(); }

QString PictureWindow::NarrationText() const { return d_->narration->toPlainText(); }

bool PictureWindow::IsPlaying() const { return d_->player->Playing(); }

Orientation PictureWindow::LayoutOrientation() const { return d_->pane->LayoutOrientation(); }

void PictureWindow::SetOrientation(Orientation orientation) {
  // The action's handler turns the picture, when the action changes.
  Action(PictureAction::Landscape)->setChecked(orientation == Orientation::kRight);
}

bool PictureWindow::Find(const QString& text) { return d_->pane->Find(text); }

bool PictureWindow::IsFolded(int slot) const { return d_->pane->IsFolded(slot); }

void PictureWindow::ToggleFold(int slot) { d_->pane->ToggleFold(slot); }

double PictureWindow::Zoom() const { return d_->pane->Zoom(); }

void PictureWindow::SetZoom(double factor) { d_->pane->SetZoom(factor); }

void PictureWindow::FitToWindow() { d_->pane->FitToWindow(); }

void PictureWindow::FitToWidth() { d_->pane->FitToWidth(); }

QGraphicsView* PictureWindow::View() const { return d_->pane->View(); }

QGraphicsScene* PictureWindow::Scene() const { return d_->pane->Scene(); }

NodeItem* PictureWindow::ItemOfSlot(int slot) const { return d_->pane->ItemOfSlot(slot); }

QAction* PictureWindow::Action(PictureAction which) const { return d_->Action(which); }

ForestAnimation* PictureWindow::Animation() const { return d_->pane->Animation(); }

bool PictureWindow::IsPredicting() const { return d_->prediction.On(); }

void PictureWindow::PickForPrediction(int slot) {
  if (d_->pane->Reporting() || !d_->prediction.On()) return;
  d_->prediction.Pick(slot, d_->pane->Snapshot());
  d_->ShowMarks();
}

std::vector<int> PictureWindow::PickedSlots() const { return d_->prediction.PickedSlots(); }

std::vector<int> PictureWindow::MarkedSlots() const { return d_->prediction.MarkedSlots(); }

QString PictureWindow::PredictionText() const {
  return d_->prediction.ResultField()->toPlainText();
}

QString PictureWindow::ScoreText() const { return d_->prediction.ScoreField()->text(); }

void PictureWindow::StartNewSource() {
  d_->prediction.NewSource();
  d_->practice.NewSource();
}

void PictureWindow::StartPractice(ExercisePractice kind, std::uint32_t seed) {
  d_->practice.Start(kind, seed, d_->pane->Snapshot());
}

ExercisePractice PictureWindow::Practice() const { return d_->practice.Kind(); }

QString PictureWindow::PracticeTaskText() const { return d_->practice.TaskText(); }
QString PictureWindow::PracticeResultText() const { return d_->practice.ResultText(); }
QString PictureWindow::PracticeMarksText() const { return d_->practice.MarksText(); }
QString PictureWindow::PracticeScoreText() const { return d_->practice.ScoreText(); }
