// Counting the bytes of a stream: the hot loop of the census.
#pragma once

#include <array>
#include <cstdio>

#include "model/byte_values.h"
#include "model/huff_node.h"

using ByteCounts = std::array<Count, kByteValues>;

// Reads `stream` from its current position to its end and adds the number of
// occurrences of each byte value to `counts`. Every byte is counted exactly
// once, as a byte-at-a-time getc loop would count it, and the stream is read
// only up to the first short read (end of file or error), as that loop stops
// at the first end-of-file indication.
//
// Returns 0 when the end of the stream was reached, or the errno of a read
// error; the counts then hold what was read before it. Does not close the
// stream. The stream is read only on the calling thread; past its first
// 256 KiB block a second thread may count some of the blocks read, and that
// thread has ended whenever CountBytes returns or throws. Throws
// std::bad_alloc when no block buffer can be had.
int CountBytes(std::FILE* stream, ByteCounts& counts);

// For tests of running out of memory: after the next `successes` block
// allocations of CountBytes, on whatever thread, every one fails with
// std::bad_alloc; a negative number (as at start) lets them all succeed.
void FailBlockAllocationsAfter(int successes);
