#include "model/code_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(LengthHistogramTest, CountsEachLengthThatOccursInAscendingOrder) {
  const std::vector<LengthBin> bins = LengthHistogram({3, 1, 3, 2, 5, 3});
  ASSERT_EQ(bins.size(), 4u);
  const int lengths[] = {1, 2, 3, 5};
  const std::size_t symbols[] = {1, 1, 3, 1};
  for (std::size_t i = 0; i < bins.size(); ++i) {
    EXPECT_EQ(bins[i].length, lengths[i]);
    EXPECT_EQ(bins[i].symbols, symbols[i]);
  }
  EXPECT_TRUE(LengthHistogram({}).empty());
}

struct KraftCase {
  std::vector<int> lengths;
  std::string text;
};

TEST(KraftSumTest, IsTheReducedFractionInDecimal) {
  // A chain of depth 255 (lengths 1..255 and a second 255) is complete;
  // {1, 255} needs 2^254 + 1 over 2^255, past any machine integer.
  std::vector<int> chain;
  for (int l = 1; l <= 255; ++l) chain.push_back(l);
  chain.push_back(255);
  const KraftCase cases[] = {
      {{1, 1}, "1/1"},
      {{1, 2}, "3/4"},
      {{2, 2, 2}, "3/4"},
      {{2, 2, 2, 2, 2}, "5/4"},
      {{3, 3}, "1/4"},
      {{1, 2, 3, 3}, "1/1"},
      {chain, "1/1"},
      {{1, 255},
       "28948022309329048855892746252171976963317496166410141009864396001978282409985/"
       "57896044618658097711785492504343953926634992332820282019728792003956564819968"},
  };
  for (const KraftCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto sum = KraftSum(c.lengths);
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(FractionText(*sum), c.text);
  }
}

TEST(KraftSumTest, HasNoValueForFewerThanTwoSymbols) {
  EXPECT_FALSE(KraftSum({}).has_value());
  EXPECT_FALSE(KraftSum({0}).has_value());
}

// The least sum of count x length over every vector of lengths 1..limit
// whose Kraft sum is at most 1, by trying them all.
WideCount BruteForceBits(const std::vector<Count>& counts, int limit) {
  const std::size_t n = counts.size();
  std::vector<int> lengths(n, 1);
  WideCount best = ~WideCount{0};
  for (;;) {
    std::uint64_t used = 0;  // In units of 2^-limit.
    WideCount bits = 0;
    for (std::size_t i = 0; i < n; ++i) {
      used += std::uint64_t{1} << (limit - lengths[i]);
      bits += static_cast<WideCount>(counts[i]) * static_cast<unsigned>(lengths[i]);
    }
    if (used <= (std::uint64_t{1} << limit)) best = std::min(best, bits);
    std::size_t i = 0;
    while (i < n && lengths[i] == limit) lengths[i++] = 1;
    if (i == n) return best;
    ++lengths[i];
  }
}

TEST(LimitCostsTest, MatchBruteForceForEveryLimitOfSmallAlphabets) {
  std::mt19937 random(301);
  for (int round = 0; round < 60; ++round) {
    const std::size_t n = 2 + random() % 5;  // 2..6 symbols.
    std::vector<Count> counts(n);
    // Skewed counts give long codes, so that limits bind.
    for (Count& c : counts) c = 1 + (random() % 2 == 0 ? random() % 4 : random() % 200);
    const int longest = static_cast<int>(n) - 1;
    const std::vector<LimitCost> costs = LimitCosts(counts, longest);
    const WideCount optimum = BruteForceBits(counts, longest);
    int least = 1;
    while ((std::size_t{1} << least) < n) ++least;
    ASSERT_EQ(costs.size(), static_cast<std::size_t>(longest - least + 1));
    for (std::size_t k = 0; k < costs.size(); ++k) {
      const int limit = least + static_cast<int>(k);
      SCOPED_TRACE("round " + std::to_string(round) + ", L = " + std::to_string(limit));
      const WideCount bits = BruteForceBits(counts, limit);
      EXPECT_EQ(costs[k].maxLength, limit);
      EXPECT_TRUE(costs[k].bits == bits);
      EXPECT_TRUE(costs[k].extraBits == bits - optimum);
      EXPECT_NEAR(static_cast<double>(costs[k].extraPercent),
                  100.0 * static_cast<double>(bits - optimum) / static_cast<double>(optimum), 1e-9);
    }
    EXPECT_TRUE(costs.back().extraBits == 0);
  }
}

TEST(LimitCostsTest, EmptyForOneSymbolOrALongestBelowTheLeast) {
  EXPECT_TRUE(LimitCosts({}, 5).empty());
  EXPECT_TRUE(LimitCosts({7}, 5).empty());
  // Five symbols need L >= 3.
  EXPECT_TRUE(LimitCosts({1, 1, 1, 1, 1}, 2).empty());
  // Two symbols: the only limit is 1, at no extra cost.
  const std::vector<LimitCost> two = LimitCosts({3, 9}, 1);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_TRUE(two[0].bits == 12);
  EXPECT_TRUE(two[0].extraBits == 0);
}

}  // namespace
