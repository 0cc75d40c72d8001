#include "model/census.h"

#include <cassert>
#include <memory>
#include <system_error>

#include "model/forest.h"
#include "model/order_by_count.h"

namespace {

struct StreamCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};

}  // namespace

void BuildLeaves(Forest& forest, const ByteCounts& counts) {
  std::vector<HuffNode>& NodePool = forest.NodePool;
  [[maybe_unused]] std::vector<HuffNode*>& RootList = forest.RootList;
  assert(NodePool.empty() && RootList.empty());
  // The census records: record i is the leaf for byte value i.
  NodePool.reserve(2 * kByteValues - 1);
  for (int value = 0; value < kByteValues; ++value) {
    HuffNode leaf;
    leaf.chr = value;
    leaf.cnt = counts[static_cast<std::size_t>(value)];
    NodePool.push_back(leaf);
  }

  FinishLeaves(forest);
  forest.Symbols = SymbolUnit::kBytes;
}

void FinishLeaves(Forest& forest) {
  std::vector<HuffNode>& NodePool = forest.NodePool;
  std::vector<HuffNode*>& RootList = forest.RootList;
  // Every census record is ordered, zero counts included: the order that
  // equal counts end in depends on it, so dropping the zeros first would
  // change the tree.
  OrderByCount(NodePool.data(), NodePool.data() + NodePool.size());
  const HuffNode zeroProbe;
  std::size_t firstUsed = 0;
  while (firstUsed < NodePool.size() && !CountDiffers(NodePool[firstUsed], zeroProbe)) {
    ++firstUsed;
  }
  NodePool.erase(NodePool.begin(), NodePool.begin() + static_cast<std::ptrdiff_t>(firstUsed));

  const std::size_t n = NodePool.size();
  forest.UsedSlots = static_cast<std::int32_t>(n);
  // The one and only sizing for the whole tree: no pointer into the pool is
  // taken before this, and the pool does not move after it.
  if (n > 0) NodePool.resize(2 * n - 1);
  RootList.reserve(n);
  for (std::int32_t i = 0; i < forest.UsedSlots; ++i) RootList.push_back(&NodePool[i]);
  forest.CensusLeaves.assign(NodePool.begin(), NodePool.begin() + static_cast<std::ptrdiff_t>(n));
}

void TakeCensus(Forest& forest, std::FILE* stream) {
  // The stream's one owner from here on: closed on every path, an
  // allocation failure included.
  std::unique_ptr<std::FILE, StreamCloser> owned(stream);
  assert(forest.NodePool.empty() && forest.RootList.empty());

  ByteCounts counts{};
  const int readError = CountBytes(owned.get(), counts);
  owned.reset();
  if (readError != 0) {
    ResetModel(forest);
    throw std::system_error(readError, std::generic_category(), "read error");
  }
  BuildLeaves(forest, counts);
}
