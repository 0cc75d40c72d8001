// Other ways of breaking ties between equal counts: the two-queue method,
// which builds a tree of the same total cost as the sort's but of another
// shape when counts are equal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/forest.h"
#include "model/history.h"

enum class TieRule {
  kSort,          // The model's own merge step (generation.h); the default.
  kLeavesFirst,   // Two queues; on equal counts the leaves' front first.
  kParentsFirst,  // Two queues; on equal counts the parents' front first.
};

// One rule as people and command lines name it. A new rule is one more
// enumerator and one more row; every parser and list of names reads them.
struct TieRuleRow {
  TieRule rule;
  const char* name;  // "leaves-first": the value huffdump's --tie takes.
  const char* help;  // One line saying what the rule does.
};

// Every rule, the default (kSort) first.
const std::vector<TieRuleRow>& TieRuleRows();

// The row whose name is exactly `name`, or null.
const TieRuleRow* FindTieRule(const std::string& name);

// The row of `rule`, or null for a value that names no rule (one read
// from outside the program).
const TieRuleRow* TieRuleRowOf(TieRule rule);

// Every name, joined by `separator`, the last two by `lastSeparator`:
// ("|", "|") gives "sort|leaves-first|parents-first", (", ", " or ") gives
// "sort, leaves-first or parents-first".
std::string TieRuleNames(const std::string& separator, const std::string& lastSeparator);

// REQUIRES: a census has just built `forest` (no merge yet: UsedSlots is
// the number of leaves); rule is not kSort.
//
// Orders the leaves (pool slots 0..n-1) by (count, symbol value) and makes up
// to `merges` merges by the two-queue method: the leaves wait in that order,
// each new parent joins a second queue at its back, and each merge takes
// twice the front of smaller count, on equal counts the front that the rule
// names. The first taken becomes the 0-child (left), the second the
// 1-child, and the parent goes into the next pool slot. RootList then holds
// the nodes still waiting in the order the method would take them next
// (ascending count), so after n-1 merges the one root. GenerationDone is not
// touched: as for the sort, CompleteIfSingleRoot() marks the tree complete.
// CensusLeaves keeps the census's order.
void BuildTwoQueueForest(Forest& forest, TieRule rule, std::uint64_t merges);

// REQUIRES: as BuildTwoQueueForest, for any rule.
// Builds the complete tree by `rule` (for kSort, one Generate click with
// step mode off) and marks it complete.
void CompleteTree(Forest& forest, TieRule rule);

// REQUIRES: as GoToStep (history.h).
// Rebuilds the forest as `rule` leaves it after `step.merges` merges from
// the census's leaves, marked complete when `step.done`: for kSort exactly
// GoToStep(), for the two-queue rules the census's leaves merged again by
// the two queues.
void GoToStepBy(Forest& forest, ForestStep step, TieRule rule);

// A Generate click by `rule`: all the merges left, or one in step mode, and
// the tree marked complete once one root is left; for kSort exactly
// ClickGenerate(). False, changing nothing, before a census or once the
// tree is complete.
bool ClickGenerateBy(Forest& forest, bool stepMode, TieRule rule);
