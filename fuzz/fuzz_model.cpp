// Fuzz target for the whole model on arbitrary file contents: the census, then
// every merge one click at a time as the window does it in step mode (run,
// list, complete), with the model's invariants checked after every step and
// the finished tree's cost compared with that of an optimal prefix code.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "model/census.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "model/tree_sink.h"

namespace {

using Counts = std::array<Count, 256>;

// A read stream over `size` bytes at `data`, positioned at the start, as the
// Open command hands the census a freshly opened file. The census closes it.
std::FILE* StreamOf(const std::uint8_t* data, std::size_t size) {
  static const int memory = memfd_create("fuzz_model_input", MFD_CLOEXEC);
  FUZZ_REQUIRE(memory >= 0, "memfd_create");
  FUZZ_REQUIRE(ftruncate(memory, 0) == 0, "ftruncate");
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = pwrite(memory, data + done, size - done, static_cast<off_t>(done));
    FUZZ_REQUIRE(n > 0, "pwrite");
    done += static_cast<std::size_t>(n);
  }
  const int fd = dup(memory);
  FUZZ_REQUIRE(fd >= 0, "dup");
  FUZZ_REQUIRE(lseek(fd, 0, SEEK_SET) == 0, "lseek");
  std::FILE* stream = fdopen(fd, "rb");
  FUZZ_REQUIRE(stream != nullptr, "fdopen");
  return stream;
}

bool InUse(const HuffNode* node) {
  return !MainForest.NodePool.empty() && node >= MainForest.NodePool.data() &&
         node < MainForest.NodePool.data() + MainForest.UsedSlots;
}

std::size_t SlotOf(const HuffNode* node) {
  return static_cast<std::size_t>(node - MainForest.NodePool.data());
}

// The invariants of the model state from a census that found n >= 1 byte
// values, checked against the counts of the input taken byte by byte.
void CheckModel(std::size_t n, const Counts& counts) {
  FUZZ_REQUIRE(MainForest.NodePool.size() == 2 * n - 1, "pool holds 2n-1 records");
  const std::size_t used = static_cast<std::size_t>(MainForest.UsedSlots);
  FUZZ_REQUIRE(MainForest.UsedSlots >= 0 && n <= used && used <= 2 * n - 1,
               "n <= MainForest.UsedSlots <= 2n-1");
  FUZZ_REQUIRE(used + MainForest.RootList.size() == 2 * n, "MainForest.UsedSlots + roots == 2n");

  // Where each record in use is referred to from.
  std::vector<int> references(used, 0);
  for (const HuffNode* root : MainForest.RootList) {
    FUZZ_REQUIRE(InUse(root), "root entry refers to a record in use");
    FUZZ_REQUIRE(root->parent == nullptr, "a root has no parent");
    ++references[SlotOf(root)];
  }
  for (std::size_t i = 1; i < MainForest.RootList.size(); ++i) {
    FUZZ_REQUIRE(MainForest.RootList[i - 1]->cnt <= MainForest.RootList[i]->cnt,
                 "roots ordered by count");
  }

  std::array<bool, 256> seen{};
  for (std::size_t i = 0; i < n; ++i) {
    const HuffNode& leaf = MainForest.NodePool[i];
    FUZZ_REQUIRE(leaf.left == nullptr && leaf.right == nullptr, "slots 0..n-1 are leaves");
    FUZZ_REQUIRE(leaf.chr >= 0 && leaf.chr <= 255, "leaf holds a byte value");
    FUZZ_REQUIRE(!seen[static_cast<std::size_t>(leaf.chr)], "each byte value has one leaf");
    seen[static_cast<std::size_t>(leaf.chr)] = true;
    FUZZ_REQUIRE(leaf.cnt == counts[static_cast<std::size_t>(leaf.chr)] && leaf.cnt > 0,
                 "leaf count equals the byte-at-a-time count");
    if (i > 0)
      FUZZ_REQUIRE(MainForest.NodePool[i - 1].cnt <= leaf.cnt, "leaves in ascending count order");
  }
  for (std::size_t v = 0; v < 256; ++v) {
    FUZZ_REQUIRE(seen[v] == (counts[v] > 0), "exactly the values that occur are leaves");
  }

  for (std::size_t i = n; i < used; ++i) {
    const HuffNode& node = MainForest.NodePool[i];
    FUZZ_REQUIRE(node.left != nullptr && node.right != nullptr, "a parent has both children");
    FUZZ_REQUIRE(node.chr == -1, "a parent's chr is -1");
    FUZZ_REQUIRE(node.code.empty(), "a parent's code is empty");
    for (const HuffNode* child : {node.left, node.right}) {
      FUZZ_REQUIRE(InUse(child) && SlotOf(child) < i, "children were made before the parent");
      FUZZ_REQUIRE(child->parent == &node, "a child names its parent");
      ++references[SlotOf(child)];
    }
    FUZZ_REQUIRE(node.cnt == node.left->cnt + node.right->cnt,
                 "a parent's count is the sum of its children's");
  }
  for (std::size_t i = used; i < MainForest.NodePool.size(); ++i) {
    FUZZ_REQUIRE(MainForest.NodePool[i].code.empty(), "a slot not in use holds an empty code");
  }
  for (std::size_t i = 0; i < used; ++i) {
    FUZZ_REQUIRE(references[i] == 1, "every record in use is referred to from exactly one place");
  }
}

// Collects what the listing appends, for comparison with the items expected
// from the model's own links.
struct Item {
  const Item* parent;
  std::string label;
  NodeLink link;
};

class RecordingSink : public TreeSink {
 public:
  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override {
    items_.push_back(Item{static_cast<const Item*>(parent), label, link});
    return &items_.back();
  }
  const std::deque<Item>& items() const { return items_; }

 private:
  std::deque<Item> items_;  // A deque keeps the items' addresses stable.
};

// A label's shape: path of '0'/'1', a tag "[ROOT]", "[NODE]" or "[XX]" with two
// uppercase hex digits, then the count in decimal without leading zeros.
void CheckLabelShape(const std::string& label) {
  std::size_t i = 0;
  while (i < label.size() && (label[i] == '0' || label[i] == '1')) ++i;
  FUZZ_REQUIRE(i < label.size() && label[i] == '[', "label: path then '['");
  const std::size_t close = label.find(']', i);
  FUZZ_REQUIRE(close != std::string::npos, "label: tag closed");
  const std::string tag = label.substr(i + 1, close - i - 1);
  const bool hex = tag.size() == 2 && std::all_of(tag.begin(), tag.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
                   });
  FUZZ_REQUIRE(tag == "ROOT" || tag == "NODE" || hex, "label: tag ROOT, NODE or two hex digits");
  const std::string count = label.substr(close + 1);
  FUZZ_REQUIRE(!count.empty() && count.size() <= 20, "label: count present");
  FUZZ_REQUIRE(std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }),
               "label: count in decimal");
  FUZZ_REQUIRE(count == "0" || count[0] != '0', "label: count without leading zeros");
}

char HexDigit(int v) { return "0123456789ABCDEF"[v & 15]; }

// Walks the model's links in the order the listing must follow (pre-order,
// '0' side first) and compares each item the sink received with the one
// expected there; checks every leaf's code against its path.
class ListingChecker {
 public:
  explicit ListingChecker(const std::deque<Item>& items) : items_(items) {}

  void CheckTree(NodeLink root) {
    previousCode_ = nullptr;
    path_.clear();
    Walk(root, nullptr);
  }

  std::size_t checked() const { return next_; }

 private:
  void Walk(NodeLink link, const Item* parent) {
    FUZZ_REQUIRE(next_ < items_.size(), "no item missing");
    const Item& item = items_[next_++];
    FUZZ_REQUIRE(item.link == link, "the item carries the link the node was reached by");
    FUZZ_REQUIRE(item.parent == parent, "the item sits under its parent's item");
    CheckLabelShape(item.label);
    const HuffNode* node = *link;
    label_ = path_;
    if (node->left != nullptr) {
      label_ += parent == nullptr ? "[ROOT]" : "[NODE]";
    } else {
      label_ += '[';
      label_ += HexDigit(node->chr >> 4);
      label_ += HexDigit(node->chr);
      label_ += ']';
    }
    label_ += std::to_string(node->cnt);
    FUZZ_REQUIRE(item.label == label_, "the label is path, tag and count");
    if (node->left != nullptr) {
      path_ += '0';
      Walk(&node->left, &item);
      path_.back() = '1';
      Walk(&node->right, &item);
      path_.pop_back();
    } else {
      FUZZ_REQUIRE(node->code == path_, "a leaf's code is its path");
      FUZZ_REQUIRE(path_.size() < 256, "no code longer than 255");
      // Pre-order with the '0' side first meets the leaves of a tree in
      // ascending order of their codes, and in that order a code that is a
      // prefix of others stands right before one of them: comparing each
      // code with the one before is enough to show that none is a prefix of
      // another.
      if (previousCode_ != nullptr) {
        FUZZ_REQUIRE(*previousCode_ < node->code, "leaf codes met in ascending order");
        FUZZ_REQUIRE(node->code.compare(0, previousCode_->size(), *previousCode_) != 0,
                     "leaf codes are prefix-free");
      }
      previousCode_ = &node->code;
    }
  }

  const std::deque<Item>& items_;
  std::size_t next_ = 0;
  std::string path_;
  std::string label_;
  const std::string* previousCode_ = nullptr;  // The last leaf code met in this tree.
};

// The items a listing must produce, worked out from the links of the model,
// and every leaf's code checked against its path.
void CheckListing(const RecordingSink& sink) {
  FUZZ_REQUIRE(sink.items().size() == static_cast<std::size_t>(MainForest.UsedSlots),
               "one item per record in use");
  ListingChecker checker(sink.items());
  for (HuffNode* const& root : MainForest.RootList) checker.CheckTree(&root);
  FUZZ_REQUIRE(checker.checked() == sink.items().size(), "no item extra");
}

// The total of count x code length of an optimal prefix code for `counts`:
// every Huffman code has it, whichever way ties are broken.
Count OptimalCost(const Counts& counts) {
  std::priority_queue<Count, std::vector<Count>, std::greater<Count>> queue;
  for (const Count c : counts) {
    if (c > 0) queue.push(c);
  }
  Count cost = 0;
  while (queue.size() > 1) {
    const Count a = queue.top();
    queue.pop();
    const Count b = queue.top();
    queue.pop();
    cost += a + b;
    queue.push(a + b);
  }
  return cost;
}

std::vector<std::string> Labels(const RecordingSink& sink) {
  std::vector<std::string> labels;
  for (const Item& item : sink.items()) labels.push_back(item.label);
  return labels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Counts counts{};
  for (std::size_t i = 0; i < size; ++i) ++counts[data[i]];
  const std::size_t n = static_cast<std::size_t>(
      std::count_if(counts.begin(), counts.end(), [](Count c) { return c > 0; }));

  // Open: reset, census, list the leaves.
  ResetModel(MainForest);
  TakeCensus(MainForest, StreamOf(data, size));
  RecordingSink opened;
  ListRoots(MainForest, opened);
  if (n == 0) {
    FUZZ_REQUIRE(MainForest.NodePool.empty() && MainForest.RootList.empty(),
                 "an empty input leaves the model empty");
    FUZZ_REQUIRE(opened.items().empty(), "an empty model lists nothing");
    FUZZ_REQUIRE(!RunGeneration(MainForest, true) && !RunGeneration(MainForest, false),
                 "Generate on an empty model does nothing");
    return 0;
  }
  FUZZ_REQUIRE(MainForest.UsedSlots == static_cast<std::int32_t>(n),
               "the census sets MainForest.UsedSlots to n");
  for (std::size_t i = 0; i < n; ++i) {
    FUZZ_REQUIRE(MainForest.RootList[i] == &MainForest.NodePool[i],
                 "root entry i refers to pool slot i");
  }
  CheckModel(n, counts);
  CheckListing(opened);

  // Generate clicks in step mode until the tree is complete: one merge per
  // click, and one click even when there is a single leaf.
  std::size_t clicks = 0;
  std::vector<std::string> stepLabels;
  while (!MainForest.GenerationDone) {
    const std::int32_t usedBefore = MainForest.UsedSlots;
    const std::uint64_t epochBefore = MainForest.ModelEpoch;
    FUZZ_REQUIRE(RunGeneration(MainForest, true), "a click on a growing tree asks for a listing");
    ++clicks;
    FUZZ_REQUIRE(MainForest.UsedSlots == usedBefore + (n > 1 ? 1 : 0),
                 "one merge per click in step mode");
    FUZZ_REQUIRE((MainForest.ModelEpoch != epochBefore) == (n > 1), "a merge ends the root links");
    RecordingSink sink;
    ListRoots(MainForest, sink);
    const bool complete = CompleteIfSingleRoot(MainForest);
    FUZZ_REQUIRE(complete == (MainForest.RootList.size() == 1),
                 "complete exactly when one root is left");
    CheckModel(n, counts);
    CheckListing(sink);
    if (complete) stepLabels = Labels(sink);
    FUZZ_REQUIRE(clicks <= std::max<std::size_t>(n - 1, 1), "no more clicks than merges");
  }
  FUZZ_REQUIRE(clicks == std::max<std::size_t>(n - 1, 1), "n-1 clicks complete the tree");
  FUZZ_REQUIRE(!RunGeneration(MainForest, true) && !RunGeneration(MainForest, false),
               "a click past completion does nothing");

  // The finished tree.
  const HuffNode* root = MainForest.RootList.front();
  FUZZ_REQUIRE(root->cnt == size, "the root's count is the input's length");
  Count cost = 0;
  for (std::size_t i = 0; i < n; ++i)
    cost += MainForest.NodePool[i].cnt * MainForest.NodePool[i].code.size();
  FUZZ_REQUIRE(cost == OptimalCost(counts), "the code's total length is optimal");

  // The same input built at once (step mode off) gives the same tree.
  ResetModel(MainForest);
  TakeCensus(MainForest, StreamOf(data, size));
  FUZZ_REQUIRE(RunGeneration(MainForest, false) && CompleteIfSingleRoot(MainForest),
               "one run completes the tree");
  RecordingSink atOnce;
  ListRoots(MainForest, atOnce);
  CheckModel(n, counts);
  CheckListing(atOnce);
  FUZZ_REQUIRE(Labels(atOnce) == stepLabels, "step mode and one run build the same tree");
  return 0;
}
