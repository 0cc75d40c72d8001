// The figures the charts of a forest are drawn from: each symbol's count and
// depth, read from the forest without changing it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/huff_node.h"
#include "model/symbol_unit.h"

struct SymbolFigure {
  std::int32_t value = 0;  // Byte value or code point.
  Count count = 0;
  int length = 0;  // Depth of the leaf in its tree: its code length once complete.
};

struct CodeFigures {
  SymbolUnit unit = SymbolUnit::kBytes;
  std::vector<SymbolFigure> symbols;  // Ascending value.
  bool complete = false;              // The forest is one tree.
};

CodeFigures FiguresOf(const Forest& forest);
// The same figures from a snapshot of the forest, without walking it again.
CodeFigures FiguresOf(const ForestSnapshot& snapshot);
