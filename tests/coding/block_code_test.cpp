// Which lengths a block is coded with: the tree's, or under a limit the
// optimal limited code's, and a limit too short for the block refused with
// what it needed.
#include "coding/block_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "coding/code_lengths.h"
#include "model/block_tree.h"
#include "model/length_limit.h"

namespace {

ByteCounts CountsOf(const std::string& bytes) {
  ByteCounts counts{};
  for (const char c : bytes) ++counts[static_cast<unsigned char>(c)];
  return counts;
}

// The array has an entry for each byte value, so there is an element to dereference even for an
// empty block. Entries without a code take part too, and under a limit of 0 they must not exceed
// 0.
int Longest(const CodeLengths& lengths) {
  return *std::max_element(lengths.begin(), lengths.end());
}

// No maxLength means no limit, which differs from a limit of 0. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct PolicyCase {
  const char* name;
  std::string bytes;
  std::optional<int> maxLength;
};

class BlockCodeTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(BlockCodeTest, CodesWithTheTreeOrTheLimitedCodeAndRefusesTooShortALimit) {
  const PolicyCase& c = GetParam();
  const ByteCounts counts = CountsOf(c.bytes);
  const auto* data = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
  std::size_t values = 0;
  for (const Count n : counts) values += n != 0 ? 1 : 0;
  // Codes of at most L bits have room for 2^L values: the seven of kSkewed need 3, two need 1, and
  // a lone value does with 0.
  const int least = LeastFeasibleLength(values);
  if (c.maxLength && *c.maxLength < least) {
    // Caught by hand and not with EXPECT_THROW, so that the exception's fields can be checked. An
    // exception of another type leaves the test and fails it.
    try {
      BlockCodeLengths(data, c.bytes.size(), c.maxLength);
      ADD_FAILURE() << "a limit of " << *c.maxLength << " was accepted";
    } catch (const LengthLimitTooShort& e) {
      EXPECT_EQ(e.limit, *c.maxLength);
      EXPECT_EQ(e.values, values);
      EXPECT_EQ(e.least, least);
    }
    return;
  }
  const CodeLengths lengths = BlockCodeLengths(data, c.bytes.size(), c.maxLength);
  EXPECT_EQ(lengths, CodeLengthsFor(counts, c.maxLength));
  EXPECT_EQ(CheckCodeLengths(lengths), std::nullopt);
  if (c.maxLength) {
    EXPECT_EQ(lengths, LimitedCodeLengthsOf(counts, *c.maxLength));
    EXPECT_LE(Longest(lengths), *c.maxLength);
  } else {
    EXPECT_EQ(lengths, TreeCodeLengths(counts));
  }
}

// Fibonacci-like counts make the tree's codes longer than the limits.
const std::string kSkewed = "a" + std::string(1, 'b') + std::string(2, 'c') + std::string(3, 'd') +
                            std::string(5, 'e') + std::string(8, 'f') + std::string(13, 'g');

// Two cases take the refusing path: SkewedLimitTooShort, with 2 below 3, and TwoValuesLimitZero,
// with 0 below 1.
INSTANTIATE_TEST_SUITE_P(BlockCodeTest, BlockCodeTest,
                         ::testing::Values(PolicyCase{"Empty", "", std::nullopt},
                                           PolicyCase{"EmptyLimited", "", 0},
                                           PolicyCase{"LoneValue", "aaaa", std::nullopt},
                                           PolicyCase{"LoneValueLimitZero", "aaaa", 0},
                                           PolicyCase{"SkewedTree", kSkewed, std::nullopt},
                                           PolicyCase{"SkewedLimitBinds", kSkewed, 3},
                                           PolicyCase{"SkewedLimitLoose", kSkewed, 20},
                                           PolicyCase{"SkewedLimitTooShort", kSkewed, 2},
                                           PolicyCase{"TwoValuesLimitZero", "ab", 0}),
                         [](const ::testing::TestParamInfo<PolicyCase>& param) {
                           return param.param.name;
                         });

TEST(BlockCodeLimitTest, ABindingLimitChangesTheTreesLengths) {
  const ByteCounts counts = CountsOf(kSkewed);
  // The counts 1, 1, 2, 3, 5, 8, 13 merge into sums of 2, 4, 7, 12, 20 and 33, each taking in the
  // sum before it, so the two rarest values lie six merges deep.
  EXPECT_EQ(Longest(TreeCodeLengths(counts)), 6);
  EXPECT_NE(CodeLengthsFor(counts, 3), CodeLengthsFor(counts, std::nullopt));
}

}  // namespace
