// What a worksheet and its answer key show for one census: the leaves as
// the tree view lists them at the start, and each one's code in the
// complete tree, with the totals. Standard library only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/forest_snapshot.h"
#include "model/huff_node.h"
#include "model/symbol_unit.h"
#include "model/tie_rules.h"

// The forest of a census at its start and as the complete tree, both by
// one tie rule (their tieRule).
struct WorksheetForests {
  ForestSnapshot start;
  ForestSnapshot complete;
};

// REQUIRES: `censusLeaves` is a forest's CensusLeaves, not empty.
// Replays the census's leaves in a forest of its own, stepped by `rule`:
// the model of the window is not touched. For a two-queue rule the start
// lists the leaves in the leaf queue's order.
WorksheetForests WorksheetForestsOf(const std::vector<HuffNode>& censusLeaves, SymbolUnit unit,
                                    TieRule rule = TieRule::kSort);

struct AnswerRow {
  int symbol = -1;  // A byte value or code point.
  Count count = 0;
  std::string code;  // '0'/'1' text; empty for a tree of one leaf.
  Count bits = 0;    // count × code length.
};

struct AnswerKey {
  // One row per leaf, in the order the tree view lists the leaves at the
  // start (ascending count, equal counts as the sort leaves them, or by
  // symbol value for a two-queue rule).
  std::vector<AnswerRow> rows;
  Count totalBits = 0;
  Count totalCount = 0;
  double averageLength = 0;  // Bits per symbol: totalBits / totalCount.
  double entropy = 0;        // Bits per symbol: the least any prefix code needs.
};

AnswerKey AnswerKeyOf(const WorksheetForests& forests);

// True when the sort's tie rule for a forest of `leaves` leaves can be put
// in one plain sentence: each merge puts the new root before every root of the
// same count, and roots of equal counts otherwise keep the order they had
// at the start. So it is while every merge leaves at most 16 roots to order,
// which the sort then orders stably with the new root first; with more, its
// partition steps may reorder equal counts.
bool TieRuleIsSimple(std::size_t leaves);
