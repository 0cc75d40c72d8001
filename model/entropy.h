// Shannon entropy: the least number of bits per symbol that any code of
// single symbols needs, on average, for symbols that occur with the given
// counts.
#pragma once

#include <cstddef>

#include "model/huff_node.h"

// Shannon entropy, in bits per symbol, of the n counts at `counts`; 0 when
// they are all 0. Counts of 0 take no part. Summed in long double, so that
// the 256 terms of a file's census lose nothing a double shows.
double EntropyOf(const Count* counts, std::size_t n);
