// Every input encodes and decodes back to itself, with the tree's code
// lengths, with limited ones, and with codes far longer than the decoder's
// table reaches (up to 255 bits).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "coding/block_code.h"
#include "coding/container.h"
#include "coding/hot_loop.h"
#include "model/block_tree.h"
#include "model/byte_count_paths.h"
#include "model/length_limit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

ByteCounts CountsOf(const Bytes& bytes) {
  ByteCounts counts{};
  for (const std::uint8_t b : bytes) ++counts[b];
  return counts;
}

int Longest(const CodeLengths& lengths) {
  int longest = 0;
  for (const int length : lengths) longest = std::max(longest, length);
  return longest;
}

// Encodes, checks that the result is the same twice, decodes and compares.
void ExpectRoundTrip(const Bytes& input, const CodeLengths& lengths) {
  const Bytes encoded = EncodeContainer(input.data(), input.size(), lengths);
  EXPECT_EQ(EncodeContainer(input.data(), input.size(), lengths), encoded) << "not deterministic";
  Bytes decoded{1, 2, 3};
  const auto damage = DecodeContainer(encoded.data(), encoded.size(), decoded);
  ASSERT_FALSE(damage.has_value()) << *damage;
  EXPECT_TRUE(decoded == input) << "decoded " << decoded.size() << " bytes of " << input.size();
}

Bytes FileBytes(const std::string& relative) {
  std::ifstream in(std::string(SOURCE_DIR) + "/" + relative, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Bytes in which value i occurs counts[i] times, spread out by a fixed
// pseudo-random shuffle so that long and short codes mix in every stream.
Bytes Shuffled(const std::vector<std::uint64_t>& counts, std::uint32_t seed) {
  Bytes bytes;
  for (std::size_t v = 0; v < counts.size(); ++v)
    bytes.insert(bytes.end(), counts[v], static_cast<std::uint8_t>(v));
  std::mt19937 random(seed);
  std::shuffle(bytes.begin(), bytes.end(), random);
  return bytes;
}

// Counts 1, 1, 2, 3, 5, 8, ...: each value's count is about the sum of all
// smaller ones, so the tree is a chain and codes grow one bit per value.
std::vector<std::uint64_t> FibonacciCounts(int values) {
  std::vector<std::uint64_t> counts = {1, 1};
  while (static_cast<int>(counts.size()) < values)
    counts.push_back(counts[counts.size() - 1] + counts[counts.size() - 2]);
  return counts;
}

struct InputCase {
  const char* name;
  Bytes bytes;
};

class TreeLengthsRoundTrip : public ::testing::TestWithParam<InputCase> {};

TEST_P(TreeLengthsRoundTrip, DecodesToTheInput) {
  const Bytes& input = GetParam().bytes;
  ExpectRoundTrip(input, TreeCodeLengths(CountsOf(input)));
}

Bytes AllValuesOnce() {
  Bytes bytes;
  for (int v = 0; v < 256; ++v) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

Bytes Skewed(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::geometric_distribution<int> value(0.08);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(std::min(value(random), 255));
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TreeLengthsRoundTrip,
    ::testing::Values(
        InputCase{"Empty", {}}, InputCase{"OneByte", {'x'}},
        InputCase{"OneValueRepeated", Bytes(1000, 0xff)}, InputCase{"TwoValues", {'a', 'b'}},
        InputCase{"Abracadabra", Bytes{'a', 'b', 'r', 'a', 'c', 'a', 'd', 'a', 'b', 'r', 'a'}},
        InputCase{"AllValuesOnce", AllValuesOnce()}, InputCase{"ReadMe", FileBytes("README.md")},
        InputCase{"ManualPage", FileBytes("man/huffdump.1")},
        InputCase{"Screenshot", FileBytes("docs/screenshot.png")},
        InputCase{"SkewedRandom", Skewed(300000, 301)},
        // Large enough for the last two streams on a second thread.
        InputCase{"ThreeMebibytes", Skewed(3 << 20, 9)},
        // Tree codes up to 29 bits, far past the decoder's table.
        InputCase{"FibonacciCounts", Shuffled(FibonacciCounts(30), 7)}),
    [](const ::testing::TestParamInfo<InputCase>& param) { return std::string(param.param.name); });

TEST(RoundTripTest, FibonacciCountsGiveCodesLongerThanTheTable) {
  EXPECT_GT(Longest(TreeCodeLengths(CountsOf(Shuffled(FibonacciCounts(30), 7)))), 20);
}

// Lengths 1..255 and 255 again: codes past 64 bits, each value many times.
TEST(RoundTripTest, CodesOf255BitsRoundTrip) {
  CodeLengths lengths;
  for (int v = 0; v < 256; ++v) lengths[static_cast<std::size_t>(v)] = v < 255 ? v + 1 : 255;
  Bytes input;
  std::mt19937 random(17);
  for (int i = 0; i < 20000; ++i) input.push_back(static_cast<std::uint8_t>(random() % 256));
  ExpectRoundTrip(input, lengths);
  // Runs of the longest codes alone, where no short code helps the window.
  ExpectRoundTrip(Bytes(37, 255), lengths);
  ExpectRoundTrip(Bytes{254, 255, 254, 0, 255}, lengths);
}

// The limited code at, just above and below the table's reach, on an input
// whose tree code is longer.
TEST(RoundTripTest, LimitedCodesRoundTrip) {
  const Bytes input = Shuffled(FibonacciCounts(26), 11);
  for (const int limit : {5, 10, 11, 12, 16, 25}) {
    SCOPED_TRACE(limit);
    const CodeLengths lengths = LimitedCodeLengthsOf(CountsOf(input), limit);
    EXPECT_LE(Longest(lengths), limit);
    ExpectRoundTrip(input, lengths);
  }
}

// Every short length, so that every way of cutting the input into four
// segments (some empty) and every end of the side-by-side decoding is met.
TEST(RoundTripTest, EveryShortLengthRoundTrips) {
  const Bytes source = Skewed(200, 5);
  for (std::size_t n = 0; n <= source.size(); ++n) {
    SCOPED_TRACE(n);
    const Bytes input(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(n));
    ExpectRoundTrip(input, TreeCodeLengths(CountsOf(input)));
  }
}

// Lengths need not fit the input: values with codes may be missing from it.
TEST(RoundTripTest, ValuesWithCodesNeedNotOccur) {
  CodeLengths lengths = NoCodes();
  lengths['a'] = 1;
  lengths['b'] = 2;
  lengths['c'] = 2;
  ExpectRoundTrip(Bytes(100, 'a'), lengths);
  ExpectRoundTrip({}, lengths);
}

}  // namespace

// Run again with HUFF_NO_BMI2 set, these tests take the loops that CPUs
// without BMI2 run.
TEST(RoundTripTest, NoBmi2InTheEnvironmentTakesThePlainLoops) {
#ifdef HUFF_BMI2
  if (std::getenv("HUFF_NO_BMI2") == nullptr) GTEST_SKIP() << "only with HUFF_NO_BMI2 set";
  EXPECT_FALSE(CpuHasBmi2());
#else
  GTEST_SKIP() << "this build has no BMI2 loops";
#endif
}
