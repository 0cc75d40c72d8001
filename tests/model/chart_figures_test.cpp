#include "model/chart_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The code of counts a=1, b=1, c=2, d=4 (8 symbols in all): the tree gives
// d the length 1, c 2, a and b 3. Entropy and average code length are both
// 3/8 + 3/8 + 2/4 + 1/2 = 1.75 bits per symbol: the code is exact.
CodeFigures Skewed(bool complete = true) {
  CodeFigures figures;
  figures.complete = complete;
  figures.symbols = {{'a', 1, 3}, {'b', 1, 3}, {'c', 2, 2}, {'d', 4, 1}};
  return figures;
}

// One symbol of 100 and four of 1: the tree gives 100 length 1 and the four
// length 3, so no symbol has length 2.
CodeFigures Gapped() {
  CodeFigures figures;
  figures.complete = true;
  figures.symbols = {{'a', 100, 1}, {'b', 1, 3}, {'c', 1, 3}, {'d', 1, 3}, {'e', 1, 3}};
  return figures;
}

CodeFigures Lone() {
  CodeFigures figures;
  figures.complete = true;
  figures.symbols = {{'x', 5, 0}};
  return figures;
}

// Which charts a forest has figures for, by how far it is built.
TEST(ChartFiguresTest, LengthChartsNeedACompleteTreeOfTwoSymbols) {
  struct Case {
    const char* name;
    CodeFigures figures;
    bool limits;
    LengthsState lengths;
    bool average;
  };
  const Case cases[] = {
      {"complete", Skewed(), true, LengthsState::kShown, true},
      {"leaves only", Skewed(false), false, LengthsState::kIncomplete, false},
      {"one symbol", Lone(), false, LengthsState::kTooFewSymbols, true},
      {"nothing", CodeFigures{}, false, LengthsState::kIncomplete, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LimitRange range = LimitRangeOf(c.figures);
    EXPECT_EQ(range.enabled, c.limits);
    const LengthChart lengths = LengthChartOf(c.figures, range.longest);
    EXPECT_EQ(lengths.state, c.lengths);
    const LimitChart limits = LimitChartOf(c.figures, range.longest);
    EXPECT_EQ(limits.shown, c.limits);
    EXPECT_EQ(limits.chosen.has_value(), c.limits);
    EXPECT_EQ(CountChartOf(c.figures, SymbolOrder::kByValue).averageLength.has_value(), c.average);
    if (!c.limits) {
      EXPECT_EQ(range.least, 0);
      EXPECT_EQ(range.longest, 0);
      EXPECT_TRUE(lengths.rows.empty());
      EXPECT_TRUE(lengths.treeKraft.empty());
      EXPECT_TRUE(limits.costs.empty());
    }
  }
}

TEST(ChartFiguresTest, CountsGiveTheEntropyAndTheTreesAverageLength) {
  const CountChart chart = CountChartOf(Skewed(), SymbolOrder::kByValue);
  EXPECT_EQ(chart.total, 8u);
  EXPECT_DOUBLE_EQ(chart.entropy, 1.75);
  ASSERT_TRUE(chart.averageLength.has_value());
  EXPECT_DOUBLE_EQ(*chart.averageLength, 1.75);
  // The four-of-one code is not exact: 100 x 1 + 4 x 3 = 112 bits over 104
  // symbols, above the entropy.
  const CountChart gapped = CountChartOf(Gapped(), SymbolOrder::kByValue);
  EXPECT_DOUBLE_EQ(*gapped.averageLength, 112.0 / 104.0);
  EXPECT_LT(gapped.entropy, *gapped.averageLength);
  // Before the tree is complete: the entropy, of the same counts.
  EXPECT_DOUBLE_EQ(CountChartOf(Skewed(false), SymbolOrder::kByValue).entropy, 1.75);
  // A lone symbol carries no information and costs no bits.
  const CountChart lone = CountChartOf(Lone(), SymbolOrder::kByValue);
  EXPECT_EQ(lone.entropy, 0);
  EXPECT_EQ(*lone.averageLength, 0);
}

TEST(ChartFiguresTest, SymbolsComeByValueOrLargestCountFirstWithTiesByValue) {
  struct Case {
    SymbolOrder order;
    std::string values;
  };
  for (const Case& c : {Case{SymbolOrder::kByValue, "abcd"}, Case{SymbolOrder::kByCount, "dcab"}}) {
    std::string values;
    for (const SymbolFigure& symbol : CountChartOf(Skewed(), c.order).symbols) {
      values += static_cast<char>(symbol.value);
    }
    EXPECT_EQ(values, c.values);
  }
}

TEST(ChartFiguresTest, LimitsRunFromTheLeastThatWorksToTheLongestCode) {
  // Four symbols need 2 bits at least; the tree's longest code is 3.
  const LimitRange skewed = LimitRangeOf(Skewed());
  EXPECT_EQ(skewed.least, 2);
  EXPECT_EQ(skewed.longest, 3);
  // Five need 3, which is also the longest: one limit only.
  const LimitRange gapped = LimitRangeOf(Gapped());
  EXPECT_EQ(gapped.least, 3);
  EXPECT_EQ(gapped.longest, 3);
}

TEST(ChartFiguresTest, LengthRowsCountEachLengthOfTheTreeAndOfTheLimitedCode) {
  struct Case {
    const char* name;
    CodeFigures figures;
    int limit;
    // Per length from 1: symbols of that length in the tree, in the limited code.
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    const char* limitedKraft;
  };
  const Case cases[] = {
      // L = 2 gives all four symbols 2 bits.
      {"limited", Skewed(), 2, {{1, 0}, {1, 4}, {2, 0}}, "1/1"},
      {"unlimited", Skewed(), 3, {{1, 1}, {1, 1}, {2, 2}}, "1/1"},
      // A length no symbol has is a row of zeros.
      {"gap", Gapped(), 3, {{1, 1}, {0, 0}, {4, 4}}, "1/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LengthChart chart = LengthChartOf(c.figures, c.limit);
    ASSERT_EQ(chart.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(chart.rows[i].length, static_cast<int>(i) + 1);
      EXPECT_EQ(chart.rows[i].treeSymbols, c.rows[i].first) << i;
      EXPECT_EQ(chart.rows[i].limitedSymbols, c.rows[i].second) << i;
    }
    EXPECT_EQ(chart.treeKraft, "1/1");
    EXPECT_EQ(chart.limitedKraft, c.limitedKraft);
  }
}

TEST(ChartFiguresTest, LimitCostsAreTheExtraBitsOverTheTreeAndMarkTheChosenLimit) {
  // L = 2: 8 symbols x 2 bits = 16 bits, 2 more than the tree's 14, 1/7 more;
  // L = 3 is the tree's own cost.
  const LimitChart chart = LimitChartOf(Skewed(), 2);
  ASSERT_EQ(chart.costs.size(), 2u);
  EXPECT_EQ(chart.costs[0].maxLength, 2);
  EXPECT_EQ(chart.costs[0].bits, WideCount{16});
  EXPECT_EQ(chart.costs[0].extraBits, WideCount{2});
  EXPECT_NEAR(static_cast<double>(chart.costs[0].extraPercent), 100.0 / 7, 1e-9);
  EXPECT_EQ(chart.costs[1].maxLength, 3);
  EXPECT_EQ(chart.costs[1].bits, WideCount{14});
  EXPECT_EQ(chart.costs[1].extraBits, WideCount{0});
  ASSERT_TRUE(chart.chosen.has_value());
  EXPECT_EQ(chart.chosen->maxLength, 2);
  EXPECT_EQ(chart.chosen->bits, WideCount{16});
  // A limit outside the list chooses nothing; the list stays.
  const LimitChart outside = LimitChartOf(Skewed(), 7);
  EXPECT_EQ(outside.costs.size(), 2u);
  EXPECT_FALSE(outside.chosen.has_value());
}

// Blocks of 4 bytes over 10 bytes: two whole blocks and one of 2.
BlockSeries TenBytes() {
  BlockSeries series;
  series.blockSize = 4;
  series.bytes = 10;
  series.wholeEntropy = 1.5;
  series.entropies = {1.0f, 2.0f, 0.5f};
  return series;
}

TEST(ChartFiguresTest, BlockRowsHoldOffsetLengthAndEntropyTheLastOneShort) {
  const BlockSeries series = TenBytes();
  const BlockRow expected[] = {{0, 4, 1.0}, {4, 4, 2.0}, {8, 2, 0.5}};
  for (std::size_t i = 0; i < 3; ++i) {
    const BlockRow row = BlockRowOf(series, i);
    EXPECT_EQ(row.offset, expected[i].offset) << i;
    EXPECT_EQ(row.bytes, expected[i].bytes) << i;
    EXPECT_EQ(row.entropy, expected[i].entropy) << i;
  }
}

TEST(ChartFiguresTest, BlockStepsAreLevelOverEachRunOfBlocksMeanedToFit) {
  struct Case {
    std::size_t mostSteps;
    std::vector<StepPoint> points;
  };
  const Case cases[] = {
      // Room for every block: one step each, the last ending at the file's end.
      {3, {{0, 1.0}, {4, 1.0}, {4, 2.0}, {8, 2.0}, {8, 0.5}, {10, 0.5}}},
      {100, {{0, 1.0}, {4, 1.0}, {4, 2.0}, {8, 2.0}, {8, 0.5}, {10, 0.5}}},
      // Two steps: runs of two blocks, the first the mean of 1 and 2.
      {2, {{0, 1.5}, {8, 1.5}, {8, 0.5}, {10, 0.5}}},
      // One step: the mean of all three blocks (not weighted by length).
      {1, {{0, 3.5 / 3}, {10, 3.5 / 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mostSteps);
    const std::vector<StepPoint> points = BlockSteps(TenBytes(), c.mostSteps);
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].offset, c.points[i].offset) << i;
      EXPECT_DOUBLE_EQ(points[i].entropy, c.points[i].entropy) << i;
    }
  }
  EXPECT_TRUE(BlockSteps(BlockSeries{}, 10).empty());
}

}  // namespace
