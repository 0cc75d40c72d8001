/*
 * Checks which sets of code lengths CheckCodeLengths accepts and which bits CanonicalCodeBits
 * makes from a very deep code. Small builders fill a CodeLengths array, the parameterised test
 * passes each one to the checker, and the case's flag says whether an empty result is expected.
 * The staircase built here serves both the checker's cases and the test of the bits.
 */
#include "coding/code_lengths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Values not listed keep what NoCodes gives them; a value listed twice takes its last length.
CodeLengths With(const std::vector<std::pair<int, int>>& valueLengths) {
  CodeLengths lengths = NoCodes();
  for (const auto& [value, length] : valueLengths)
    lengths[static_cast<std::size_t>(value)] = length;
  return lengths;
}

// Lengths 1, 2, ..., 255 for values 0..254 and 255 again for value 255: a
// complete code whose last two codes are 255 bits long.
CodeLengths Staircase() {
  CodeLengths lengths;
  for (int v = 0; v < 256; ++v) lengths[static_cast<std::size_t>(v)] = v < 255 ? v + 1 : 255;
  return lengths;
}

struct LengthsCase {
  const char* name;
  CodeLengths lengths;
  bool accepted;
};

class CheckCodeLengthsTest : public ::testing::TestWithParam<LengthsCase> {};

TEST_P(CheckCodeLengthsTest, AcceptsExactlyCompletePrefixCodes) {
  const auto why = CheckCodeLengths(GetParam().lengths);
  EXPECT_EQ(!why.has_value(), GetParam().accepted) << why.value_or("accepted");
}

CodeLengths StaircaseMissingOne() {
  CodeLengths lengths = Staircase();
  // The lengths 1 to 255 once each fill 1 - 2^-255 of the code space, a gap that a sum in double
  // would round away to 1.
  lengths[255] = kNoCode;
  return lengths;
}

CodeLengths StaircaseOneTooMany() {
  CodeLengths lengths = Staircase();
  // Value 200 had 201 bits, so the sum rises above 1 by only 2^-199 - 2^-201.
  lengths[200] = 199;  // Takes the place that 199 already holds.
  return lengths;
}

// A set is complete when its 2^-length add up to 1: Abracadabra gives 1/2 + 1/4 + 1/8 + 1/16 +
// 1/16 = 1, Incomplete 3/4, Overfull 3/2. Length 0 is accepted only for a lone value.
INSTANTIATE_TEST_SUITE_P(
    CodeLengths, CheckCodeLengthsTest,
    ::testing::Values(LengthsCase{"NoValues", NoCodes(), true},
                      LengthsCase{"LoneValueOfLengthZero", With({{'a', 0}}), true},
                      LengthsCase{"LoneValueOfLengthOne", With({{'a', 1}}), false},
                      LengthsCase{"TwoOfLengthOne", With({{0, 1}, {255, 1}}), true},
                      LengthsCase{"ZeroBesideOthers", With({{0, 0}, {1, 1}, {2, 1}}), false},
                      LengthsCase{"Overfull", With({{0, 1}, {1, 1}, {2, 1}}), false},
                      LengthsCase{"Incomplete", With({{0, 1}, {1, 2}}), false},
                      LengthsCase{"Abracadabra",
                                  With({{'a', 1}, {'b', 2}, {'r', 3}, {'c', 4}, {'d', 4}}), true},
                      LengthsCase{"StaircaseTo255", Staircase(), true},
                      LengthsCase{"StaircaseMissingTheLast", StaircaseMissingOne(), false},
                      LengthsCase{"StaircaseOverfullDeepDown", StaircaseOneTooMany(), false},
                      LengthsCase{"LengthBeyond255", With({{0, 1}, {1, 256}}), false}),
    [](const ::testing::TestParamInfo<LengthsCase>& param) {
      return std::string(param.param.name);
    });

// Canonical codes are counted upwards in (length, value) order; the deepest
// codes of the staircase are 254 ones and a zero, and 255 ones.
TEST(CanonicalCodeBitsTest, StaircaseCodesReachAllOnes) {
  const auto codes = CanonicalCodeBits(Staircase());
  EXPECT_EQ(codes[0].length, 1);
  EXPECT_FALSE(codes[0].Bit(0));
  EXPECT_EQ(codes[1].length, 2);
  EXPECT_TRUE(codes[1].Bit(0));
  EXPECT_FALSE(codes[1].Bit(1));
  for (int v : {254, 255}) {
    ASSERT_EQ(codes[static_cast<std::size_t>(v)].length, 255);
    for (int i = 0; i < 254; ++i)
      EXPECT_TRUE(codes[static_cast<std::size_t>(v)].Bit(i)) << v << " bit " << i;
  }
  // The two deepest codes differ in their last bit alone, index 254.
  EXPECT_FALSE(codes[254].Bit(254));
  EXPECT_TRUE(codes[255].Bit(254));
}

}  // namespace
