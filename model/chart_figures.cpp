#include "model/chart_figures.h"

#include <algorithm>

#include "model/block_entropy.h"
#include "model/length_limit.h"

namespace {

std::vector<int> LengthsOf(const CodeFigures& figures) {
  std::vector<int> lengths;
  lengths.reserve(figures.symbols.size());
  for (const SymbolFigure& symbol : figures.symbols) lengths.push_back(symbol.length);
  return lengths;
}

std::vector<Count> CountsOf(const CodeFigures& figures) {
  std::vector<Count> counts;
  counts.reserve(figures.symbols.size());
  for (const SymbolFigure& symbol : figures.symbols) counts.push_back(symbol.count);
  return counts;
}

// Lengths and limits are figures of a code, which a lone symbol does not need.
bool HasCode(const CodeFigures& figures) { return figures.complete && figures.symbols.size() >= 2; }

int Longest(const std::vector<int>& lengths) {
  return lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
}

}  // namespace

CountChart CountChartOf(const CodeFigures& figures, SymbolOrder order) {
  CountChart chart;
  chart.symbols = figures.symbols;
  if (order == SymbolOrder::kByCount) {
    std::stable_sort(
        chart.symbols.begin(), chart.symbols.end(),
        [](const SymbolFigure& a, const SymbolFigure& b) { return a.count > b.count; });
  }
  for (const SymbolFigure& symbol : figures.symbols) chart.total += symbol.count;
  const std::vector<Count> counts = CountsOf(figures);
  chart.entropy = EntropyOf(counts.data(), counts.size());
  if (figures.complete && chart.total != 0) {
    const WideCount bits = EncodedBits(counts, LengthsOf(figures));
    chart.averageLength =
        static_cast<double>(static_cast<long double>(bits) / static_cast<long double>(chart.total));
  }
  return chart;
}

LimitRange LimitRangeOf(const CodeFigures& figures) {
  LimitRange range;
  if (!HasCode(figures)) return range;
  range.enabled = true;
  range.least = std::max(1, LeastFeasibleLength(figures.symbols.size()));
  range.longest = Longest(LengthsOf(figures));
  return range;
}

LengthChart LengthChartOf(const CodeFigures& figures, int limit) {
  LengthChart chart;
  if (!HasCode(figures)) {
    chart.state = figures.complete ? LengthsState::kTooFewSymbols : LengthsState::kIncomplete;
    return chart;
  }
  chart.state = LengthsState::kShown;
  const std::vector<int> tree = LengthsOf(figures);
  const std::vector<int> limited = LimitedCodeLengths(CountsOf(figures), limit);
  chart.rows.resize(static_cast<std::size_t>(Longest(tree)));
  for (std::size_t i = 0; i < chart.rows.size(); ++i)
    chart.rows[i].length = static_cast<int>(i) + 1;
  // With two or more symbols every length is at least 1, and the limited
  // code's are at most the limit, which is at most the tree's longest.
  for (const LengthBin& bin : LengthHistogram(tree)) {
    chart.rows[static_cast<std::size_t>(bin.length) - 1].treeSymbols = bin.symbols;
  }
  for (const LengthBin& bin : LengthHistogram(limited)) {
    chart.rows[static_cast<std::size_t>(bin.length) - 1].limitedSymbols = bin.symbols;
  }
  chart.treeKraft = FractionText(KraftSum(tree).value());
  chart.limitedKraft = FractionText(KraftSum(limited).value());
  return chart;
}

LimitChart LimitChartOf(const CodeFigures& figures, int limit) {
  LimitChart chart;
  if (!HasCode(figures)) return chart;
  chart.shown = true;
  chart.costs = LimitCosts(CountsOf(figures), Longest(LengthsOf(figures)));
  for (const LimitCost& cost : chart.costs) {
    if (cost.maxLength == limit) chart.chosen = cost;
  }
  return chart;
}

BlockRow BlockRowOf(const BlockSeries& series, std::size_t index) {
  BlockRow row;
  row.offset = std::uint64_t{index} * series.blockSize;
  row.bytes = std::min<std::uint64_t>(series.blockSize, series.bytes - row.offset);
  row.entropy = series.entropies[index];
  return row;
}

std::vector<StepPoint> BlockSteps(const BlockSeries& series, std::size_t mostSteps) {
  std::vector<StepPoint> points;
  const std::size_t n = series.entropies.size();
  const std::size_t run = std::max<std::size_t>(1, (n + mostSteps - 1) / mostSteps);
  points.reserve(2 * ((n + run - 1) / run));
  for (std::size_t start = 0; start < n; start += run) {
    const std::size_t end = std::min(n, start + run);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += series.entropies[i];
    const double mean = sum / static_cast<double>(end - start);
    points.push_back({std::uint64_t{start} * series.blockSize, mean});
    points.push_back(
        {std::min<std::uint64_t>(std::uint64_t{end} * series.blockSize, series.bytes), mean});
  }
  return points;
}
