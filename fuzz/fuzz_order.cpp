// Fuzz target for OrderByCount on arbitrary count sequences, in both its
// forms: whole records and references to records.
//
// Input layout: the low two bits of the first byte choose how wide each count
// is: 2 bits, 4 bits or 8 bits (so that equal counts are common), or 64 bits
// (so that counts at and above 2^32 occur). The remaining bytes are the counts,
// packed in that width, least significant bits first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "model/huff_node.h"
#include "model/order_by_count.h"

namespace {

// Beyond this many elements the input index no longer fits `chr`.
constexpr std::size_t kMaxElements = 32767;

std::vector<Count> DecodeCounts(const std::uint8_t* data, std::size_t size) {
  std::vector<Count> counts;
  if (size == 0) return counts;
  const unsigned mode = data[0] & 3u;
  ++data;
  --size;
  if (mode == 3) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      Count c = 0;
      for (int b = 7; b >= 0; --b) c = c << 8 | data[i + static_cast<std::size_t>(b)];
      counts.push_back(c);
    }
  } else {
    const unsigned bits = 2u << mode;  // 2, 4 or 8
    const unsigned mask = (1u << bits) - 1;
    for (std::size_t i = 0; i < size; ++i) {
      for (unsigned shift = 0; shift < 8; shift += bits)
        counts.push_back((data[i] >> shift) & mask);
    }
  }
  if (counts.size() > kMaxElements) counts.resize(kMaxElements);
  return counts;
}

// Checks that `order` (input indexes in the order the sort left them) is a
// permutation of the input, ascending by count, and stable when short.
void CheckOrder(const std::vector<Count>& counts, const std::vector<std::size_t>& order) {
  FUZZ_REQUIRE(order.size() == counts.size(), "as many elements as went in");
  std::vector<bool> seen(counts.size(), false);
  for (std::size_t i = 0; i < order.size(); ++i) {
    FUZZ_REQUIRE(order[i] < counts.size() && !seen[order[i]], "a permutation of the input");
    seen[order[i]] = true;
    if (i == 0) continue;
    const Count before = counts[order[i - 1]];
    const Count here = counts[order[i]];
    FUZZ_REQUIRE(before <= here, "ascending by count");
    if (counts.size() <= 16 && before == here) {
      FUZZ_REQUIRE(order[i - 1] < order[i], "at most 16 elements: equal counts keep their order");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Count> counts = DecodeCounts(data, size);
  const std::size_t n = counts.size();

  // Links of the records point at distinct anchors, so that a field left
  // behind when a record moves shows up as a mismatch.
  std::vector<HuffNode> anchors(3 * n);

  // Record form: each record carries its input index in chr and in its code.
  std::vector<HuffNode> records(n);
  for (std::size_t i = 0; i < n; ++i) {
    records[i].cnt = counts[i];
    records[i].chr = static_cast<std::int16_t>(i);
    records[i].code = std::to_string(i);
    records[i].parent = &anchors[3 * i];
    records[i].left = &anchors[3 * i + 1];
    records[i].right = &anchors[3 * i + 2];
  }
  OrderByCount(records.data(), records.data() + n);
  std::vector<std::size_t> recordOrder;
  for (const HuffNode& r : records) {
    const std::size_t i = static_cast<std::size_t>(r.chr);
    FUZZ_REQUIRE(i < n, "chr still an input index");
    FUZZ_REQUIRE(r.cnt == counts[i] && r.code == std::to_string(i) && r.parent == &anchors[3 * i] &&
                     r.left == &anchors[3 * i + 1] && r.right == &anchors[3 * i + 2],
                 "every field moves with its record");
    recordOrder.push_back(i);
  }
  CheckOrder(counts, recordOrder);

  // Reference form over nodes that must stay as they are.
  std::vector<HuffNode> nodes(n);
  std::vector<HuffNode*> refs(n);
  for (std::size_t i = 0; i < n; ++i) {
    nodes[i].cnt = counts[i];
    nodes[i].chr = static_cast<std::int16_t>(i);
    refs[i] = &nodes[i];
  }
  OrderByCount(refs.data(), refs.data() + n);
  std::vector<std::size_t> refOrder;
  for (const HuffNode* r : refs) {
    FUZZ_REQUIRE(r >= nodes.data() && r < nodes.data() + n, "a reference into the nodes");
    refOrder.push_back(static_cast<std::size_t>(r - nodes.data()));
  }
  for (std::size_t i = 0; i < n; ++i) {
    FUZZ_REQUIRE(nodes[i].cnt == counts[i] && nodes[i].chr == static_cast<std::int16_t>(i),
                 "sorting references leaves the nodes unchanged");
  }
  CheckOrder(counts, refOrder);
  FUZZ_REQUIRE(refOrder == recordOrder, "both forms give the same order");
  return 0;
}
