#include "tools/code_table.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "model/model_state.h"

void WriteCodeTable(std::ostream& out) {
  std::array<const HuffNode*, 256> byValue{};
  Count total = 0;
  for (std::int32_t i = 0; i < UsedSlots && static_cast<std::size_t>(i) < NodePool.size(); ++i) {
    const HuffNode& node = NodePool[static_cast<std::size_t>(i)];
    if (node.left == nullptr && node.right == nullptr) {
      byValue[static_cast<std::size_t>(node.chr)] = &node;
      total += node.cnt;
    }
  }
  if (total == 0) return;

  // Bit totals can exceed 64 bits only for files of more than 2^56 bytes;
  // long double keeps the summary meaningful without a big-number type.
  long double bits = 0;
  long double entropy = 0;
  char hex[3];
  for (std::size_t value = 0; value < byValue.size(); ++value) {
    const HuffNode* leaf = byValue[value];
    if (leaf == nullptr) continue;
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(value));
    out << hex << '\t' << leaf->cnt << '\t' << leaf->code.size() << '\t' << leaf->code << '\n';
    bits += static_cast<long double>(leaf->cnt) * leaf->code.size();
    const long double p = static_cast<long double>(leaf->cnt) / total;
    entropy += p * std::log2(1 / p);
  }
  char summary[160];
  std::snprintf(summary, sizeof summary, "total\t%llu\t%.0Lf\t%.6Lf\t%.6Lf",
                static_cast<unsigned long long>(total), bits, bits / total, entropy);
  out << summary << '\n';
}
