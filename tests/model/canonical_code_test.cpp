#include "model/canonical_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "model/census.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "model/tree_sink.h"
#include "tests/model/test_files.h"

namespace {

using Codes = std::vector<std::string>;

struct LengthsCase {
  const char* name;
  std::vector<int> lengths;
  std::optional<Codes> codes;
};

class CanonicalCodesCases : public ::testing::TestWithParam<LengthsCase> {};

TEST_P(CanonicalCodesCases, AssignsCodesOrRefusesImpossibleLengths) {
  EXPECT_EQ(CanonicalCodes(GetParam().lengths), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    CanonicalCodesTest, CanonicalCodesCases,
    ::testing::Values(
        // The DEFLATE format description's own example, symbols A..H.
        LengthsCase{"DeflateExample",
                    {3, 3, 3, 3, 3, 2, 4, 4},
                    Codes{"010", "011", "100", "101", "110", "00", "1110", "1111"}},
        LengthsCase{"ShorterCodesComeFirstWhateverTheSymbolOrder",
                    {3, 1, 3, 2},
                    Codes{"110", "0", "111", "10"}},
        // Kraft's sum 3/4: the codes stay prefix-free, 11 is left unused.
        LengthsCase{"UnfilledCodeSpace", {2, 2, 2}, Codes{"00", "01", "10"}},
        LengthsCase{"LengthsBeyondSixtyFourBits",
                    {1, 70, 70},
                    Codes{"0", "1" + std::string(69, '0'), "1" + std::string(68, '0') + "1"}},
        LengthsCase{"LoneSymbolOfLengthZero", {0}, Codes{""}},
        LengthsCase{"NoSymbols", {}, Codes{}},
        LengthsCase{"ThreeOneBitCodesDoNotFit", {1, 1, 1}, std::nullopt},
        LengthsCase{"TwoEmptyCodesDoNotFit", {0, 0}, std::nullopt},
        LengthsCase{"AnEmptyCodeBesideAnotherDoesNotFit", {1, 0}, std::nullopt},
        LengthsCase{"OneCodeTooManyAtTheLongestLength", {1, 2, 3, 3, 3}, std::nullopt}),
    [](const ::testing::TestParamInfo<LengthsCase>& param) { return param.param.name; });

// Value i occurs (i-th Fibonacci number) times: the most lopsided tree, with
// codes as long as the number of values less one.
std::string FibonacciBytes(int values) {
  std::vector<std::pair<int, int>> counts;
  int a = 1;
  int b = 1;
  for (int value = 0; value < values; ++value) {
    counts.emplace_back(value, a);
    const int sum = a + b;
    a = b;
    b = sum;
  }
  return BytesWithCounts(counts);
}

struct FileCase {
  const char* name;
  std::function<void()> open;
};

class CanonicalCodesOfTrees : public ::testing::TestWithParam<FileCase> {};

// On the tree of a real file: the canonical codes have the tree's lengths,
// no code is a prefix of another, sorting by code gives the (length, value)
// order, and the code space is filled from all zeros to all ones.
TEST_P(CanonicalCodesOfTrees, ArePrefixFreeInLengthValueOrderWithTheTreesLengths) {
  GetParam().open();
  RunGeneration(MainForest, false);
  DiscardingSink sink;
  ListRoots(MainForest, sink);
  ASSERT_EQ(MainForest.RootList.size(), 1u);

  std::vector<const HuffNode*> leaves;  // In byte-value order.
  for (const HuffNode& node : MainForest.NodePool) {
    if (node.left == nullptr && node.right == nullptr && node.chr >= 0) leaves.push_back(&node);
  }
  std::sort(leaves.begin(), leaves.end(),
            [](const HuffNode* a, const HuffNode* b) { return a->chr < b->chr; });
  ASSERT_GE(leaves.size(), 2u);
  std::vector<int> lengths;
  for (const HuffNode* leaf : leaves) lengths.push_back(static_cast<int>(leaf->code.size()));

  const std::optional<Codes> codes = CanonicalCodes(lengths);
  ASSERT_TRUE(codes.has_value());
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    EXPECT_EQ((*codes)[i].size(), leaves[i]->code.size()) << "value " << leaves[i]->chr;
    EXPECT_EQ((*codes)[i].find_first_not_of("01"), std::string::npos);
    for (std::size_t j = 0; j < leaves.size(); ++j) {
      if (i != j) {
        EXPECT_NE((*codes)[j].rfind((*codes)[i], 0), 0u) << i << " prefixes " << j;
      }
    }
  }

  std::vector<std::size_t> byCode(leaves.size());
  std::iota(byCode.begin(), byCode.end(), std::size_t{0});
  std::sort(byCode.begin(), byCode.end(),
            [&](std::size_t a, std::size_t b) { return (*codes)[a] < (*codes)[b]; });
  std::vector<std::size_t> byLengthValue = byCode;
  std::sort(byLengthValue.begin(), byLengthValue.end(), [&](std::size_t a, std::size_t b) {
    return lengths[a] != lengths[b] ? lengths[a] < lengths[b] : a < b;
  });
  EXPECT_EQ(byCode, byLengthValue);
  const std::string& first = (*codes)[byCode.front()];
  const std::string& last = (*codes)[byCode.back()];
  EXPECT_EQ(first, std::string(first.size(), '0'));
  EXPECT_EQ(last, std::string(last.size(), '1'));
}

INSTANTIATE_TEST_SUITE_P(
    CanonicalCodesTest, CanonicalCodesOfTrees,
    ::testing::Values(FileCase{"Abracadabra", [] { OpenBytes("abracadabra"); }},
                      FileCase{"HelloWorld", [] { OpenBytes("hello world"); }},
                      FileCase{"LopsidedFibonacciCounts", [] { OpenBytes(FibonacciBytes(24)); }},
                      FileCase{"EveryByteValueOnce",
                               [] {
                                 std::string bytes;
                                 for (int v = 0; v < 256; ++v) bytes += static_cast<char>(v);
                                 OpenBytes(bytes);
                               }},
                      // The test program itself: a real file of many byte values.
                      FileCase{"ThisProgram",
                               [] {
                                 ResetModel(MainForest);
                                 std::FILE* stream = std::fopen("/proc/self/exe", "rb");
                                 ASSERT_NE(stream, nullptr);
                                 TakeCensus(MainForest, stream);
                               }}),
    [](const ::testing::TestParamInfo<FileCase>& param) { return param.param.name; });

}  // namespace
