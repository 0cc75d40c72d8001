#include "model/model_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

#include "model/generation.h"
#include "tests/model/test_files.h"

namespace {

// The symbol is signed, wide enough for every byte value and code point and
// the parents' -1 without sign confusion.
static_assert(std::is_signed_v<decltype(HuffNode::chr)>);
static_assert(std::numeric_limits<decltype(HuffNode::chr)>::min() < -1 &&
              std::numeric_limits<decltype(HuffNode::chr)>::max() >= 0x10FFFF);
// Counts are unsigned 64-bit, so files of 4 GiB and more keep exact counts.
static_assert(std::is_same_v<Count, std::uint64_t>);

// After a reset nothing of the old tree is used: Generate does nothing, and
// the next census builds its forest from scratch.
TEST(ResetModelTest, EmptiesACompleteTreeSoThatTheNextCensusStartsAfresh) {
  OpenBytes("abracadabra");
  ASSERT_TRUE(ClickGenerate(MainForest, false));
  ASSERT_TRUE(MainForest.GenerationDone);
  const std::uint64_t epochBefore = MainForest.ModelEpoch;

  ResetModel(MainForest);

  EXPECT_TRUE(MainForest.NodePool.empty());
  EXPECT_TRUE(MainForest.RootList.empty());
  EXPECT_FALSE(MainForest.GenerationDone);
  EXPECT_NE(MainForest.ModelEpoch, epochBefore);
  EXPECT_FALSE(ClickGenerate(MainForest, false));

  OpenBytes("hello world");
  EXPECT_EQ(MainForest.UsedSlots, 8);
  EXPECT_EQ(MainForest.NodePool.size(), 15u);
  EXPECT_EQ(MainForest.RootList.size(), 8u);
  for (std::size_t i = 0; i < MainForest.RootList.size(); ++i)
    EXPECT_EQ(MainForest.RootList[i], &MainForest.NodePool[i]);
  EXPECT_TRUE(ClickGenerate(MainForest, false));
  EXPECT_EQ(MainForest.RootList.front()->cnt, 11u);
}

TEST(ResetModelTest, LeavesAnEmptyModelEmpty) {
  ResetModel(MainForest);
  ResetModel(MainForest);
  EXPECT_TRUE(MainForest.NodePool.empty());
  EXPECT_TRUE(MainForest.RootList.empty());
  EXPECT_FALSE(MainForest.GenerationDone);
}

TEST(CountComparisonTest, ComparesUnsignedCountsOnly) {
  struct Case {
    Count a, b;
    bool less, differs;
  };
  constexpr Count kMax32 = std::numeric_limits<std::uint32_t>::max();
  const Case cases[] = {
      {1, kMax32, true, true},
      {kMax32, 1, false, true},
      {5, 5, false, false},
      {0, 0, false, false},
      {0, 7, true, true},
      {7, 0, false, true},
      {kMax32, kMax32 + 1, true, true},
      {Count{1} << 40, 3, false, true},
  };
  for (const Case& c : cases) {
    HuffNode a;
    HuffNode b;
    a.cnt = c.a;
    b.cnt = c.b;
    // Fields other than the count never take part.
    a.chr = 200;
    b.chr = -1;
    a.code = "0101";
    EXPECT_EQ(CountLess(a, b), c.less) << c.a << " < " << c.b;
    EXPECT_EQ(CountDiffers(a, b), c.differs) << c.a << " != " << c.b;
  }
}

}  // namespace
