#include "tools/tree_code_lengths.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/order_by_count.h"

namespace {

// A root of the forest being built: its count, and its node (a leaf's
// place among the leaves, or kLeaves and up for the merged ones).
struct Root {
  Count cnt;
  std::int32_t node;
};

// A lambda, not a function: its own type lets the sort inline it.
void Order(Root* first, Root* last) {
  order_detail::Sort(first, last, [](const Root& root) { return root.cnt; });
}

// Puts roots[0], a new root, at its place among roots[1..], which are in
// ascending order, and returns true; or returns false, changing nothing,
// when some two roots have the same count, as the sort procedure then
// decides their order.
bool InsertFirstIfCountsDiffer(std::vector<Root>& roots) {
  const Root first = roots[0];
  std::size_t at = 1;
  while (at < roots.size() && roots[at].cnt < first.cnt) ++at;
  if (at < roots.size() && roots[at].cnt == first.cnt) return false;
  for (std::size_t i = 2; i < roots.size(); ++i) {
    if (roots[i - 1].cnt == roots[i].cnt) return false;
  }
  for (std::size_t i = 1; i < at; ++i) roots[i - 1] = roots[i];
  roots[at - 1] = first;
  return true;
}

}  // namespace

CodeLengths TreeCodeLengths(const ByteCounts& counts) {
  // The census: all 256 records in value order, zero counts included (the
  // order equal counts end in depends on them), then the zeros dropped.
  std::array<Root, 256> census{};
  for (std::size_t v = 0; v < 256; ++v) census[v] = {counts[v], static_cast<std::int32_t>(v)};
  Order(census.data(), census.data() + census.size());
  std::size_t firstUsed = 0;
  while (firstUsed < census.size() && census[firstUsed].cnt == 0) ++firstUsed;

  std::vector<Root> roots;
  std::vector<int> values;  // each leaf's byte value
  for (std::size_t i = firstUsed; i < census.size(); ++i) {
    roots.push_back({census[i].cnt, static_cast<std::int32_t>(values.size())});
    values.push_back(census[i].node);
  }
  const std::size_t leaves = values.size();
  CodeLengths lengths = NoCodes();
  if (leaves == 0) return lengths;

  // Each merge joins the first two roots under a new one, which takes the
  // first's place; the second leaves the list, and the list is ordered
  // again.
  std::vector<std::int32_t> parent(2 * leaves - 1, -1);
  auto next = static_cast<std::int32_t>(leaves);
  while (roots.size() > 1) {
    parent[static_cast<std::size_t>(roots[0].node)] = next;
    parent[static_cast<std::size_t>(roots[1].node)] = next;
    roots[0] = {roots[0].cnt + roots[1].cnt, next++};
    roots.erase(roots.begin() + 1);
    if (!InsertFirstIfCountsDiffer(roots)) Order(roots.data(), roots.data() + roots.size());
  }

  // A node is made after its children, so depths go from the root down.
  std::vector<int> depth(parent.size(), 0);
  for (std::size_t node = parent.size() - 1; node-- > 0;) {
    depth[node] = depth[static_cast<std::size_t>(parent[node])] + 1;
  }
  for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
    lengths[static_cast<std::size_t>(values[leaf])] = depth[leaf];
  }
  return lengths;
}
