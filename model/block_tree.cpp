#include "model/block_tree.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/order_by_count.h"

namespace {

// A root of the forest being built: its count, and its node (a leaf's
// place among the leaves, then the merged ones in the order made). Counts
// that fit in 32 bits make a root of 8 bytes, which the sort moves faster.
template <typename CountType>
struct Root {
  CountType cnt;
  std::uint32_t node;
};

// A lambda, not a function: its own type lets the sort inline it.
template <typename CountType>
void Order(Root<CountType>* first, Root<CountType>* last) {
  order_detail::Sort(first, last, [](const Root<CountType>& root) { return Count{root.cnt}; });
}

// Puts roots[0], a new root, at its place among roots[1..], which are in
// ascending order, when that is what the sort procedure would make of the
// list, and returns true; otherwise returns false, changing nothing. That
// is so when no two roots have the same count (the order is then the only
// ascending one), and for lists of up to the sort's insertion threshold,
// which it sorts by insertion: stably, the new root going behind every
// root of a smaller count and before the others.
template <typename CountType>
bool InsertFirstWhereTheSortWould(std::vector<Root<CountType>>& roots) {
  const Root<CountType> first = roots[0];
  std::size_t at = 1;
  while (at < roots.size() && roots[at].cnt < first.cnt) ++at;
  if (static_cast<std::ptrdiff_t>(roots.size()) > order_detail::kThreshold) {
    if (at < roots.size() && roots[at].cnt == first.cnt) return false;
    for (std::size_t i = 2; i < roots.size(); ++i) {
      if (roots[i - 1].cnt == roots[i].cnt) return false;
    }
  }
  for (std::size_t i = 1; i < at; ++i) roots[i - 1] = roots[i];
  roots[at - 1] = first;
  return true;
}

template <typename CountType>
CodeLengths BuildTreeLengths(const ByteCounts& counts) {
  using R = Root<CountType>;
  // The census: all 256 records in value order, zero counts included (the
  // order equal counts end in depends on them), then the zeros dropped.
  std::array<R, 256> census{};
  for (std::size_t v = 0; v < 256; ++v) {
    census[v] = {static_cast<CountType>(counts[v]), static_cast<std::uint32_t>(v)};
  }
  Order(census.data(), census.data() + census.size());
  std::size_t firstUsed = 0;
  while (firstUsed < census.size() && census[firstUsed].cnt == 0) ++firstUsed;

  std::vector<R> roots;
  std::vector<std::uint32_t> values;  // each leaf's byte value
  for (std::size_t i = firstUsed; i < census.size(); ++i) {
    roots.push_back({census[i].cnt, static_cast<std::uint32_t>(values.size())});
    values.push_back(census[i].node);
  }
  const std::size_t leaves = values.size();
  CodeLengths lengths = NoCodes();
  if (leaves == 0) return lengths;

  // Each merge joins the first two roots under a new one, which takes the
  // first's place; the second leaves the list, and the list is ordered
  // again.
  std::vector<std::uint32_t> parent(2 * leaves - 1, 0);
  auto next = static_cast<std::uint32_t>(leaves);
  while (roots.size() > 1) {
    parent[roots[0].node] = next;
    parent[roots[1].node] = next;
    roots[0] = {static_cast<CountType>(roots[0].cnt + roots[1].cnt), next++};
    roots.erase(roots.begin() + 1);
    if (!InsertFirstWhereTheSortWould(roots)) Order(roots.data(), roots.data() + roots.size());
  }

  // A node is made after its children, so depths go from the root down.
  std::vector<int> depth(parent.size(), 0);
  for (std::size_t node = parent.size() - 1; node-- > 0;) depth[node] = depth[parent[node]] + 1;
  for (std::size_t leaf = 0; leaf < leaves; ++leaf) lengths[values[leaf]] = depth[leaf];
  return lengths;
}

}  // namespace

CodeLengths TreeCodeLengths(const ByteCounts& counts) {
  // The root's count, the largest, is the total.
  Count total = 0;
  for (const Count c : counts) {
    if (c > UINT32_MAX - total) return BuildTreeLengths<Count>(counts);
    total += c;
  }
  return BuildTreeLengths<std::uint32_t>(counts);
}
