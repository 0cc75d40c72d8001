#include "lesson/step_navigation.h"

StepTargets StepTargetsFrom(ForestStep current, std::size_t mergesToComplete, bool modelEmpty) {
  StepTargets targets;
  if (modelEmpty) return targets;

  const ForestStep first{0, false};
  const ForestStep complete{mergesToComplete, true};
  if (current != first) targets.first = first;
  // With one byte value there is nothing to merge: going forward would only
  // mark the lone leaf complete, which the picture does not show.
  if (current != complete && mergesToComplete > 0) targets.complete = complete;

  if (current.merges > 0) {
    targets.back = ForestStep{current.merges - 1, false};
  } else if (current.done) {
    targets.back = first;  // A one-value file: only the completion to undo.
  }

  if (current.merges < mergesToComplete) {
    const std::size_t next = current.merges + 1;
    targets.forward = ForestStep{next, next == mergesToComplete};
  } else if (!current.done && mergesToComplete > 0) {
    targets.forward = complete;
  }
  return targets;
}
