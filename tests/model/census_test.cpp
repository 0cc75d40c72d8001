#include "model/census.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "model/model_state.h"
#include "tests/model/test_files.h"

namespace {

std::string LeafOrder() {
  std::string text;
  for (std::int32_t i = 0; i < MainForest.UsedSlots; ++i) {
    const HuffNode& leaf = MainForest.NodePool[static_cast<std::size_t>(i)];
    char item[32];
    std::snprintf(item, sizeof item, "%s%02X:%llu", text.empty() ? "" : " ",
                  static_cast<unsigned>(leaf.chr), static_cast<unsigned long long>(leaf.cnt));
    text += item;
  }
  return text;
}

void ExpectCensusShape(std::size_t n) {
  ASSERT_EQ(static_cast<std::size_t>(MainForest.UsedSlots), n);
  ASSERT_EQ(MainForest.NodePool.size(), n == 0 ? 0 : 2 * n - 1);
  ASSERT_EQ(MainForest.RootList.size(), n);
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(MainForest.RootList[i], &MainForest.NodePool[i]);
    EXPECT_EQ(MainForest.NodePool[i].left, nullptr);
    EXPECT_EQ(MainForest.NodePool[i].right, nullptr);
    EXPECT_EQ(MainForest.NodePool[i].parent, nullptr);
    EXPECT_TRUE(MainForest.NodePool[i].code.empty());
  }
  EXPECT_FALSE(MainForest.GenerationDone);
}

struct CensusCase {
  const char* name;
  std::string bytes;
  std::string leaves;  // "HEX:count" in NodePool order
};

class TakeCensusCases : public ::testing::TestWithParam<CensusCase> {};

TEST_P(TakeCensusCases, LeavesTheOrderedLeaves) {
  OpenBytes(GetParam().bytes);
  EXPECT_EQ(LeafOrder(), GetParam().leaves);
  const std::string& leaves = GetParam().leaves;
  const std::size_t n = leaves.empty() ? 0 : 1 + std::count(leaves.begin(), leaves.end(), ' ');
  ExpectCensusShape(n);
}

std::string AllValuesOnce() {
  std::string bytes;
  for (int v = 0; v < 256; ++v) bytes += static_cast<char>(v);
  return bytes;
}

std::string BlockOrder() {
  std::string text;
  for (int start : {0xA0, 0x80, 0xE0, 0xC0, 0x20, 0x00, 0x60, 0x40}) {
    for (int v = start; v < start + 32; ++v) {
      char item[8];
      std::snprintf(item, sizeof item, "%s%02X:1", text.empty() ? "" : " ",
                    static_cast<unsigned>(v));
      text += item;
    }
  }
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    TakeCensusTest, TakeCensusCases,
    ::testing::Values(
        CensusCase{"Abracadabra", "abracadabra", "64:1 63:1 72:2 62:2 61:5"},
        CensusCase{"HelloWorld", "hello world", "65:1 64:1 72:1 77:1 68:1 20:1 6F:2 6C:3"},
        CensusCase{"OneValue", "AAAAA", "41:5"},
        CensusCase{"AllValuesOnceEndInEightBlocks", AllValuesOnce(), BlockOrder()},
        // Binary mode: no line-end translation and no end-of-file character.
        CensusCase{"ControlBytesAreCounted", std::string("\x00\x0A\x0D\x1A\xFF\x0A", 6),
                   "FF:1 1A:1 0D:1 00:1 0A:2"},
        CensusCase{"EmptyFileLeavesTheModelEmpty", "", ""}),
    [](const ::testing::TestParamInfo<CensusCase>& param) { return param.param.name; });

TEST(TakeCensusTest, CountsAddUpToTheFileLength) {
  std::mt19937 rnd(301);
  std::string bytes(100000, '\0');
  for (char& c : bytes) c = static_cast<char>(rnd() % 7 == 0 ? rnd() : 'x');
  OpenBytes(bytes);
  Count total = 0;
  for (std::int32_t i = 0; i < MainForest.UsedSlots; ++i)
    total += MainForest.NodePool[static_cast<std::size_t>(i)].cnt;
  EXPECT_EQ(total, bytes.size());
}

TEST(TakeCensusTest, ClosesTheStream) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "abc", 3), 3);
  close(fds[1]);  // the reader then meets the end after the three bytes
  std::FILE* reader = fdopen(fds[0], "rb");
  ASSERT_NE(reader, nullptr);
  ResetModel(MainForest);
  TakeCensus(MainForest, reader);
  // Closing the stream closed its descriptor; nothing has reused the number.
  EXPECT_EQ(fcntl(fds[0], F_GETFD), -1);
  EXPECT_EQ(MainForest.UsedSlots, 3);
}

TEST(TakeCensusTest, ReadErrorEmptiesTheModelAndReportsTheReason) {
  std::FILE* directory = std::fopen("/", "rb");  // opens on Linux; reading fails
  ASSERT_NE(directory, nullptr);
  OpenBytes("abracadabra");
  ResetModel(MainForest);
  try {
    TakeCensus(MainForest, directory);
    FAIL() << "no error reported";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), EISDIR);
  }
  EXPECT_TRUE(MainForest.NodePool.empty());
  EXPECT_TRUE(MainForest.RootList.empty());
}

}  // namespace
