// The portable block counter: one table increment per byte.
#include <cstdint>
#include <cstring>

#include "model/byte_count_kernels.h"

namespace {

// Four sub-tables break the dependency between increments of the same byte
// value in neighbouring positions, which otherwise serialises the loop.
// 32-bit sub-counts keep the tables in the L1 cache; a piece of at most
// kPiece bytes cannot make them wrap.
struct SubTables {
  std::uint32_t t[4][kByteValues];
};

constexpr std::size_t kPiece = std::size_t{1} << 30;

void CountPiece(const unsigned char* p, std::size_t n, SubTables& s) {
  while (n >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    ++s.t[0][w & 0xFF];
    ++s.t[1][(w >> 8) & 0xFF];
    ++s.t[2][(w >> 16) & 0xFF];
    ++s.t[3][(w >> 24) & 0xFF];
    ++s.t[0][(w >> 32) & 0xFF];
    ++s.t[1][(w >> 40) & 0xFF];
    ++s.t[2][(w >> 48) & 0xFF];
    ++s.t[3][w >> 56];
    p += 8;
    n -= 8;
  }
  while (n > 0) {
    ++s.t[0][*p++];
    --n;
  }
}

}  // namespace

void CountBlockScalar(const unsigned char* p, std::size_t n, ByteCounts& counts) {
  SubTables sub;
  while (n > 0) {
    const std::size_t len = n < kPiece ? n : kPiece;
    std::memset(&sub, 0, sizeof sub);
    CountPiece(p, len, sub);
    for (int v = 0; v < kByteValues; ++v) {
      counts[v] += static_cast<Count>(sub.t[0][v]) + sub.t[1][v] + sub.t[2][v] + sub.t[3][v];
    }
    p += len;
    n -= len;
  }
}
