// Playing steps one after another at a steady pace, as if the user pressed
// "1つ進む" again and again, until there is no step left or something stops
// it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

class StepPlayer : public QObject {
 public:
  // Playing stops when `window` is hidden or closed.
  explicit StepPlayer(QWidget* window);

  // Takes one step; returns true when it did and there is another one to
  // take, false to stop playing.
  std::function<bool()> onStep;
  // Called when playing starts and when it stops.
  std::function<void(bool playing)> onPlayingChanged;

  // Takes one step at once and then one every interval, while onStep
  // returns true. Does nothing while playing.
  void Play();
  // Stops playing; nothing when not playing.
  void Stop();
  bool Playing() const { return playing_; }
  // The time between two steps; takes effect at once, also while playing.
  void SetIntervalMs(int interval);
  int IntervalMs() const { return timer_.interval(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Tick();
  void SetPlaying(bool playing);

  QTimer timer_;
  bool playing_ = false;
  bool stepping_ = false;  // Inside onStep.
};
