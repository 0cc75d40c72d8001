// The forest as a Graphviz DOT graph, for `dot -Tsvg` and the like.
//
// One digraph. Nodes are named n<i> after their place in the listing
// (pre-order, roots in RootList order), labelled exactly as the listing
// labels them, leaves as boxes and parents as ellipses; the parent the last
// merge made and its two children are filled in amber. `ordering=out` keeps
// each parent's "0" child left of its "1" child; every edge is labelled with
// its bit.
#pragma once

#include <ostream>

#include "layout/forest_layout.h"
#include "model/forest_snapshot.h"

// Writes the graph, with rankdir=LR when `orientation` is right (the root on
// the left, the 0-child above the 1-child). Quotes and backslashes in labels
// are escaped.
void WriteDot(std::ostream& out, const ForestSnapshot& snapshot,
              Orientation orientation = Orientation::kDown);
