// The byte census: turns one input stream into the starting forest.
#pragma once

#include <cstdio>

// REQUIRES: NodePool and RootList are empty (ResetModel() has run since the
// last census); `stream` is open for reading in binary mode.
//
// Reads `stream` to its end, closes it, and leaves, for the n distinct byte
// values that occur:
//   - NodePool: 2n-1 records; slots 0..n-1 the leaves ordered by
//     OrderByCount() (ascending count; equal counts as that sort leaves them
//     when it orders all 256 census records, zero counts included), slots
//     n..2n-2 empty parent slots;
//   - UsedSlots = n, RootList entry i -> NodePool slot i;
//   - GenerationDone untouched.
// An empty stream leaves the model empty (n = 0, UsedSlots = 0).
//
// On a read error the stream is still closed, the model is left empty
// (ResetModel()), and std::system_error carrying the OS's error code is
// thrown: a partial count is never presented as the file's.
void TakeCensus(std::FILE* stream);
