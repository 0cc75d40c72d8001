// Where the picture window's step actions lead from the step the forest is
// at: the first step, one merge back, one merge forward, the complete tree.
#pragma once

#include <cstddef>
#include <optional>

#include "model/history.h"

struct StepTargets {
  std::optional<ForestStep> first;     // Right after Open: no merge.
  std::optional<ForestStep> back;      // One merge less.
  std::optional<ForestStep> forward;   // One merge more, as a Generate click in step mode.
  std::optional<ForestStep> complete;  // The finished tree, marked complete.
};

// REQUIRES: unless `modelEmpty`, current.merges <= mergesToComplete and
// current.done only when current.merges == mergesToComplete (as
// CurrentStep() and MergesToComplete() give them).
//
// Gives each action's step, or nothing when the action has nowhere to go
// (it is then disabled): every one is nothing for an empty model, and none
// leads to the step the forest is already at. Going forward onto the last
// merge marks the tree complete, as the Generate click does; so the complete
// tree is {mergesToComplete, done}, also for a one-value file (0 merges), and
// one step back from it is the last merge undone (or, for a one-value file,
// the same forest not yet marked complete).
StepTargets StepTargetsFrom(ForestStep current, std::size_t mergesToComplete, bool modelEmpty);
