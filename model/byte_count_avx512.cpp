// The AVX-512 block counter: a histogram built from positional population
// counts instead of one table increment per byte.
//
// A byte x is bin x >> 6 (four bins) and position x & 63 within its bin. For
// each chunk of input:
//  1. Binning: the positions of each bin are packed into a buffer of their
//     own with VPCOMPRESSB, 64 input bytes at a time.
//  2. Counting a bin: each position p becomes the 64-bit word 1 << p
//     (VPSLLVQ), so counting a bin is counting, for each bit, how many words
//     have it set. Sixteen vectors of such words (128 positions) go through a
//     tree of carry-save adders (two VPTERNLOGQ each), which leaves bit-sliced
//     sums: "ones", "twos", "fours" and "eights" carried to the next round,
//     and one "sixteens" vector per round.
//  3. Counting a vector's bits per position: VPERMB gathers byte k of the
//     eight words into word k, GF2P8AFFINEQB transposes each 8x8 bit matrix
//     so that byte p holds bit p of the eight words, and VPOPCNTB counts them:
//     byte p of the result is the number of words with bit p set (0..8).
// Work per byte is a few vector instructions, independent of the data: no
// table increments, so no store-to-load chains on runs of one value.
#include "model/byte_count_kernels.h"

#if defined(__x86_64__)

// GCC 12's intrinsics start some results from a deliberately undefined
// vector, which -Wmaybe-uninitialized reports once they are inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

#include <cstdint>

#define HUFF_AVX512 \
  __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,avx512bitalg,gfni,popcnt")))

namespace {

// Input bytes binned at a time: the bins stay in the L1 cache.
constexpr std::size_t kChunk = 4096;
// Each bin's positions are followed by one round (128 bytes) of 0xFF, which
// VPSLLVQ turns into the word 0 (a shift by 64 or more), so the last round
// of a bin needs no special case.
constexpr std::size_t kRound = 128;
// A compressed store writes a whole vector, up to 64 bytes past the end.
constexpr std::size_t kBinCapacity = kChunk + 64 + kRound;
// 32-bit sums per value cannot wrap within a piece of this many bytes.
constexpr std::size_t kPiece = std::size_t{1} << 30;
// Rounds whose "sixteens" counts (at most 8 each) are summed in one byte.
constexpr std::size_t kRoundsPerByteSum = 31;

struct Bins {
  alignas(64) unsigned char bin[4][kBinCapacity];
};

// Byte p of the result: how many of the eight 64-bit words of v have bit p set.
HUFF_AVX512 inline __m512i CountPerPosition(__m512i v) {
  // Byte 8k + j of the gathered vector is byte k of word j.
  const __m512i gather = _mm512_set_epi8(
      63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5,
      60, 52, 44, 36, 28, 20, 12, 4, 59, 51, 43, 35, 27, 19, 11, 3, 58, 50, 42, 34, 26, 18, 10, 2,
      57, 49, 41, 33, 25, 17, 9, 1, 56, 48, 40, 32, 24, 16, 8, 0);
  // With the data as the matrix and byte t of the operand = 1 << t, byte t
  // of each result word collects bit t of the word's eight bytes.
  const __m512i units = _mm512_set1_epi64(static_cast<long long>(0x8040201008040201ULL));
  const __m512i grouped = _mm512_permutexvar_epi8(gather, v);
  return _mm512_popcnt_epi8(_mm512_gf2p8affine_epi64_epi8(units, grouped, 0));
}

// sums[0..15] += (16 bytes of `bytes`) << shift.
HUFF_AVX512 inline void AddQuarter(std::uint32_t* sums, __m128i bytes, int shift) {
  const __m512i wide = _mm512_sll_epi32(_mm512_cvtepu8_epi32(bytes), _mm_cvtsi32_si128(shift));
  _mm512_storeu_si512(sums, _mm512_add_epi32(_mm512_loadu_si512(sums), wide));
}

// sums[0..63] += bytes[0..63] << shift.
HUFF_AVX512 inline void AddBytes(std::uint32_t* sums, __m512i bytes, int shift) {
  AddQuarter(sums, _mm512_castsi512_si128(bytes), shift);
  AddQuarter(sums + 16, _mm512_extracti32x4_epi32(bytes, 1), shift);
  AddQuarter(sums + 32, _mm512_extracti32x4_epi32(bytes, 2), shift);
  AddQuarter(sums + 48, _mm512_extracti32x4_epi32(bytes, 3), shift);
}

// Carry-save adder: low = a ^ b ^ low (the sum bit), high = majority (the carry).
HUFF_AVX512 inline void Csa(__m512i& high, __m512i& low, __m512i a, __m512i b) {
  high = _mm512_ternarylogic_epi64(low, a, b, 0xE8);
  low = _mm512_ternarylogic_epi64(low, a, b, 0x96);
}

// Eight positions from p, each as the word 1 << position (0 for 0xFF).
HUFF_AVX512 inline __m512i OneHot(const unsigned char* p) {
  const __m512i positions =
      _mm512_cvtepu8_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  return _mm512_sllv_epi64(_mm512_set1_epi64(1), positions);
}

// Adds to sums[0..63] how often each position occurs in p[0..n).
// REQUIRES: p[0..n) holds positions 0..63 and is followed by kRound bytes of 0xFF.
HUFF_AVX512 void CountBin(const unsigned char* p, std::size_t n, std::uint32_t* sums) {
  __m512i ones = _mm512_setzero_si512();
  __m512i twos = ones, fours = ones, eights = ones;
  std::size_t rounds = (n + kRound - 1) / kRound;
  while (rounds > 0) {
    const std::size_t batch = rounds < kRoundsPerByteSum ? rounds : kRoundsPerByteSum;
    rounds -= batch;
    __m512i sixteensCount = _mm512_setzero_si512();
    for (std::size_t r = 0; r < batch; ++r, p += kRound) {
      __m512i twosA, twosB, foursA, foursB, eightsA, eightsB, sixteens;
      Csa(twosA, ones, OneHot(p), OneHot(p + 8));
      Csa(twosB, ones, OneHot(p + 16), OneHot(p + 24));
      Csa(foursA, twos, twosA, twosB);
      Csa(twosA, ones, OneHot(p + 32), OneHot(p + 40));
      Csa(twosB, ones, OneHot(p + 48), OneHot(p + 56));
      Csa(foursB, twos, twosA, twosB);
      Csa(eightsA, fours, foursA, foursB);
      Csa(twosA, ones, OneHot(p + 64), OneHot(p + 72));
      Csa(twosB, ones, OneHot(p + 80), OneHot(p + 88));
      Csa(foursA, twos, twosA, twosB);
      Csa(twosA, ones, OneHot(p + 96), OneHot(p + 104));
      Csa(twosB, ones, OneHot(p + 112), OneHot(p + 120));
      Csa(foursB, twos, twosA, twosB);
      Csa(eightsB, fours, foursA, foursB);
      Csa(sixteens, eights, eightsA, eightsB);
      sixteensCount = _mm512_add_epi8(sixteensCount, CountPerPosition(sixteens));
    }
    AddBytes(sums, sixteensCount, 4);
  }
  // What is left in the bit-sliced sums: 8*eights + 4*fours + 2*twos + ones,
  // at most 120 per position, so it fits a byte.
  __m512i rest = CountPerPosition(eights);
  rest = _mm512_add_epi8(_mm512_add_epi8(rest, rest), CountPerPosition(fours));
  rest = _mm512_add_epi8(_mm512_add_epi8(rest, rest), CountPerPosition(twos));
  rest = _mm512_add_epi8(_mm512_add_epi8(rest, rest), CountPerPosition(ones));
  AddBytes(sums, rest, 0);
}

// Appends the positions of the bytes of x selected by `valid` to their bins.
HUFF_AVX512 inline void BinVector(__m512i x, std::uint64_t valid, unsigned char* (&end)[4]) {
  const std::uint64_t high = _cvtmask64_u64(_mm512_movepi8_mask(x));
  const std::uint64_t second = _cvtmask64_u64(_mm512_test_epi8_mask(x, _mm512_set1_epi8(0x40)));
  const __m512i positions = _mm512_and_si512(x, _mm512_set1_epi8(63));
  const std::uint64_t masks[4] = {~(high | second) & valid, second & ~high & valid,
                                  high & ~second & valid, high & second & valid};
  for (int b = 0; b < 4; ++b) {
    _mm512_storeu_si512(end[b], _mm512_maskz_compress_epi8(_cvtu64_mask64(masks[b]), positions));
    end[b] += __builtin_popcountll(masks[b]);
  }
}

// Adds the counts of p[0..n) to sums. REQUIRES: n <= kChunk.
HUFF_AVX512 void CountChunk(const unsigned char* p, std::size_t n, Bins& bins,
                            std::uint32_t (&sums)[kByteValues]) {
  unsigned char* end[4] = {bins.bin[0], bins.bin[1], bins.bin[2], bins.bin[3]};
  std::size_t i = 0;
  for (; i + 64 <= n; i += 64) BinVector(_mm512_loadu_si512(p + i), ~std::uint64_t{0}, end);
  if (i < n) {
    const std::uint64_t valid = (std::uint64_t{1} << (n - i)) - 1;
    BinVector(_mm512_maskz_loadu_epi8(_cvtu64_mask64(valid), p + i), valid, end);
  }
  const __m512i none = _mm512_set1_epi8(-1);
  for (std::size_t b = 0; b < 4; ++b) {
    _mm512_storeu_si512(end[b], none);
    _mm512_storeu_si512(end[b] + 64, none);
    CountBin(bins.bin[b], static_cast<std::size_t>(end[b] - bins.bin[b]), sums + 64 * b);
  }
}

}  // namespace

HUFF_AVX512 void CountBlockAvx512(const unsigned char* p, std::size_t n, ByteCounts& counts) {
  Bins bins;
  while (n > 0) {
    const std::size_t piece = n < kPiece ? n : kPiece;
    std::uint32_t sums[kByteValues] = {};
    for (std::size_t done = 0; done < piece; done += kChunk) {
      const std::size_t left = piece - done;
      CountChunk(p + done, left < kChunk ? left : kChunk, bins, sums);
    }
    for (int v = 0; v < kByteValues; ++v) counts[v] += sums[v];
    p += piece;
    n -= piece;
  }
}

#endif  // defined(__x86_64__)
