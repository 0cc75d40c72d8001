// The byte census: turns one input stream into the starting forest.
#pragma once

#include <cstdio>

#include "model/byte_count.h"
#include "model/forest.h"

// REQUIRES (checked by assert): NodePool and RootList are empty
// (ResetModel() has run since the last census).
//
// Builds the starting forest from the counts of the 256 byte values: for
// the n values whose count is not zero it leaves
//   - NodePool: 2n-1 records; slots 0..n-1 the leaves ordered by
//     OrderByCount() (ascending count; equal counts as that sort leaves them
//     when it orders all 256 census records, zero counts included), slots
//     n..2n-2 empty parent slots;
//   - UsedSlots = n, RootList entry i -> NodePool slot i;
//   - CensusLeaves: a copy of the n leaves;
//   - GenerationDone untouched.
// All counts zero leave the model empty (n = 0, UsedSlots = 0).
void BuildLeaves(Forest& forest, const ByteCounts& counts);

// REQUIRES: NodePool holds the census records, one per symbol in the
// census's order, zero counts included, and RootList is empty.
// Orders the records with OrderByCount() and drops those of count zero,
// leaving n leaves; then sizes the pool to 2n-1 records, points RootList entry i at slot i, sets
// UsedSlots to n and keeps a copy of the leaves as CensusLeaves. Shared by
// the census of bytes and that of characters.
void FinishLeaves(Forest& forest);

// REQUIRES (checked by assert): as BuildLeaves; `stream` is open for
// reading in binary mode.
//
// Takes `stream` over: it is closed on every path, whatever happens. Reads
// it to its end and builds the starting forest from its byte counts, as
// BuildLeaves() describes.
//
// On a read error the forest is left empty (ResetModel()), and
// std::system_error carrying the OS's error code is thrown: a partial count
// is never presented as the file's.
void TakeCensus(Forest& forest, std::FILE* stream);
