// The code table of a finished listing: one line per leaf and a summary.
#pragma once

#include <ostream>

// REQUIRES: the current forest has been listed (ListRoots), so every leaf in
// NodePool holds its code.
//
// Writes, for each leaf in byte-value order, a tab-separated line: the byte
// value as two hex digits, its count, its code length and its code. Then one
// line "total", tab-separated: total bytes, encoded size in bits (sum of
// count x code length), average code length in bits per byte and the Shannon
// entropy of the counts in bits per byte. Writes nothing for an empty model.
void WriteCodeTable(std::ostream& out);
