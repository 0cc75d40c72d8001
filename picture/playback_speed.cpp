#include "picture/playback_speed.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <cmath>

namespace {

const char kKey[] = "playback/stepsPerSecond";

double Bounded(double stepsPerSecond) {
  if (!std::isfinite(stepsPerSecond)) return kDefaultStepsPerSecond;
  return std::clamp(stepsPerSecond, kMinStepsPerSecond, kMaxStepsPerSecond);
}

}  // namespace

double PlaybackStepsPerSecond() {
  const QSettings settings;
  bool ok = false;
  const double stored = settings.value(QString::fromLatin1(kKey)).toDouble(&ok);
  return ok ? Bounded(stored) : kDefaultStepsPerSecond;
}

void SetPlaybackStepsPerSecond(double stepsPerSecond) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kKey), Bounded(stepsPerSecond));
}

int PlaybackIntervalMs() {
  return static_cast<int>(std::lround(1000.0 / PlaybackStepsPerSecond()));
}
