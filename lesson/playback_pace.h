// The pace at which steps are played, in steps per second: the bounds and
// the default that the picture window's 再生, the decoding walk and the web
// page share.
#pragma once

constexpr double kMinStepsPerSecond = 0.5;
constexpr double kMaxStepsPerSecond = 10.0;
constexpr double kDefaultStepsPerSecond = 2.0;
