// Whether the picture window animates its steps: remembered from one run to
// the next, on unless the user turned it off.
#pragma once

bool AnimationEnabled();
void SetAnimationEnabled(bool enabled);
