// Building the tree: the merge step and the generation run.
#pragma once

#include "model/forest.h"

// REQUIRES (checked by assert): at least two RootList entries and a free
// pool slot at UsedSlots.
// Joins the first two roots (left = first, right = second) under a new parent
// in slot UsedSlots, puts it first in RootList in their place, and orders
// RootList again with OrderByCount(). Allocates nothing.
void MergeStep(Forest& forest);

// Does nothing and returns false when the pool is empty or the tree is
// already complete. Otherwise merges until one root is left (or once, when
// `stepMode` is set; none when only one root is left) and returns true: the
// forest must then be listed again.
bool RunGeneration(Forest& forest, bool stepMode);

// When exactly one root is left, marks the tree complete (GenerationDone) and
// returns true; otherwise returns false and changes nothing.
bool CompleteIfSingleRoot(Forest& forest);

// One click of the Generate button: RunGeneration(stepMode), then, when that
// ran, CompleteIfSingleRoot(). Returns RunGeneration's answer: whether the
// forest must be listed again. GenerationDone then tells whether the tree is
// complete.
bool ClickGenerate(Forest& forest, bool stepMode);
