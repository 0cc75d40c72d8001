/*
 * Supplies forests in two ways: by opening bytes in a real Forest and merging until one root is
 * left, or by parsing a shape text straight into a snapshot with no Forest involved. The bytes
 * come from literals, computed counts or files of the source tree. ItemSink flattens the program's
 * own listing into a vector where parents precede their children, and ShapeParser numbers its
 * nodes in the same pre-order. SnapshotOfShape fills in slots and totals once parsing is done.
 */
#include "tests/layout/forest_cases.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/tree_sink.h"
#include "tests/model/test_files.h"

namespace {

// Counts 1, 1, 2, 3, 5, ...: every merge joins the tree so far with the next
// value, so the complete tree has one leaf on each level.
std::string FibonacciBytes(int values) {
  // Pairs of byte value and count. The first n counts add up to one less than count n + 2, so the
  // tree so far is always among the two smallest: after 1, 1, 2 it weighs 4 and joins the 3, ahead
  // of the 5.
  std::vector<std::pair<int, int>> counts;
  int a = 1;
  int b = 1;
  for (int v = 0; v < values; ++v) {
    counts.push_back({'A' + v, a});
    const int next = a + b;
    a = b;
    b = next;
  }
  return BytesWithCounts(counts);
}

// Every byte value, with counts from a fixed pseudo-random sequence (ties
// included), so the merges mix leaves and parents irregularly.
std::string AllValuesBytes() {
  std::vector<std::pair<int, int>> counts;
  unsigned state = 12345;
  for (int v = 0; v < 256; ++v) {
    // Unsigned arithmetic wraps by definition, so the sequence is the same on each run.
    state = state * 1103515245u + 12345u;
    // Counts run from 1 to 200, so no value drops out, and 256 values over 200 counts must include
    // ties.
    counts.push_back({v, 1 + static_cast<int>((state >> 16) % 200)});
  }
  return BytesWithCounts(counts);
}

// The handle given back for an item points to that item's index, and comes in again as the parent
// of its children.
class ItemSink : public TreeSink {
 public:
  explicit ItemSink(std::vector<ListedItem>& items) : items_(items) {}
  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override {
    ListedItem item;
    item.label = label;
    item.node = *link;
    if (parent != nullptr) {
      item.parent = *static_cast<int*>(parent);
      // Goes through the index, as a pointer into items_ could dangle once the vector grows.
      item.depth = items_[static_cast<std::size_t>(item.parent)].depth + 1;
    }
    items_.push_back(item);
    indexes_.push_back(static_cast<int>(items_.size()) - 1);
    return &indexes_.back();
  }

 private:
  std::vector<ListedItem>& items_;
  // A deque because push_back leaves its elements where they are, so handles stay good while the
  // sink lives.
  std::deque<int> indexes_;
};

}  // namespace

std::string SourceFile(const std::string& path) {
  // Binary mode keeps the bytes of the PNG image unchanged.
  std::ifstream in(std::string(HUFF_SOURCE_DIR) + "/" + path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<ForestCase> ForestCases() {
  return {
      {"OneLeaf", "aaaa"},
      {"TwoLeaves", "abb"},
      {"AllByteValues", AllValuesBytes()},
      {"FibonacciCounts", FibonacciBytes(22)},
      {"ReadmeText", SourceFile("README.md")},
      {"CxxSource", SourceFile("model/listing.cpp")},
      {"PngImage", SourceFile("docs/screenshot.png")},
  };
}

void ForEachStep(Forest& forest, const std::string& bytes,
                 const std::function<void(int step)>& visit) {
  OpenBytes(forest, bytes);
  int step = 0;
  visit(step);
  // A single leaf such as aaaa never enters the loop and is visited once, as step 0; abb gets
  // steps 0 and 1.
  while (forest.RootList.size() > 1) {
    RunGeneration(forest, true);
    // Runs before the visit, so the last visit sees the forest after this call too.
    CompleteIfSingleRoot(forest);
    visit(++step);
  }
}

std::vector<ListedItem> ListForest(Forest& forest) {
  std::vector<ListedItem> items;
  ItemSink sink(items);
  ListRoots(forest, sink);
  return items;
}

// A root's label gives an empty path; a label without a bracket comes back whole.
std::string PathOf(const std::string& label) { return label.substr(0, label.find('[')); }

namespace {

class ShapeParser {
 public:
  ShapeParser(const std::string& shape, ForestSnapshot& snapshot)
      : shape_(shape), snapshot_(snapshot) {}

  void ParseForest() {
    for (SkipSpaces(); pos_ < shape_.size(); SkipSpaces()) {
      snapshot_.roots.push_back(ParseNode(-1, ""));
    }
  }

 private:
  void SkipSpaces() {
    while (pos_ < shape_.size() && shape_[pos_] == ' ') ++pos_;
  }

  // Adds the node before parsing its children, so a parent's index is below theirs: (. .) gives
  // parent 0 and leaves 1 and 2. Returns the index.
  int ParseNode(int parent, const std::string& path) {
    SkipSpaces();
    if (pos_ >= shape_.size()) throw std::invalid_argument("shape ends early: " + shape_);
    const int index = static_cast<int>(snapshot_.nodes.size());
    snapshot_.nodes.emplace_back();
    snapshot_.nodes.back().parent = parent;
    snapshot_.nodes.back().path = path;
    const char c = shape_[pos_++];
    if (c == '.') {
      SnapshotNode& node = snapshot_.nodes.back();
      node.symbol = leaves_++;
      node.count = 1;
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(node.symbol));
      node.label = path + "[" + hex + "]1";
      return index;
    }
    if (c != '(') throw std::invalid_argument("unexpected character in shape: " + shape_);
    // Left must come first, as both calls move the shared pos_ and draw leaf values from leaves_.
    const int left = ParseNode(index, path + "0");
    const int right = ParseNode(index, path + "1");
    SkipSpaces();
    if (pos_ >= shape_.size() || shape_[pos_++] != ')') {
      throw std::invalid_argument("missing ')' in shape: " + shape_);
    }
    // Looked up again by index, since the recursive calls may have moved the vector's elements.
    SnapshotNode& node = snapshot_.nodes[static_cast<std::size_t>(index)];
    node.left = left;
    node.right = right;
    node.count = snapshot_.nodes[static_cast<std::size_t>(left)].count +
                 snapshot_.nodes[static_cast<std::size_t>(right)].count;
    // In (. (. .)) the root is labelled [ROOT]3, the inner parent 1[NODE]2 and its first leaf
    // 10[01]1.
    node.label = path + (parent < 0 ? "[ROOT]" : "[NODE]") + std::to_string(node.count);
    return index;
  }

  const std::string& shape_;
  ForestSnapshot& snapshot_;
  std::size_t pos_ = 0;
  int leaves_ = 0;
};

}  // namespace

ForestSnapshot SnapshotOfShape(const std::string& shape) {
  ForestSnapshot snapshot;
  ShapeParser(shape, snapshot).ParseForest();
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    // Slot and index are the same here, so indexOfSlot below is the identity.
    snapshot.nodes[i].slot = static_cast<int>(i);
    if (snapshot.nodes[i].IsLeaf()) ++snapshot.leaves;
  }
  snapshot.indexOfSlot.resize(snapshot.nodes.size());
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i)
    snapshot.indexOfSlot[i] = static_cast<int>(i);
  // Each merge turns two roots into one: (. (. .)) . has 4 leaves and 2 roots, so 2 merges.
  snapshot.merges = snapshot.leaves - static_cast<int>(snapshot.roots.size());
  return snapshot;
}

void PrintTo(const ForestCase& forest, std::ostream* out) {
  *out << forest.name << " (" << forest.bytes.size() << " bytes)";
}
