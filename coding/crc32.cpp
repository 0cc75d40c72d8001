#include "coding/crc32.h"

#include <zlib.h>

#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#define HUFF_CRC32_CLMUL 1
#endif

namespace {

std::uint32_t ZlibCrc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
  return static_cast<std::uint32_t>(crc32_z(crc, data, size));
}

#ifdef HUFF_CRC32_CLMUL

// The CRC is the message, as a polynomial over GF(2), times x^32 modulo the
// generator P. Bits come least significant first, so in a 128-bit load of
// 16 bytes bit i is the coefficient of x^(127 - i). A block followed by n
// more bits can be replaced by its product with x^n mod P, which has the
// same remainder: folding keeps four such blocks and moves each 64 bytes on
// at a time with four carry-less multiplications, and then hands the last
// 16 bytes (and any tail) to zlib, whose remainder is then the same.

// x^n mod P, bit d holding the coefficient of x^d.
constexpr std::uint32_t PowerModP(int n) {
  std::uint64_t r = 1;
  for (int i = 0; i < n; ++i) {
    r <<= 1;
    if ((r >> 32) != 0) r ^= 0x104C11DB7u;
  }
  return static_cast<std::uint32_t>(r);
}

constexpr std::uint32_t Reverse32(std::uint32_t v) {
  std::uint32_t r = 0;
  for (int i = 0; i < 32; ++i) r |= ((v >> i) & 1u) << (31 - i);
  return r;
}

// The multiplier that moves a 64-bit half of a block n bits on: x^n mod P
// as x * (x^(n-1) mod P), laid out so that the carry-less product of a
// half (bit i: x^(63 - i)) and it has bit k at x^(127 - k), as a block.
constexpr std::uint64_t Mover(int n) { return std::uint64_t{Reverse32(PowerModP(n - 1))} << 32; }

// The low half of a block holds its first bytes, the higher powers: for a
// block moved `bits` on, the low half moves bits + 64.
constexpr std::uint64_t kBy4Low = Mover(512 + 64);
constexpr std::uint64_t kBy4High = Mover(512);
constexpr std::uint64_t kBy1Low = Mover(128 + 64);
constexpr std::uint64_t kBy1High = Mover(128);

__attribute__((target("pclmul,sse2"))) inline __m128i FoldInto(__m128i block, __m128i by,
                                                               __m128i next) {
  return _mm_xor_si128(
      _mm_xor_si128(_mm_clmulepi64_si128(block, by, 0x00), _mm_clmulepi64_si128(block, by, 0x11)),
      next);
}

__attribute__((target("pclmul,sse2"))) inline __m128i Load(const std::uint8_t* p) {
  __m128i v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// REQUIRES: size >= 64.
__attribute__((target("pclmul,sse2"))) std::uint32_t ClmulCrc32(std::uint32_t crc,
                                                                const std::uint8_t* p,
                                                                std::size_t size) {
  const __m128i by4 =
      _mm_set_epi64x(static_cast<long long>(kBy4High), static_cast<long long>(kBy4Low));
  const __m128i by1 =
      _mm_set_epi64x(static_cast<long long>(kBy1High), static_cast<long long>(kBy1Low));
  // The register's start, ~crc, acts as if it were added to the first four
  // bytes.
  __m128i a0 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(~crc)));
  __m128i a1 = Load(p + 16);
  __m128i a2 = Load(p + 32);
  __m128i a3 = Load(p + 48);
  p += 64;
  size -= 64;
  for (; size >= 64; p += 64, size -= 64) {
    a0 = FoldInto(a0, by4, Load(p));
    a1 = FoldInto(a1, by4, Load(p + 16));
    a2 = FoldInto(a2, by4, Load(p + 32));
    a3 = FoldInto(a3, by4, Load(p + 48));
  }
  a1 = FoldInto(a0, by1, a1);
  a2 = FoldInto(a1, by1, a2);
  a3 = FoldInto(a2, by1, a3);
  for (; size >= 16; p += 16, size -= 16) a3 = FoldInto(a3, by1, Load(p));
  // The folded block and the tail, from a register of zero: zlib's crc32
  // of a CRC whose complement is zero.
  std::uint8_t rest[32];
  std::memcpy(rest, &a3, 16);
  std::memcpy(rest + 16, p, size);
  return ZlibCrc32(0xffffffffu, rest, 16 + size);
}

bool HasClmul() {
  static const bool has = __builtin_cpu_supports("pclmul") != 0;
  return has;
}

#endif

}  // namespace

std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
#ifdef HUFF_CRC32_CLMUL
  // Below this zlib is as quick.
  constexpr std::size_t kClmulFrom = 256;
  if (size >= kClmulFrom && HasClmul()) return ClmulCrc32(crc, data, size);
#endif
  return ZlibCrc32(crc, data, size);
}

std::uint32_t Crc32Combine(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize) {
  return static_cast<std::uint32_t>(
      crc32_combine64(first, second, static_cast<z_off64_t>(secondSize)));
}
