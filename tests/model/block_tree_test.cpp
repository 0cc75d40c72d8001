// The fast tree builder of the block coder against the model's own: the same code
// lengths for every table of counts, ties above all, as the sort procedure
// decides which of equal counts merge.
#include "model/block_tree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "model/census.h"
#include "model/forest.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/tree_sink.h"

namespace {

// The lengths as the window's tree gives them: the census, Generate with
// step mode off, and the paths the listing gives the leaves.
CodeLengths ModelLengths(const ByteCounts& counts) {
  Forest forest;
  BuildLeaves(forest, counts);
  ClickGenerate(forest, false);
  DiscardingSink sink;
  ListRoots(forest, sink);
  CodeLengths lengths = NoCodes();
  for (std::int32_t i = 0; i < forest.UsedSlots; ++i) {
    const HuffNode& node = forest.NodePool[static_cast<std::size_t>(i)];
    if (node.left == nullptr && node.right == nullptr) {
      lengths[static_cast<std::size_t>(node.chr)] = static_cast<int>(node.code.size());
    }
  }
  return lengths;
}

ByteCounts Filled(Count value) {
  ByteCounts counts{};
  counts.fill(value);
  return counts;
}

TEST(TreeCodeLengthsTest, MatchesTheModelOnFixedTables) {
  ByteCounts fibonacci{};
  Count a = 1;
  Count b = 1;
  for (std::size_t v = 0; v < 40; ++v) {
    fibonacci[(v * 37) % 256] = a;
    const Count c = a + b;
    a = b;
    b = c;
  }
  ByteCounts twoValues{};
  twoValues[200] = 3;
  twoValues[7] = 3;
  ByteCounts oneValue{};
  oneValue[65] = 12;
  ByteCounts ramp{};
  for (std::size_t v = 0; v < 256; ++v) ramp[v] = 256 - v;
  const struct {
    const char* name;
    ByteCounts counts;
  } cases[] = {
      {"all 256 equal", Filled(5)},
      {"all 256 once", Filled(1)},
      {"fibonacci, long codes", fibonacci},
      {"two equal", twoValues},
      {"one value", oneValue},
      {"none", ByteCounts{}},
      {"all different, descending", ramp},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TreeCodeLengths(c.counts), ModelLengths(c.counts)) << c.name;
  }
}

// Counts drawn from a small range make many ties among leaves and between
// merged roots and leaves; wide ranges make few; sparse tables drop most
// values.
TEST(TreeCodeLengthsTest, MatchesTheModelOnRandomTables) {
  std::mt19937_64 random(2026);
  const Count ranges[] = {2, 4, 9, 40, 1000, Count{1} << 40};
  for (int round = 0; round < 1200; ++round) {
    const Count range = ranges[static_cast<std::size_t>(round) % std::size(ranges)];
    const unsigned present = 1 + static_cast<unsigned>(random() % 256);
    ByteCounts counts{};
    for (std::size_t v = 0; v < 256; ++v) {
      if (random() % 256 < present) counts[v] = 1 + static_cast<Count>(random() % range);
    }
    ASSERT_EQ(TreeCodeLengths(counts), ModelLengths(counts))
        << "round " << round << ", counts up to " << range;
  }
}

}  // namespace
