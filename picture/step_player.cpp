#include "picture/step_player.h"

#include <QEvent>
#include <QWidget>

StepPlayer::StepPlayer(QWidget* window) : QObject(window) {
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  window->installEventFilter(this);
}

void StepPlayer::Play() {
  if (playing_) return;
  SetPlaying(true);
  Tick();
  if (playing_) timer_.start();
}

void StepPlayer::Stop() {
  if (!playing_) return;
  timer_.stop();
  SetPlaying(false);
}

void StepPlayer::SetIntervalMs(int interval) { timer_.setInterval(interval); }

bool StepPlayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide || event->type() == QEvent::Close) Stop();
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
