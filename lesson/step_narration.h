// The narration line of the picture window: what the last step did, and
// why, in one or two sentences, from the forest as it is now.
//
// Standard library only, so that every sentence can be checked against the
// model without a window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "layout/forest_snapshot.h"
#include "model/history.h"

// REQUIRES: `now` is TakeSnapshot()'s with the model at `step`; `from`,
// when given, is a step of the same file's forest (SameLeaves).
//
// The narration (UTF-8) for the forest `now`, reached from `from` (nothing:
// a new forest, or the first one shown):
//   - right after Open (step 0): how many distinct byte values (or
//     characters) there are,
//     each a leaf;
//   - after a merge: the two roots it joined, a parent labelled exactly as
//     the listing showed it just before ("[ROOT]8"), a leaf by its
//     character and code, then its count (「'e'(65)」(4回), 「'も'(U+3082)」,
//     「(0A)」 where there is no character to see or `drawable` says the
//     font lacks it), the new root
//     as listed now, and why those two: they were the first two roots, the
//     two of least count in the order the sort leaves equal counts;
//   - at the complete tree, also the total size in bits and the average
//     code length;
//   - when `from` is not the step just before (a jump, one step back, an
//     undo), first where the forest went from where, and the merge then
//     told as the last one done.
// An empty model gives an empty text.
std::string NarrateStep(const ForestSnapshot& now, ForestStep step,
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
