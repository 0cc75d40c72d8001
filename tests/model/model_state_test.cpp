#include <gtest/gtest.h>

#include <limits>

#include "model/generation.h"
#include "model/model_state.h"
#include "tests/model/test_files.h"

namespace {

TEST(ResetModelTest, EmptiesACompleteTreeButKeepsUsedSlots) {
  OpenBytes("abracadabra");
  ASSERT_TRUE(RunGeneration(false));
  ASSERT_TRUE(CompleteIfSingleRoot());
  const std::uint64_t epochBefore = ModelEpoch;

  ResetModel();

  EXPECT_TRUE(NodePool.empty());
  EXPECT_TRUE(RootList.empty());
  EXPECT_FALSE(GenerationDone);
  EXPECT_EQ(UsedSlots, 9);
  EXPECT_NE(ModelEpoch, epochBefore);
}

TEST(ResetModelTest, LeavesAnEmptyModelEmpty) {
  ResetModel();
  ResetModel();
  EXPECT_TRUE(NodePool.empty());
  EXPECT_TRUE(RootList.empty());
  EXPECT_FALSE(GenerationDone);
}

TEST(CountComparisonTest, ComparesUnsignedCountsOnly) {
  struct Case {
    Count a, b;
    bool less, differs;
  };
  constexpr Count kMax32 = std::numeric_limits<std::uint32_t>::max();
  const Case cases[] = {
      {1, kMax32, true, true},        {kMax32, 1, false, true},
      {5, 5, false, false},           {0, 0, false, false},
      {0, 7, true, true},             {7, 0, false, true},
      {kMax32, kMax32 + 1, true, true}, {Count{1} << 40, 3, false, true},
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

TEST(HuffNodeTest, ByteValuesReadBackWithoutSignConfusion) {
  HuffNode parent;
  parent.chr = -1;
  HuffNode leaf;
  leaf.chr = 255;
  EXPECT_EQ(parent.chr, -1);
  EXPECT_EQ(leaf.chr, 255);
}

TEST(HuffNodeTest, CopiesOwnTheirCodeText) {
  HuffNode leaf;
  leaf.code = "110";
  {
    HuffNode copy = leaf;
    EXPECT_EQ(copy.code, "110");
    copy.code = "0";
  }
  EXPECT_EQ(leaf.code, "110");
}

}  // namespace
