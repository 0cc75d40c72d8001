// Forests to lay out and draw: byte distributions opened as the Open command
// opens a file, walked through every merge, and the listing of each state.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/huff_node.h"

struct ForestCase {
  std::string name;   // A test-name suffix: letters, digits and '_' only.
  std::string bytes;  // The file's content.
};

// One leaf; two leaves; 256 byte values with uneven counts; Fibonacci
// counts, whose complete tree is as deep as the values are many; and real
// files of the source tree (text, C++ source, a PNG image).
std::vector<ForestCase> ForestCases();

class Forest;

// Opens `bytes` in `forest` and calls `visit(step)` after the census (step
// 0) and after each Generate click in step mode (step = merges so far),
// until the tree is complete.
void ForEachStep(Forest& forest, const std::string& bytes,
                 const std::function<void(int step)>& visit);

// The content of a file of the source tree, by its path from the top.
std::string SourceFile(const std::string& path);

// One item of the listing of the current forest.
struct ListedItem {
  std::string label;
  int depth = 0;
  int parent = -1;  // Index of the parent item, -1 for a root.
  const HuffNode* node = nullptr;
};

// Lists `forest` as it stands and returns its items in order.
std::vector<ListedItem> ListForest(Forest& forest);

// The label's path part: everything before its '['.
std::string PathOf(const std::string& label);

struct ForestSnapshot;

// A snapshot built by hand from a shape: "." is a leaf, "(A B)" a parent
// with 0-child A and 1-child B, and several trees are separated by spaces,
// e.g. "(. (. .)) .". Leaves count 1 and take byte values 0, 1, ... in
// order of appearance; labels and paths are made as the listing makes them.
// Throws std::invalid_argument when the shape does not parse.
ForestSnapshot SnapshotOfShape(const std::string& shape);

// Names a case in test output instead of dumping its bytes.
void PrintTo(const ForestCase& forest, std::ostream* out);
