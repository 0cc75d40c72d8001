// The pace at which steps are played, in steps per second: the picture
// window's 再生 and the step-by-step decoding walk share one setting, which
// is remembered from one run to the next.
#pragma once

#include "lesson/playback_pace.h"

// The remembered pace, within [kMinStepsPerSecond, kMaxStepsPerSecond];
// kDefaultStepsPerSecond until one was set.
double PlaybackStepsPerSecond();
// Remembers `stepsPerSecond`, brought within the bounds first.
void SetPlaybackStepsPerSecond(double stepsPerSecond);
// The time between two played steps at the remembered pace.
int PlaybackIntervalMs();
