#include "model/generation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/census.h"
#include "model/model_state.h"
#include "tests/model/test_files.h"

namespace {

// One merge as worked out by hand for the file: the children and RootList after
// the ordering.
struct Merge {
  std::string left, right;
  Count count;
  std::string roots;
};

struct MergeCase {
  const char* name;
  std::string bytes;
  std::string censusRoots;
  std::vector<Merge> merges;
};

class MergeSequences : public ::testing::TestWithParam<MergeCase> {};

// Step mode: one merge per click, each exactly as listed.
TEST_P(MergeSequences, StepModeMakesEachMergeInTurn) {
  const MergeCase& c = GetParam();
  OpenBytes(c.bytes);
  ASSERT_EQ(RootNames(), c.censusRoots);
  const std::int32_t n = MainForest.UsedSlots;
  for (std::size_t k = 0; k < c.merges.size(); ++k) {
    SCOPED_TRACE("merge " + std::to_string(k + 1));
    ASSERT_TRUE(RunGeneration(MainForest, true));
    const HuffNode& parent = MainForest.NodePool[static_cast<std::size_t>(n) + k];
    EXPECT_EQ(NodeName(parent.left), c.merges[k].left);
    EXPECT_EQ(NodeName(parent.right), c.merges[k].right);
    EXPECT_EQ(parent.cnt, c.merges[k].count);
    EXPECT_EQ(parent.chr, -1);
    EXPECT_EQ(parent.left->parent, &parent);
    EXPECT_EQ(parent.right->parent, &parent);
    EXPECT_EQ(parent.parent, nullptr);
    EXPECT_EQ(RootNames(), c.merges[k].roots);
    EXPECT_EQ(MainForest.RootList.size() + static_cast<std::size_t>(MainForest.UsedSlots),
              2 * static_cast<std::size_t>(n));
    EXPECT_EQ(CompleteIfSingleRoot(MainForest), k + 1 == c.merges.size());
  }
  EXPECT_TRUE(MainForest.GenerationDone);
  EXPECT_FALSE(RunGeneration(MainForest, true));
}

// Step mode off: one run makes every merge and ends in the same tree.
TEST_P(MergeSequences, OneRunMakesAllMerges) {
  const MergeCase& c = GetParam();
  OpenBytes(c.bytes);
  ASSERT_TRUE(RunGeneration(MainForest, false));
  EXPECT_EQ(RootNames(), c.merges.back().roots);
  const std::size_t n = static_cast<std::size_t>(MainForest.UsedSlots) - c.merges.size();
  for (std::size_t k = 0; k < c.merges.size(); ++k) {
    EXPECT_EQ(NodeName(MainForest.NodePool[n + k].left), c.merges[k].left) << "merge " << k + 1;
    EXPECT_EQ(NodeName(MainForest.NodePool[n + k].right), c.merges[k].right) << "merge " << k + 1;
  }
  EXPECT_TRUE(CompleteIfSingleRoot(MainForest));
  EXPECT_FALSE(RunGeneration(MainForest, false));
}

INSTANTIATE_TEST_SUITE_P(
    MergeStepTest, MergeSequences,
    ::testing::Values(MergeCase{"OneTwoThree",
                                BytesWithCounts({{0x41, 1}, {0x42, 2}, {0x43, 3}}),
                                "41 42 43",
                                {{"41", "42", 3, "P1 43"}, {"P1", "43", 6, "P2"}}},
                      MergeCase{"FiveSixSevenEight",
                                BytesWithCounts({{0x41, 5}, {0x42, 6}, {0x43, 7}, {0x44, 8}}),
                                "41 42 43 44",
                                {{"41", "42", 11, "43 44 P1"},
                                 {"43", "44", 15, "P1 P2"},
                                 {"P1", "P2", 26, "P3"}}},
                      MergeCase{"ThreeEqualCounts",
                                "ABC",
                                "43 42 41",
                                {{"43", "42", 2, "41 P1"}, {"41", "P1", 3, "P2"}}},
                      MergeCase{"HelloWorld",
                                "hello world",
                                "65 64 72 77 68 20 6F 6C",
                                {{"65", "64", 2, "72 77 68 20 P1 6F 6C"},
                                 {"72", "77", 2, "68 20 P2 P1 6F 6C"},
                                 {"68", "20", 2, "P3 P2 P1 6F 6C"},
                                 {"P3", "P2", 4, "P1 6F 6C P4"},
                                 {"P1", "6F", 4, "6C P5 P4"},
                                 {"6C", "P5", 7, "P4 P6"},
                                 {"P4", "P6", 11, "P7"}}},
                      MergeCase{"Abracadabra",
                                "abracadabra",
                                "64 63 72 62 61",
                                {{"64", "63", 2, "P1 72 62 61"},
                                 {"P1", "72", 4, "62 P2 61"},
                                 {"62", "P2", 6, "61 P3"},
                                 {"61", "P3", 11, "P4"}}},
                      MergeCase{"TwoValuesSmallerFirst",
                                BytesWithCounts({{0x10, 4}, {0x20, 1}}),
                                "20 10",
                                {{"20", "10", 5, "P1"}}}),
    [](const ::testing::TestParamInfo<MergeCase>& param) { return param.param.name; });

TEST(RunGenerationTest, DoesNothingWithoutAFile) {
  ResetModel(MainForest);
  const std::uint64_t epoch = MainForest.ModelEpoch;
  EXPECT_FALSE(RunGeneration(MainForest, false));
  EXPECT_FALSE(RunGeneration(MainForest, true));
  EXPECT_FALSE(CompleteIfSingleRoot(MainForest));
  EXPECT_EQ(MainForest.ModelEpoch, epoch);
}

TEST(RunGenerationTest, OneValueCompletesAtTheFirstClickWithoutMerging) {
  for (bool stepMode : {false, true}) {
    OpenBytes("\x41\x41\x41");
    const std::uint64_t epoch = MainForest.ModelEpoch;
    EXPECT_TRUE(ClickGenerate(MainForest, stepMode));
    EXPECT_EQ(MainForest.UsedSlots, 1);
    EXPECT_EQ(MainForest.ModelEpoch, epoch);  // no merge: the listed links stay good
    EXPECT_TRUE(MainForest.GenerationDone);
    EXPECT_FALSE(ClickGenerate(MainForest, stepMode));
  }
}

TEST(RunGenerationTest, AllValuesTake255StepsToFillThePool) {
  std::string bytes;
  for (int v = 0; v < 256; ++v)
    bytes.append(static_cast<std::size_t>(v % 5 + 1), static_cast<char>(v));
  OpenBytes(bytes);
  const HuffNode* const poolStart = MainForest.NodePool.data();
  int clicks = 0;
  while (ClickGenerate(MainForest, true)) ++clicks;
  EXPECT_EQ(clicks, 255);
  EXPECT_EQ(MainForest.UsedSlots, 511);
  EXPECT_EQ(MainForest.NodePool.size(), 511u);
  EXPECT_EQ(MainForest.NodePool.data(), poolStart);  // never moved while links existed
  EXPECT_EQ(MainForest.RootList.front()->cnt, bytes.size());
}

// Counts at and beyond 2^32 sum and order without wrapping. A pool is set up
// by hand as the census would leave it, to avoid a 4 GiB file.
TEST(MergeStepTest, SumsAndOrdersCountsBeyond32Bits) {
  ResetModel(MainForest);
  const Count counts[] = {Count{1} << 31, (Count{1} << 32) - 1, Count{1} << 32, Count{5} << 32};
  for (Count c : counts) {
    HuffNode leaf;
    leaf.cnt = c;
    MainForest.NodePool.push_back(leaf);
  }
  MainForest.NodePool.resize(7);
  MainForest.UsedSlots = 4;
  for (int i = 0; i < 4; ++i)
    MainForest.RootList.push_back(&MainForest.NodePool[static_cast<std::size_t>(i)]);

  MergeStep(MainForest);  // 2^31 + (2^32 - 1) = 6442450943, behind 2^32
  EXPECT_EQ(MainForest.NodePool[4].cnt, 6442450943u);
  EXPECT_EQ(MainForest.RootList[0], &MainForest.NodePool[2]);
  EXPECT_EQ(MainForest.RootList[1], &MainForest.NodePool[4]);
  MergeStep(MainForest);
  MergeStep(MainForest);
  EXPECT_EQ(MainForest.RootList.size(), 1u);
  EXPECT_EQ(MainForest.RootList[0]->cnt,
            (Count{1} << 31) + ((Count{1} << 32) - 1) + (Count{1} << 32) + (Count{5} << 32));
}

}  // namespace

#ifndef NDEBUG
// The model's stated requirements are checked in debug builds: breaking one
// stops the program instead of quietly writing into the wrong records.
TEST(ModelRequirementsDeathTest, BrokenRequirementsStopTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    void (*breakIt)();
  };
  const Case cases[] = {
      {"census over an old forest",
       [] {
         OpenBytes("abc");
         TakeCensus(MainForest, StreamOf("abc"));
       }},
      {"merge with one root left",
       [] {
         OpenBytes("aab");
         MergeStep(MainForest);
         MergeStep(MainForest);
       }},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.breakIt(), "Assertion") << c.name;
}
#endif
