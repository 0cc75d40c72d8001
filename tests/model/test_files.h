// Small fixtures for the model tests: input streams with given bytes, and
// the model opened on them as the Open command opens a file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "model/huff_node.h"

// A stream positioned at the start of an anonymous temporary file holding
// `bytes`. The census closes it.
std::FILE* StreamOf(const std::string& bytes);

class Forest;

// ResetModel() and TakeCensus() of `forest` on `bytes`.
void OpenBytes(Forest& forest, const std::string& bytes);
// The same on the window's forest, for the tests of the model's own state.
void OpenBytes(const std::string& bytes);

// Bytes in which value i occurs counts[i] times, values in ascending order.
std::string BytesWithCounts(const std::vector<std::pair<int, int>>& counts);

// Names a node for comparisons: a leaf by its two hex digits ("6C"), a parent
// as "P<k>" where k is the merge that made it (1 for the first).
std::string NodeName(const HuffNode* node);

// The names of the RootList entries, space-separated.
std::string RootNames();
