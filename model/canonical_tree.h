// Drawing a code given by its lengths: the tree whose leaves' paths are the
// canonical codes, and fresh copies of a census, so that one file's counts
// can be built into several trees side by side.
#pragma once

#include <vector>

#include "model/forest.h"

// REQUIRES: `census` holds a census (CensusLeaves not empty or the forest
// empty); `copy` is empty.
// Makes `copy` the forest right after that census: the same leaves in the
// same order, no merge yet, of the same symbols.
void CopyCensus(const Forest& census, Forest& copy);

// REQUIRES: `forest` as right after a census of n >= 2 symbols (no merge);
// `lengths` gives one length >= 1 per symbol in ascending symbol value, and
// their Kraft sum is exactly 1 (as LimitedCodeLengths gives them).
// Throws std::invalid_argument otherwise.
//
// Builds the one tree whose leaves' paths are the canonical codes of those
// lengths (assigned in order of length, then symbol value): each parent is
// made after both its children, in the next pool slot, the 0-child left.
// RootList then holds the root, and the tree is marked complete.
void BuildCanonicalTree(Forest& forest, const std::vector<int>& lengths);
