#include "lesson/answer_key.h"

#include <cassert>
#include <cstddef>
#include <vector>

#include "model/entropy.h"
#include "model/forest.h"
#include "model/history.h"
#include "model/order_by_count.h"
#include "model/tie_rules.h"

WorksheetForests WorksheetForestsOf(const std::vector<HuffNode>& censusLeaves, SymbolUnit unit,
                                    TieRule rule) {
  assert(!censusLeaves.empty());
  Forest forest;
  forest.CensusLeaves = censusLeaves;
  forest.NodePool.resize(2 * censusLeaves.size() - 1);
  forest.Symbols = unit;
  WorksheetForests forests;
  GoToStepBy(forest, {0, false}, rule);
  forests.start = TakeSnapshot(forest);
  forests.start.tieRule = rule;
  GoToStepBy(forest, {MergesToComplete(forest), true}, rule);
  forests.complete = TakeSnapshot(forest);
  forests.complete.tieRule = rule;
  return forests;
}

AnswerKey AnswerKeyOf(const WorksheetForests& forests) {
  AnswerKey key;
  const ForestSnapshot& complete = forests.complete;
  for (const int root : forests.start.roots) {
    const SnapshotNode& leaf = forests.start.nodes[static_cast<std::size_t>(root)];
    const int index = complete.indexOfSlot[static_cast<std::size_t>(leaf.slot)];
    AnswerRow row;
    row.symbol = leaf.symbol;
    row.count = leaf.count;
    row.code = complete.nodes[static_cast<std::size_t>(index)].path;
    row.bits = row.count * row.code.size();
    key.totalBits += row.bits;
    key.totalCount += row.count;
    key.rows.push_back(row);
  }
  if (key.totalCount == 0) return key;
  const auto total = static_cast<double>(key.totalCount);
  key.averageLength = static_cast<double>(key.totalBits) / total;
  std::vector<Count> counts;
  counts.reserve(key.rows.size());
  for (const AnswerRow& row : key.rows) counts.push_back(row.count);
  key.entropy = EntropyOf(counts.data(), counts.size());
  return key;
}

bool TieRuleIsSimple(std::size_t leaves) {
  // A merge leaves leaves - 1 roots at most, the new one first among them.
  return leaves <= static_cast<std::size_t>(order_detail::kThreshold) + 1;
}
