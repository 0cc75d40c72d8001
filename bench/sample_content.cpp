#include "bench/sample_content.h"

#include <array>

namespace {

// Maps a random byte to a text character with roughly English frequencies:
// each character appears in the table about as often as it appears in prose.
std::array<unsigned char, 256> MakeTextTable() {
  struct Weighted {
    char c;
    int weight;
  };
  static constexpr Weighted kWeights[] = {
      {' ', 41}, {'e', 25}, {'t', 18}, {'a', 16}, {'o', 15}, {'i', 14}, {'n', 13}, {'s', 12},
      {'h', 11}, {'r', 11}, {'d', 8},  {'l', 8},  {'c', 5},  {'u', 5},  {'m', 5},  {'w', 4},
      {'f', 4},  {'g', 4},  {'y', 4},  {'p', 3},  {'b', 3},  {',', 3},  {'.', 3},  {'\n', 3},
      {'v', 2},  {'k', 2},  {'T', 1},  {'A', 1},  {'I', 1},  {'S', 1},  {'0', 1},  {'1', 1},
      {'2', 1},  {'x', 1},  {'j', 1},  {'q', 1},  {'z', 1},  {'"', 1},  {'-', 1},  {'\'', 1},
  };
  std::array<unsigned char, 256> table{};
  std::size_t filled = 0;
  for (const Weighted& w : kWeights) {
    for (int i = 0; i < w.weight && filled < table.size(); ++i) {
      table[filled++] = static_cast<unsigned char>(w.c);
    }
  }
  // The weights sum to 256, so nothing is left over; should they ever fall
  // short, the rest becomes spaces rather than NUL bytes.
  while (filled < table.size()) table[filled++] = ' ';
  return table;
}

const std::array<unsigned char, 256> kTextTable = MakeTextTable();

}  // namespace

SampleContent::SampleContent(std::uint64_t seed) : state_(seed) {}

// splitmix64: small, fast, and fully defined by its own arithmetic.
std::uint64_t SampleContent::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

void SampleContent::StartSegment() {
  const std::uint64_t r = Next();
  // Text 45 %, random 25 %, runs 10 %, small integers 20 %.
  const unsigned pick = static_cast<unsigned>(r % 100);
  kind_ = pick < 45   ? Kind::kText
          : pick < 70 ? Kind::kRandom
          : pick < 80 ? Kind::kRuns
                      : Kind::kSmallIntegers;
  segmentLeft_ = 4096 + static_cast<std::size_t>((r >> 8) % (60 * 1024));
  pendingBytes_ = 0;
  runLeft_ = 0;
}

unsigned char SampleContent::NextByte() {
  if (kind_ == Kind::kRuns) {
    if (runLeft_ == 0) {
      const std::uint64_t r = Next();
      // Mostly zero padding, sometimes 0xFF or a space fill.
      const unsigned pick = static_cast<unsigned>(r % 8);
      runByte_ = pick < 5 ? 0x00 : pick < 7 ? 0xFF : ' ';
      runLeft_ = 16 + static_cast<std::size_t>((r >> 8) % 4096);
    }
    --runLeft_;
    return runByte_;
  }
  if (pendingBytes_ == 0) {
    pending_ = Next();
    if (kind_ == Kind::kSmallIntegers) {
      // Two little-endian 32-bit values below 2^12: their high bytes are zero.
      pending_ &= 0x00000FFF00000FFFULL;
    }
    pendingBytes_ = 8;
  }
  const auto low = static_cast<unsigned char>(pending_ & 0xFF);
  pending_ >>= 8;
  --pendingBytes_;
  return kind_ == Kind::kText ? kTextTable[low] : low;
}

void SampleContent::Fill(unsigned char* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (segmentLeft_ == 0) StartSegment();
    --segmentLeft_;
    out[i] = NextByte();
  }
}
