#include "model/canonical_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "model/census.h"
#include "model/code_figures.h"
#include "model/generation.h"
#include "model/length_limit.h"
#include "model/listing.h"
#include "model/text_sink.h"

namespace {

Forest CensusOf(const std::map<int, Count>& counts) {
  ByteCounts bytes{};
  for (const auto& [value, count] : counts) bytes[static_cast<std::size_t>(value)] = count;
  Forest forest;
  BuildLeaves(forest, bytes);
  return forest;
}

std::map<int, std::string> CodesOf(Forest& forest) {
  std::ostringstream text;
  TextSink sink(text);
  ListRoots(forest, sink);
  std::map<int, std::string> codes;
  for (std::int32_t i = 0; i < forest.UsedSlots; ++i) {
    const HuffNode& node = forest.NodePool[static_cast<std::size_t>(i)];
    if (node.left == nullptr) codes[node.chr] = node.code;
  }
  return codes;
}

TEST(CanonicalTreeTest, LeavesSitAtTheirCanonicalCodes) {
  // Lengths by value a..e: 2, 3, 3, 2, 2 -> canonical a=00, d=01, e=10,
  // b=110, c=111.
  Forest forest = CensusOf({{'a', 9}, {'b', 2}, {'c', 1}, {'d', 7}, {'e', 5}});
  BuildCanonicalTree(forest, {2, 3, 3, 2, 2});
  const std::map<int, std::string> expected = {
      {'a', "00"}, {'b', "110"}, {'c', "111"}, {'d', "01"}, {'e', "10"}};
  EXPECT_EQ(CodesOf(forest), expected);
  ASSERT_EQ(forest.RootList.size(), 1u);
  EXPECT_EQ(forest.RootList[0]->cnt, 24u);
  EXPECT_TRUE(forest.GenerationDone);
  EXPECT_EQ(static_cast<std::size_t>(forest.UsedSlots), forest.NodePool.size());
}

TEST(CanonicalTreeTest, RejectsLengthsThatAreNoCompleteCode) {
  Forest gap = CensusOf({{'a', 1}, {'b', 1}, {'c', 1}});
  EXPECT_THROW(BuildCanonicalTree(gap, {2, 2, 3}), std::invalid_argument);
  Forest over = CensusOf({{'a', 1}, {'b', 1}, {'c', 1}});
  EXPECT_THROW(BuildCanonicalTree(over, {1, 1, 1}), std::invalid_argument);
}

TEST(CanonicalTreeTest, LimitedLengthsOfRandomCountsBecomeTreesOfThoseLengths) {
  std::mt19937 random(301);
  for (int round = 0; round < 50; ++round) {
    std::map<int, Count> counts;
    const int symbols = 2 + static_cast<int>(random() % 80);
    for (int s = 0; s < symbols; ++s)
      counts[static_cast<int>(random() % 256)] = 1 + random() % 1000;
    Forest census = CensusOf(counts);
    std::vector<Count> byValue;
    for (const auto& [value, count] : counts) byValue.push_back(count);
    const int limit =
        std::max(LeastFeasibleLength(counts.size()), 1) + static_cast<int>(random() % 3);
    const std::vector<int> lengths = LimitedCodeLengths(byValue, limit);
    Forest tree;
    CopyCensus(census, tree);
    BuildCanonicalTree(tree, lengths);
    const CodeFigures figures = FiguresOf(tree);
    ASSERT_EQ(figures.symbols.size(), lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      EXPECT_EQ(figures.symbols[i].length, lengths[i]) << "round " << round;
    }
  }
}

TEST(CanonicalTreeTest, CopyCensusGivesTheSameTreeAsTheOriginal) {
  Forest census = CensusOf({{'x', 3}, {'y', 3}, {'z', 1}, {'w', 3}});
  Forest copy;
  CopyCensus(census, copy);
  ClickGenerate(census, false);
  ClickGenerate(copy, false);
  EXPECT_EQ(CodesOf(copy), CodesOf(census));
  EXPECT_EQ(copy.Symbols, census.Symbols);
}

}  // namespace
