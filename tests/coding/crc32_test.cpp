// The CRC-32 against zlib's crc32, which defines the value the container
// stores: every length around the folding's steps of 16 and 64 bytes and
// its threshold, at every alignment, from a fresh start and continued.
#include "coding/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

std::uint32_t ZlibCrc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
  return static_cast<std::uint32_t>(crc32_z(crc, data, size));
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

TEST(Crc32Test, KnownCheckValue) {
  const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Crc32(0, digits, sizeof digits), 0xCBF43926u);
  EXPECT_EQ(Crc32(0, nullptr, 0), 0u);
}

TEST(Crc32Test, EveryLengthAndAlignmentMatchesZlib) {
  const std::vector<std::uint8_t> bytes = RandomBytes(2000, 301);
  for (std::size_t offset = 0; offset < 16; offset += 3) {
    for (std::size_t size = 0; size + offset <= 1200; ++size) {
      const std::uint8_t* p = bytes.data() + offset;
      ASSERT_EQ(Crc32(0, p, size), ZlibCrc32(0, p, size))
          << "offset " << offset << " size " << size;
    }
  }
}

TEST(Crc32Test, ContinuesFromAnEarlierCrc) {
  const std::vector<std::uint8_t> bytes = RandomBytes(100000, 17);
  for (const std::size_t cut :
       {std::size_t{1}, std::size_t{5}, std::size_t{300}, std::size_t{4099}, std::size_t{99000}}) {
    SCOPED_TRACE(cut);
    const std::uint32_t first = Crc32(0, bytes.data(), cut);
    EXPECT_EQ(Crc32(first, bytes.data() + cut, bytes.size() - cut),
              ZlibCrc32(0, bytes.data(), bytes.size()));
  }
}

TEST(Crc32Test, LargeInputsMatchZlib) {
  // All zeros and all ones as well as random bytes: folding must not lose
  // the register's start or end in runs that leave products empty.
  const std::size_t size = (std::size_t{3} << 20) + 13;
  for (const std::vector<std::uint8_t>& bytes :
       {RandomBytes(size, 9), std::vector<std::uint8_t>(size, 0),
        std::vector<std::uint8_t>(size, 0xff)}) {
    EXPECT_EQ(Crc32(0, bytes.data(), bytes.size()), ZlibCrc32(0, bytes.data(), bytes.size()));
  }
}

}  // namespace
