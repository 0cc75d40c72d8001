// Going back and forth through the merges of one file's tree.
//
// The model is deterministic: the forest after k merges is always the same
// for the same census. So any earlier (or later) forest is rebuilt exactly
// by restoring the census's ordered leaves and replaying k merges; the file
// is never read again.
#pragma once

#include <cstddef>
#include <vector>

#include "model/forest.h"

// Where the forest stands: after how many merges, and whether the tree has
// been marked complete (a one-value file is complete after its first
// Generate click without any merge).
struct ForestStep {
  std::size_t merges = 0;
  bool done = false;

  friend bool operator==(const ForestStep& a, const ForestStep& b) {
    return a.merges == b.merges && a.done == b.done;
  }
  friend bool operator!=(const ForestStep& a, const ForestStep& b) { return !(a == b); }
};

// The number of merges that completes the tree: n-1 for n leaves, 0 for an
// empty model.
std::size_t MergesToComplete(const Forest& forest);

// The step the model is at now.
ForestStep CurrentStep(const Forest& forest);

// REQUIRES (checked by assert): a census has built the model since the last
// ResetModel(); step.merges <= MergesToComplete(); step.done only when
// step.merges == MergesToComplete().
//
// Rebuilds the forest as it stands after `step.merges` merges from the
// census's leaves, and marks it complete when `step.done`. Ends the validity
// of every link into the model (ModelEpoch changes), even when the step is
// the current one.
void GoToStep(Forest& forest, ForestStep step);

// The undo and redo lists of the window's commands that move the forest.
class StepHistory {
 public:
  // Forgets everything: a new file starts a new history.
  void Clear();

  // Records a command that moved the forest from `before` to `after`; a
  // command that did not move it is not recorded. Drops the redo list.
  void Record(ForestStep before, ForestStep after);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // REQUIRES: CanUndo() / CanRedo(). Returns the step to go to, and moves
  // the command to the other list.
  ForestStep Undo();
  ForestStep Redo();

 private:
  struct Move {
    ForestStep before;
    ForestStep after;
  };
  std::vector<Move> undo_;
  std::vector<Move> redo_;
};
