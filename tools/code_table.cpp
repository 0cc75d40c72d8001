#include "tools/code_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/canonical_code.h"
#include "model/entropy.h"
#include "model/listing.h"

namespace {

// The leaves of the model in ascending byte value. Leaves are exactly the
// records in use without children.
std::vector<const HuffNode*> LeavesByValue(const Forest& forest) {
  std::vector<const HuffNode*> leaves;
  for (std::int32_t i = 0;
       i < forest.UsedSlots && static_cast<std::size_t>(i) < forest.NodePool.size(); ++i) {
    const HuffNode& node = forest.NodePool[static_cast<std::size_t>(i)];
    if (node.left == nullptr && node.right == nullptr) leaves.push_back(&node);
  }
  std::sort(leaves.begin(), leaves.end(),
            [](const HuffNode* a, const HuffNode* b) { return a->chr < b->chr; });
  return leaves;
}

std::string Fixed6(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6Lf", value);
  return text;
}

}  // namespace

int LeastMaxLength(const Forest& forest) {
  return LeastFeasibleLength(LeavesByValue(forest).size());
}

CodeTable BuildCodeTable(const Forest& forest, const CodeTableOptions& options) {
  const std::vector<const HuffNode*> leaves = LeavesByValue(forest);
  CodeTable table;
  table.complete = forest.RootList.size() == 1;

  std::vector<Count> counts;
  std::vector<int> pathLengths;
  for (const HuffNode* leaf : leaves) {
    CodeRow row;
    row.value = leaf->chr;
    row.count = leaf->cnt;
    row.path = leaf->code;
    table.rows.push_back(row);
    counts.push_back(leaf->cnt);
    pathLengths.push_back(static_cast<int>(leaf->code.size()));
    table.bytes += leaf->cnt;
  }
  table.entropy = EntropyOf(counts.data(), counts.size());

  // A forest of several roots has Kraft's sum equal to its number of roots,
  // so its paths have no canonical codes.
  if (table.complete) {
    table.treeBits = EncodedBits(counts, pathLengths);
    if (const auto canonical = CanonicalCodes(pathLengths)) {
      for (std::size_t i = 0; i < table.rows.size(); ++i) table.rows[i].canonical = (*canonical)[i];
    }
  }

  if (options.maxLength) {
    const std::vector<int> limitedLengths = LimitedCodeLengths(counts, *options.maxLength);
    // Package-merge's lengths always fill the code space exactly, so they
    // always have canonical codes.
    const auto limited = CanonicalCodes(limitedLengths);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      table.rows[i].limited = limited.value().at(i);
    }
    table.limitedBits = EncodedBits(counts, limitedLengths);
    // No code of n symbols needs more than n - 1 bits, so that limit gives
    // the unlimited optimum whatever step the forest is at.
    const int unbound = std::max(1, static_cast<int>(counts.size()) - 1);
    table.optimalBits = EncodedBits(counts, LimitedCodeLengths(counts, unbound));
    table.extraBits = *table.limitedBits - *table.optimalBits;
    if (*table.optimalBits != 0) {
      table.extraPercent = 100 * static_cast<long double>(*table.extraBits) /
                           static_cast<long double>(*table.optimalBits);
    }
  }
  return table;
}

void WriteCodeTable(std::ostream& out, const Forest& forest, const CodeTableOptions& options) {
  const CodeTable table = BuildCodeTable(forest, options);
  if (table.rows.empty()) return;

  const bool limited = options.maxLength.has_value();
  for (const CodeRow& row : table.rows) {
    const std::string hex = SymbolTag(row.value);
    const std::string& code = limited ? *row.limited : row.path;
    const std::string canonical = limited ? *row.limited : row.canonical.value_or("-");
    out << hex << '\t' << row.count << '\t' << code.size() << '\t' << code << '\t' << canonical
        << '\n';
  }

  const std::optional<WideCount> bits = limited ? table.limitedBits : table.treeBits;
  if (!bits) return;
  const long double average = static_cast<long double>(*bits) / table.bytes;
  out << "total\t" << table.bytes << '\t' << DecimalText(*bits) << '\t' << Fixed6(average) << '\t'
      << Fixed6(table.entropy) << '\n';
  if (limited) {
    out << "cost\t" << DecimalText(*table.extraBits) << '\t' << Fixed6(table.extraPercent) << '\n';
  }
}
