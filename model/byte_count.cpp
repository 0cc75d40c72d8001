#include "model/byte_count.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Large enough that the stdio layer hands reads straight to the kernel, small
// enough to stay in the L2 cache while it is counted.
constexpr std::size_t kBlockSize = std::size_t{256} * 1024;

// Four sub-tables break the dependency between increments of the same byte
// value in neighbouring positions, which otherwise serialises the loop. A
// block is far below 2^32 bytes, so 32-bit sub-counts cannot wrap within one.
struct SubTables {
  std::uint32_t t[4][256];
};

void CountBlock(const unsigned char* p, std::size_t n, SubTables& s) {
  std::memset(&s, 0, sizeof s);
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

int CountBytes(std::FILE* stream, ByteCounts& counts) {
  const std::unique_ptr<unsigned char[]> buffer(new unsigned char[kBlockSize]);
  SubTables sub;
  for (;;) {
    errno = 0;
    const std::size_t got = std::fread(buffer.get(), 1, kBlockSize, stream);
    const int readErrno = errno;
    CountBlock(buffer.get(), got, sub);
    for (int v = 0; v < 256; ++v) {
      counts[v] += static_cast<Count>(sub.t[0][v]) + sub.t[1][v] + sub.t[2][v] + sub.t[3][v];
    }
    if (got < kBlockSize) {
      if (std::ferror(stream)) return readErrno != 0 ? readErrno : EIO;
      return 0;
    }
  }
}
