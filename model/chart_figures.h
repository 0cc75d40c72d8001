// The numbers behind the four statistics charts of a forest: the counts with
// the entropy and the average code length, the code lengths of the tree and
// of a length-limited code with their Kraft sums, what each length limit
// costs, and the entropy along the file. Records of values only; the window
// words and draws them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/code_figures.h"
#include "model/code_stats.h"
#include "model/entropy_ladder.h"

// --- Counts -----------------------------------------------------------------

enum class SymbolOrder {
  kByCount,  // Largest count first; equal counts keep ascending value.
  kByValue,  // Ascending value, as CodeFigures lists them.
};

struct CountChart {
  std::vector<SymbolFigure> symbols;  // In the chosen order.
  Count total = 0;                    // The sum of the counts.
  double entropy = 0;                 // Bits per symbol; 0 without symbols.
  // The complete tree's sum of count x length over the total, in bits per
  // symbol; nothing before the tree is complete or without symbols.
  std::optional<double> averageLength;
};

CountChart CountChartOf(const CodeFigures& figures, SymbolOrder order);

// --- The length limit L -------------------------------------------------------

// The limits L a complete tree of at least two symbols can be given: from
// the least under which every symbol gets a code (at least 1) up to the
// tree's longest code. `enabled` is false otherwise, with both bounds 0.
struct LimitRange {
  bool enabled = false;
  int least = 0;
  int longest = 0;
};

LimitRange LimitRangeOf(const CodeFigures& figures);

// --- Code lengths -------------------------------------------------------------

enum class LengthsState {
  kShown,          // A complete tree of at least two symbols.
  kIncomplete,     // The tree is not complete yet.
  kTooFewSymbols,  // A complete tree of fewer than two symbols.
};

// How many symbols have one code length, in the tree and in the optimal
// code limited to L bits.
struct LengthRow {
  int length = 0;
  std::size_t treeSymbols = 0;
  std::size_t limitedSymbols = 0;
};

struct LengthChart {
  LengthsState state = LengthsState::kIncomplete;
  // One row per length from 1 to the tree's longest, a length that no
  // symbol has included with 0; empty unless state is kShown.
  std::vector<LengthRow> rows;
  // Kraft's sums as exact fractions ("1/1"); empty unless state is kShown.
  std::string treeKraft;
  std::string limitedKraft;
};

// REQUIRES: when the tree is complete with at least two symbols, `limit`
// lies in LimitRangeOf(figures).
LengthChart LengthChartOf(const CodeFigures& figures, int limit);

// --- Cost of a limit ----------------------------------------------------------

struct LimitChart {
  bool shown = false;  // A complete tree of at least two symbols.
  // One entry per L of LimitRangeOf(figures), ascending; empty unless shown.
  std::vector<LimitCost> costs;
  // The entry of the chosen limit; nothing when `limit` has none.
  std::optional<LimitCost> chosen;
};

LimitChart LimitChartOf(const CodeFigures& figures, int limit);

// --- Entropy along the file ---------------------------------------------------

// One block of a series as its table row shows it.
struct BlockRow {
  std::uint64_t offset = 0;
  std::uint64_t bytes = 0;  // blockSize, or for the last block the rest.
  double entropy = 0;       // Bits per byte.
};

// REQUIRES: index < series.entropies.size().
BlockRow BlockRowOf(const BlockSeries& series, std::size_t index);

// A corner of the step line drawn along the file.
struct StepPoint {
  std::uint64_t offset = 0;
  double entropy = 0;
};

// REQUIRES: mostSteps >= 1.
// The series as a step line of at most `mostSteps` steps: each step is the
// mean of a run of consecutive blocks (one block while they fit), level from
// the run's first byte to the byte after its last, so two points per step,
// in file order. Empty for a series without blocks.
std::vector<StepPoint> BlockSteps(const BlockSeries& series, std::size_t mostSteps);
