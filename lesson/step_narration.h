// What the narration line of the picture window tells: what the last step
// did, and why, from the forest as it is now.
//
// Standard library only, so that what is told can be checked against the
// model without a window; the window words it in its language.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/symbol_unit.h"
#include "model/tie_rules.h"

// What the narration says of one of the two roots a merge joined.
struct NarratedRoot {
  bool leaf = false;
  // A parent's label as a root ("[ROOT]8").
  std::string label;
  // A leaf's symbol, and whether the font can draw its character.
  int symbol = 0;
  bool drawable = true;
  std::uint64_t count = 0;
};

// The two queues of the two-queue rules: the leaves, least count first
// (equal counts by symbol value), and the parents, in the order they were
// made.
enum class TieQueue { kLeaves, kParents };

// How a two-queue rule took one of the two roots a merge joined: from the
// front of which queue, and what the front of the other queue was then.
// The reason follows: the other queue was empty, or its front had more,
// or the counts were equal and the rule takes this queue first.
struct QueueTake {
  TieQueue from = TieQueue::kLeaves;
  bool otherEmpty = true;
  NarratedRoot otherFront;  // when !otherEmpty
};

// How the step shown was reached from the one shown before.
enum class StepMove {
  kForward,  // a new forest, the same step, or one step forward
  kOneBack,  // one step back
  kJump,     // any other move: a jump, several steps, an undo
};

// What happened at the step shown.
enum class StepEvent {
  kNothing,  // an empty model: nothing to say
  kLeaves,   // step 0: the leaves, one per distinct symbol, are the roots
  kOneLeaf,  // a single distinct symbol: its leaf is the tree
  kMerge,    // a merge joined two roots into a new one
};

// The narration of a step as a record, for the window to word: what the
// last step did, and why, from the forest as it is now.
struct StepNarration {
  StepMove move = StepMove::kForward;
  ForestStep from{};  // where the forest came from, for kOneBack and kJump
  ForestStep to{};
  StepEvent event = StepEvent::kNothing;
  SymbolUnit unit = SymbolUnit::kBytes;
  // The rule the forest's merges broke ties by (the snapshot's).
  TieRule rule = TieRule::kSort;
  int leaves = 0;  // the distinct symbols, for kLeaves
  // For kMerge: the two roots joined, the 0-child first, and the new root's
  // label as listed now. By the sort, they were the first two roots, the
  // two of least count in the order the sort leaves equal counts; by a
  // two-queue rule, the two fronts taken one after the other, as
  // leftTake and rightTake tell.
  NarratedRoot left;
  NarratedRoot right;
  std::string parent;
  QueueTake leftTake;   // for kMerge by a two-queue rule
  QueueTake rightTake;  // likewise, after `left` was taken
  // At the complete tree: the coded size in bits, exact up to 2^64 bits,
  // and the average code length in bits per symbol.
  bool complete = false;
  long double totalBits = 0;
  long double averageBits = 0;
};

// REQUIRES: `now` is TakeSnapshot()'s with the model at `step`; `from`,
// when given, is a step of the same file's forest (SameLeaves).
//
// The narration of the forest `now`, reached from `from` (nothing: a new
// forest, or the first one shown), built by the rule `now.tieRule` names
// (for a two-queue rule, as BuildTwoQueueForest leaves the pool: the leaves
// in slots 0..n-1 in the leaf queue's order, the parents after them in the
// order made). A leaf is named by its symbol and count; `drawable` says
// whether the font has a character (all do when it is empty). When `from`
// is not the step just before, the merge told is the last one done. An
// empty model gives kNothing.
StepNarration NarrateStep(const ForestSnapshot& now, ForestStep step,
                          const std::optional<ForestStep>& from,
                          const std::function<bool(int)>& drawable = {});

// The label `node` has, or had, as a root: listed at the top level, without
// a path, "[ROOT]" for a parent ("0[NODE]4" -> "[ROOT]4", "10[62]2" ->
// "[62]2").
std::string LabelAsRoot(const SnapshotNode& node);

// True when `a` and `b` are forests of the same census: as many leaves,
// each slot holding the same byte value with the same count. Both empty
// counts as not the same.
bool SameLeaves(const ForestSnapshot& a, const ForestSnapshot& b);
