#include "model/tie_rules.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "model/generation.h"

const std::vector<TieRuleRow>& TieRuleRows() {
  static const std::vector<TieRuleRow> rows = {
      {TieRule::kSort, "sort", "after each merge the roots are ordered again by the model's sort"},
      {TieRule::kLeavesFirst, "leaves-first",
       "two queues, leaves and new parents; on equal counts the leaves' front first"},
      {TieRule::kParentsFirst, "parents-first",
       "two queues, leaves and new parents; on equal counts the parents' front first"},
  };
  return rows;
}

const TieRuleRow* TieRuleRowOf(TieRule rule) {
  for (const TieRuleRow& row : TieRuleRows()) {
    if (row.rule == rule) return &row;
  }
  return nullptr;
}

const TieRuleRow* FindTieRule(const std::string& name) {
  for (const TieRuleRow& row : TieRuleRows()) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

std::string TieRuleNames(const std::string& separator, const std::string& lastSeparator) {
  const std::vector<TieRuleRow>& rows = TieRuleRows();
  std::string names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) names += i + 1 == rows.size() ? lastSeparator : separator;
    names += rows[i].name;
  }
  return names;
}

void BuildTwoQueueForest(Forest& forest, TieRule rule, std::uint64_t merges) {
  assert(rule != TieRule::kSort);
  const std::size_t n = (forest.NodePool.size() + 1) / 2;
  assert(forest.NodePool.empty() || static_cast<std::size_t>(forest.UsedSlots) == n);
  if (forest.NodePool.empty()) return;
  std::vector<HuffNode>& pool = forest.NodePool;
  std::stable_sort(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n),
                   [](const HuffNode& a, const HuffNode& b) {
                     return a.cnt != b.cnt ? a.cnt < b.cnt : a.chr < b.chr;
                   });
  const bool leavesFirst = rule == TieRule::kLeavesFirst;
  std::size_t leaf = 0;    // Front of the leaf queue, slots leaf..n-1.
  std::size_t parent = n;  // Front of the parent queue, slots parent..used-1.
  std::size_t used = n;
  // Whether the next node taken is the leaf queue's front.
  const auto leafNext = [&]() {
    if (parent == used) return true;
    if (leaf == n) return false;
    if (pool[leaf].cnt != pool[parent].cnt) return pool[leaf].cnt < pool[parent].cnt;
    return leavesFirst;
  };
  const auto take = [&]() -> HuffNode* { return leafNext() ? &pool[leaf++] : &pool[parent++]; };
  for (std::uint64_t k = 0; k < merges && used < pool.size(); ++k) {
    HuffNode* const a = take();
    HuffNode* const b = take();
    HuffNode& node = pool[used++];
    node.parent = nullptr;
    node.left = a;
    node.right = b;
    node.chr = -1;
    node.cnt = a->cnt + b->cnt;
    node.code.clear();
    a->parent = &node;
    b->parent = &node;
  }
  forest.UsedSlots = static_cast<std::int32_t>(used);
  forest.RootList.clear();
  while (leaf < n || parent < used) forest.RootList.push_back(take());
  ++forest.ModelEpoch;
}

void CompleteTree(Forest& forest, TieRule rule) {
  if (rule == TieRule::kSort) {
    ClickGenerate(forest, false);
    return;
  }
  BuildTwoQueueForest(forest, rule, forest.NodePool.size());
  CompleteIfSingleRoot(forest);
}

void GoToStepBy(Forest& forest, ForestStep step, TieRule rule) {
  if (rule == TieRule::kSort) {
    GoToStep(forest, step);
    return;
  }
  GoToStep(forest, ForestStep{0, false});
  BuildTwoQueueForest(forest, rule, step.merges);
  forest.GenerationDone = step.done;
}

bool ClickGenerateBy(Forest& forest, bool stepMode, TieRule rule) {
  if (rule == TieRule::kSort) return ClickGenerate(forest, stepMode);
  if (forest.NodePool.empty() || forest.GenerationDone) return false;
  const ForestStep now = CurrentStep(forest);
  const std::size_t last = MergesToComplete(forest);
  const std::size_t merges = stepMode ? std::min(now.merges + 1, last) : last;
  GoToStepBy(forest, ForestStep{merges, false}, rule);
  CompleteIfSingleRoot(forest);
  return true;
}
