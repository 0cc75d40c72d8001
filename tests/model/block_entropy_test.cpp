#include "model/block_entropy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Entropy in bits per byte of a string, counted here from scratch.
double EntropyOfText(const std::string& text) {
  double counts[256] = {};
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  double h = 0;
  for (const double c : counts) {
    if (c > 0) h -= c / text.size() * std::log2(c / text.size());
  }
  return h;
}

struct BlockCase {
  const char* name;
  std::string bytes;
  std::size_t blockSize;
  std::size_t chunk;  // Bytes per Feed().
};

TEST(BlockEntropyTest, EachBlockAndTheWholeFileMatchAFreshCount) {
  const BlockCase cases[] = {
      {"exact blocks", "aabbaaaaabcd", 4, 3},
      {"a last short block", "aabbaaaaab", 4, 1},
      {"one short block", "abc", 8, 8},
      {"chunks across many blocks", "abcdefghijabcaaaaaaaaaazz", 3, 7},
      {"blocks of one byte", "abca", 1, 2},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    BlockEntropy entropy(c.blockSize);
    for (std::size_t at = 0; at < c.bytes.size(); at += c.chunk) {
      const std::string piece = c.bytes.substr(at, c.chunk);
      entropy.Feed(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
    }
    entropy.Finish();
    const std::size_t blocks = (c.bytes.size() + c.blockSize - 1) / c.blockSize;
    ASSERT_EQ(entropy.Entropies().size(), blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
      EXPECT_NEAR(entropy.Entropies()[b],
                  EntropyOfText(c.bytes.substr(b * c.blockSize, c.blockSize)), 1e-12)
          << "block " << b;
    }
    EXPECT_NEAR(entropy.WholeEntropy(), EntropyOfText(c.bytes), 1e-12);
    EXPECT_EQ(entropy.Bytes(), c.bytes.size());
    Count sum = 0;
    for (const Count count : entropy.Totals()) sum += count;
    EXPECT_EQ(sum, c.bytes.size());
    EXPECT_EQ(entropy.Totals()['a'],
              static_cast<Count>(std::count(c.bytes.begin(), c.bytes.end(), 'a')));
  }
}

TEST(BlockEntropyTest, KnownValues) {
  BlockEntropy entropy(4);
  const std::string bytes = "aaaaabababcd";
  entropy.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  entropy.Finish();
  ASSERT_EQ(entropy.Entropies().size(), 3u);
  EXPECT_DOUBLE_EQ(entropy.Entropies()[0], 0.0);
  EXPECT_DOUBLE_EQ(entropy.Entropies()[1], 1.0);
  EXPECT_DOUBLE_EQ(entropy.Entropies()[2], 2.0);
}

TEST(BlockEntropyTest, AnEmptyFileHasNoBlocks) {
  BlockEntropy entropy(kDefaultEntropyBlock);
  entropy.Feed(nullptr, 0);
  entropy.Finish();
  EXPECT_TRUE(entropy.Entropies().empty());
  EXPECT_EQ(entropy.WholeEntropy(), 0.0);
  EXPECT_EQ(entropy.Bytes(), 0u);
}

}  // namespace
