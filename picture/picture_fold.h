// Folding subtrees of the picture: a folded parent is drawn as one box with
// the number of leaves below it and their total count, and everything below
// it is hidden. Only the drawing changes; the layout keeps its places, so
// unfolding puts everything back where it was.
#pragma once

#include <set>

#include "model/forest_snapshot.h"
#include "picture/forest_scene.h"

// Folds, in `items` drawn from `snapshot`, every parent whose NodePool slot
// is in `folded` (slots of leaves or of nodes not drawn are passed over).
void ApplyFolds(const ForestSnapshot& snapshot, const ForestItems& items,
                const std::set<int>& folded);

// The number of leaves in the subtree of snapshot node `index`.
int LeavesBelow(const ForestSnapshot& snapshot, int index);
