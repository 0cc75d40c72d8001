#include "model/byte_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "model/byte_count_paths.h"
#include "tests/model/scripted_stream.h"
#include "tests/model/test_files.h"

namespace {

using Bytes = std::vector<unsigned char>;

ByteCounts OneAtATime(const unsigned char* p, std::size_t n) {
  ByteCounts counts{};
  for (std::size_t i = 0; i < n; ++i) ++counts[p[i]];
  return counts;
}

// Bytes with a mix of every kind of value: a quarter 0xFF, some short runs,
// the rest spread over all 256 values, so that every bin and position occurs.
Bytes MixedBytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 rnd(seed);
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t r = rnd();
    if (r % 4 == 0) {
      bytes[i] = 0xFF;
    } else if (r % 7 == 0 && i > 0) {
      bytes[i] = bytes[i - 1];
    } else {
      bytes[i] = static_cast<unsigned char>(r >> 8);
    }
  }
  return bytes;
}

class CountPathTest : public ::testing::TestWithParam<CountPath> {};

// Lengths around the word (8), vector (64), carry-save round (128) and
// binning chunk (4096) sizes, each from an aligned and from two unaligned
// starts.
TEST_P(CountPathTest, AgreesWithAByteAtATimeCountAtEveryBoundary) {
  const std::size_t lengths[] = {0,    1,    7,    8,    9,    31,   32,    33,   63,
                                 64,   65,   127,  128,  129,  255,  256,   257,  4031,
                                 4095, 4096, 4097, 8191, 8192, 8193, 12389, 65539};
  const Bytes bytes = MixedBytes(65539 + 64, 301);
  for (const std::size_t offset : {0, 1, 5}) {
    for (const std::size_t n : lengths) {
      const unsigned char* p = bytes.data() + offset;
      ByteCounts counts{};
      CountBlockWith(GetParam(), p, n, counts);
      EXPECT_EQ(counts, OneAtATime(p, n)) << "length " << n << ", offset " << offset;
    }
  }
}

// Every value occurs, each a different number of times (v + 1), in an order
// that mixes them, so a count credited to the wrong value shows.
TEST_P(CountPathTest, CountsEachOfTheTwoHundredFiftySixValues) {
  Bytes bytes;
  for (int v = 0; v < 256; ++v) bytes.insert(bytes.end(), static_cast<std::size_t>(v + 1), v);
  std::shuffle(bytes.begin(), bytes.end(), std::mt19937(7));
  ByteCounts counts{};
  CountBlockWith(GetParam(), bytes.data(), bytes.size(), counts);
  for (int v = 0; v < 256; ++v) EXPECT_EQ(counts[v], static_cast<Count>(v + 1)) << "value " << v;
}

// A long run of one value piles every count into one counter: more than fit
// 8- or 16-bit sub-counts (65535), and in one bin and position of the vector
// paths. Values at the edges of the bins and positions. The counts are added
// to those given, not written over them.
TEST_P(CountPathTest, CountsLongRunsOfOneValueOnTopOfTheCountsGiven) {
  const std::size_t n = 200003;
  for (const int value : {0x00, 0x01, 0x3F, 0x40, 0x7F, 0x80, 0xBF, 0xC0, 0xFE, 0xFF}) {
    const Bytes bytes(n, static_cast<unsigned char>(value));
    ByteCounts counts;
    counts.fill(3);
    CountBlockWith(GetParam(), bytes.data(), n, counts);
    for (int v = 0; v < 256; ++v) {
      EXPECT_EQ(counts[v], v == value ? n + 3 : 3) << "run of " << value << ", value " << v;
    }
  }
}

// Runs longer than 65535 of two values taking turns in long stretches, which
// fills one bin for many chunks and then another.
TEST_P(CountPathTest, CountsLongStretchesOfAlternatingRuns) {
  Bytes bytes;
  for (int i = 0; i < 6; ++i) bytes.insert(bytes.end(), 70001, i % 2 == 0 ? 0x41 : 0x7E);
  ByteCounts counts{};
  CountBlockWith(GetParam(), bytes.data(), bytes.size(), counts);
  EXPECT_EQ(counts, OneAtATime(bytes.data(), bytes.size()));
  EXPECT_EQ(counts[0x41], 3u * 70001);
}

INSTANTIATE_TEST_SUITE_P(EveryPathOfThisCpu, CountPathTest,
                         ::testing::ValuesIn(AvailableCountPaths()),
                         [](const ::testing::TestParamInfo<CountPath>& param) {
                           return std::string(CountPathName(param.param));
                         });

TEST(CountPathChoiceTest, CountBytesUsesAPathThisCpuCanRun) {
  const std::vector<CountPath> paths = AvailableCountPaths();
  EXPECT_EQ(paths.front(), CountPath::kScalar);
  EXPECT_NE(std::find(paths.begin(), paths.end(), ChosenCountPath()), paths.end());
}

// The stream is read in blocks of 256 KiB: lengths around the block edges
// must be counted exactly, the last short block included.
TEST(CountBytesTest, AgreesWithAByteAtATimeCountAroundTheReadBlocks) {
  const std::size_t block = 256 * 1024;
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{9}, block - 1, block,
                              block + 1, 3 * block + 5}) {
    const Bytes bytes = MixedBytes(n, static_cast<std::uint32_t>(n));
    std::FILE* stream = StreamOf(std::string(bytes.begin(), bytes.end()));
    ByteCounts counts{};
    EXPECT_EQ(CountBytes(stream, counts), 0);
    EXPECT_EQ(counts, OneAtATime(bytes.data(), n)) << "length " << n;
    std::fclose(stream);
  }
}

// A stream that hands out `bytes` and then, at `endAt`, says end of file or
// fails with `error` (when not 0), though more bytes would follow: what comes
// after the first short read must not be counted.
struct ShortReadCase {
  const char* name;
  std::size_t endAt;
  int error;
};

class CountBytesShortRead : public ::testing::TestWithParam<ShortReadCase> {};

// Many blocks are read before the short one, so a count on a second thread
// meets it too.
TEST_P(CountBytesShortRead, CountsExactlyWhatWasReadBeforeIt) {
  ScriptedStream script{MixedBytes(3 * 256 * 1024, 11), GetParam().endAt, GetParam().error};
  std::FILE* stream = script.Open();
  ASSERT_NE(stream, nullptr);
  ByteCounts counts{};
  EXPECT_EQ(CountBytes(stream, counts), GetParam().error);
  EXPECT_EQ(counts, OneAtATime(script.bytes.data(), GetParam().endAt));
  std::fclose(stream);
}

INSTANTIATE_TEST_SUITE_P(
    AfterSeveralBlocks, CountBytesShortRead,
    ::testing::Values(ShortReadCase{"EndOfFileWithinABlock", 600001, 0},
                      ShortReadCase{"EndOfFileAtABlockEdge", 2 * 256 * 1024, 0},
                      ShortReadCase{"ReadErrorWithinABlock", 700003, EIO},
                      ShortReadCase{"ReadErrorAtTheStart", 0, EIO}),
    [](const ::testing::TestParamInfo<ShortReadCase>& param) { return param.param.name; });

TEST(CountBytesTest, ReportsAReadErrorWithItsErrnoAndCountsNothing) {
  std::FILE* directory = std::fopen("/", "rb");  // opens on Linux; reading fails
  ASSERT_NE(directory, nullptr);
  ByteCounts counts{};
  EXPECT_EQ(CountBytes(directory, counts), EISDIR);
  EXPECT_EQ(counts, ByteCounts{});
  std::fclose(directory);
}

}  // namespace
