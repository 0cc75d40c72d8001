#include "model/canonical_tree.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/canonical_code.h"
#include "model/generation.h"

void CopyCensus(const Forest& census, Forest& copy) {
  ResetModel(copy);
  copy.Symbols = census.Symbols;
  const std::size_t n = census.CensusLeaves.size();
  if (n == 0) return;
  copy.CensusLeaves = census.CensusLeaves;
  copy.NodePool.assign(2 * n - 1, HuffNode{});
  for (std::size_t i = 0; i < n; ++i) {
    copy.NodePool[i] = census.CensusLeaves[i];
    copy.RootList.push_back(&copy.NodePool[i]);
  }
  copy.UsedSlots = static_cast<std::int32_t>(n);
}

namespace {

struct Builder {
  Forest& forest;
  // (code, pool slot of the leaf), in ascending code order.
  std::vector<std::pair<std::string, std::size_t>> codes;
  std::size_t used;

  // The subtree of the codes [lo, hi), which share their first `depth` bits.
  HuffNode* Build(std::size_t lo, std::size_t hi, std::size_t depth) {
    if (lo >= hi) throw std::invalid_argument("the code lengths leave a gap in the code space");
    if (hi - lo == 1 && codes[lo].first.size() == depth) return &forest.NodePool[codes[lo].second];
    std::size_t mid = lo;
    while (mid < hi) {
      if (codes[mid].first.size() <= depth) {
        throw std::invalid_argument("a code is a prefix of another");
      }
      if (codes[mid].first[depth] == '1') break;
      ++mid;
    }
    HuffNode* const left = Build(lo, mid, depth + 1);
    HuffNode* const right = Build(mid, hi, depth + 1);
    if (used >= forest.NodePool.size()) throw std::invalid_argument("too many parents");
    HuffNode& parent = forest.NodePool[used++];
    parent = HuffNode{};
    parent.left = left;
    parent.right = right;
    parent.chr = -1;
    parent.cnt = left->cnt + right->cnt;
    left->parent = &parent;
    right->parent = &parent;
    return &parent;
  }
};

}  // namespace

void BuildCanonicalTree(Forest& forest, const std::vector<int>& lengths) {
  const std::size_t n = (forest.NodePool.size() + 1) / 2;
  if (n < 2 || lengths.size() != n || static_cast<std::size_t>(forest.UsedSlots) != n) {
    throw std::invalid_argument("one length per symbol of a fresh census is needed");
  }
  // Leaves in ascending value: the order the lengths are given in.
  std::vector<std::size_t> byValue(n);
  for (std::size_t i = 0; i < n; ++i) byValue[i] = i;
  std::sort(byValue.begin(), byValue.end(), [&](std::size_t a, std::size_t b) {
    return forest.NodePool[a].chr < forest.NodePool[b].chr;
  });
  const auto canonical = CanonicalCodes(lengths);
  if (!canonical) throw std::invalid_argument("the code lengths break Kraft's inequality");
  Builder builder{forest, {}, n};
  for (std::size_t i = 0; i < n; ++i) builder.codes.emplace_back((*canonical)[i], byValue[i]);
  std::sort(builder.codes.begin(), builder.codes.end());
  HuffNode* const root = builder.Build(0, n, 0);
  if (builder.used != forest.NodePool.size()) {
    throw std::invalid_argument("the code lengths leave a gap in the code space");
  }
  forest.UsedSlots = static_cast<std::int32_t>(builder.used);
  forest.RootList.assign(1, root);
  ++forest.ModelEpoch;
  CompleteIfSingleRoot(forest);
}
