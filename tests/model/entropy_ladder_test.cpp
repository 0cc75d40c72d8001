#include "model/entropy_ladder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/block_entropy.h"

namespace {

// Every size of the ladder equals a BlockEntropy of that size alone, for
// lengths on and around block edges, fed in odd pieces.
TEST(EntropyLadderTest, EverySizeMatchesASingleSizeCount) {
  std::mt19937 random(301);
  const std::size_t lengths[] = {0, 1, 4096, 4097, 3 * 65536 + 5, (std::size_t{16} << 20) + 4096};
  for (const std::size_t length : lengths) {
    SCOPED_TRACE(length);
    std::vector<std::uint8_t> bytes(length);
    // Blocks of changing character: few values in some stretches, many in others.
    for (std::size_t i = 0; i < length; ++i) {
      bytes[i] = static_cast<std::uint8_t>(random() % ((i >> 13) % 7 == 0 ? 3 : 200));
    }
    EntropyLadder ladder;
    for (std::size_t at = 0; at < length; at += 10007) {
      ladder.Feed(bytes.data() + at, std::min<std::size_t>(10007, length - at));
    }
    ladder.Finish();
    for (int level = 0; level < EntropyLadder::kSizes; ++level) {
      const std::size_t size = EntropyLadder::kSmallest << level;
      BlockEntropy single(size);
      single.Feed(bytes.data(), bytes.size());
      single.Finish();
      const BlockSeries series = ladder.Series(size);
      ASSERT_EQ(series.entropies.size(), single.Entropies().size()) << size;
      for (std::size_t b = 0; b < series.entropies.size(); ++b) {
        EXPECT_NEAR(series.entropies[b], single.Entropies()[b], 1e-5) << size << " " << b;
      }
      EXPECT_NEAR(series.wholeEntropy, single.WholeEntropy(), 1e-12);
      EXPECT_EQ(series.bytes, length);
    }
  }
}

}  // namespace
