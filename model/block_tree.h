// The code lengths of the tool's own Huffman tree for a table of byte
// counts, built quickly enough to be built for every block that the coder
// codes.
#pragma once

#include "model/byte_code_lengths.h"
#include "model/byte_count.h"

// Each leaf's depth in the complete tree that the census and the Generate
// button build from `counts`, exactly as the code table shows it; values
// that do not occur have no code, and a lone value gets length 0.
//
// The tree is not built on a forest: the same merges are run on a compact
// list of (count, node) pairs, ordered by the very sort procedure the
// forest's root list is ordered by, so that equal counts end in the same
// order and the same roots merge. Where no two roots have the same count,
// the order is the only ascending one, and in a list short enough for the
// sort to order it by insertion the order is the stable one: in both, the
// new root is inserted at its place instead of sorting the list again.
CodeLengths TreeCodeLengths(const ByteCounts& counts);
