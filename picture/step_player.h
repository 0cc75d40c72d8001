// Playing steps one after another at a steady pace, as if the user pressed
// "1つ進む" again and again, until there is no step left or something stops
// it; and the pace control that goes with it. The picture window's 再生 and
// the encode/decode window's walk each have one player, and their pace
// controls share the one remembered pace (playback_speed.h).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QDoubleSpinBox;
class QWidget;

class StepPlayer : public QObject {
 public:
  // Playing stops when `window` is hidden or closed. The pace control,
  // named `speedName`, is a child of `window` for the window to place.
  StepPlayer(QWidget* window, const QString& speedName);

  // Takes one step; returns true when it did and there is another one to
  // take, false to stop playing.
  std::function<bool()> onStep;
  // Called when playing starts and when it stops.
  std::function<void(bool playing)> onPlayingChanged;

  // Takes up the remembered pace, takes one step at once and then one every
  // interval, while onStep returns true. Does nothing while playing.
  void Play();
  // Stops playing; nothing when not playing.
  void Stop();
  bool Playing() const { return playing_; }
  // The time between two steps at the pace set.
  int IntervalMs() const { return timer_.interval(); }

  // Steps per second, within the remembered pace's bounds. A pace the user
  // sets is remembered and takes effect at once, also while playing; the
  // control shows the remembered pace again whenever the window is shown
  // and whenever playing starts, as another window may have changed it.
  QDoubleSpinBox* SpeedControl() const { return speed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Tick();
  void SetPlaying(bool playing);
  // The control and the interval at the remembered pace.
  void TakeUpPace();

  QDoubleSpinBox* const speed_;
  QTimer timer_;
  bool playing_ = false;
  bool stepping_ = false;  // Inside onStep.
};
