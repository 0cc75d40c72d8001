#include "picture/step_player.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QWidget>

#include "picture/playback_speed.h"

namespace {

// The pace control's texts are in the picture window's context of the
// translations, in whichever window it is.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

}  // namespace

StepPlayer::StepPlayer(QWidget* window, const QString& speedName)
    : QObject(window), speed_(new QDoubleSpinBox(window)) {
  speed_->setObjectName(speedName);
  speed_->setAccessibleName(Text::tr("速さ"));
  speed_->setRange(kMinStepsPerSecond, kMaxStepsPerSecond);
  speed_->setDecimals(1);
  speed_->setSingleStep(0.5);
  speed_->setSuffix(Text::tr(" ステップ/秒"));
  speed_->setFocusPolicy(Qt::StrongFocus);
  TakeUpPace();
  QObject::connect(speed_, &QDoubleSpinBox::valueChanged, this, [this](double stepsPerSecond) {
    SetPlaybackStepsPerSecond(stepsPerSecond);
    timer_.setInterval(PlaybackIntervalMs());
  });
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  window->installEventFilter(this);
}

void StepPlayer::Play() {
  if (playing_) return;
  TakeUpPace();
  SetPlaying(true);
  Tick();
  if (playing_) timer_.start();
}

void StepPlayer::Stop() {
  if (!playing_) return;
  timer_.stop();
  SetPlaying(false);
}

void StepPlayer::TakeUpPace() {
  speed_->setValue(PlaybackStepsPerSecond());
  timer_.setInterval(PlaybackIntervalMs());
}

bool StepPlayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide || event->type() == QEvent::Close) Stop();
  if (event->type() == QEvent::Show) TakeUpPace();
  return QObject::eventFilter(watched, event);
}

void StepPlayer::Tick() {
  // A step that shows an error box runs the event loop: the timer must not
  // start another step inside it.
  if (stepping_) return;
  stepping_ = true;
  const bool more = onStep && onStep();
  stepping_ = false;
  // A step that fails or leads nowhere ends playing rather than being tried
  // again and again.
  if (!more) Stop();
}

void StepPlayer::SetPlaying(bool playing) {
  playing_ = playing;
  if (onPlayingChanged) onPlayingChanged(playing);
}
