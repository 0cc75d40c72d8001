/*
 * Encodes a buffer into independently coded blocks packed end to end, and decodes them with either
 * table reader. No offsets are stored, so the decoder walks the blocks in order, working out where
 * each starts from the recorded sizes. The length of the input is not stored either: the caller of
 * the decoder must pass the same `size` that was encoded, since the last block's length comes from
 * it. Tables and work areas are per thread and kept between calls, which keeps their allocation
 * out of the timings.
 */
#include "bench/huff0.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The prototypes of zstd 1.5.4's lib/common/huf.h that the benchmark calls.
extern "C" {
typedef std::size_t HUF_CElt;
typedef unsigned HUF_DTable;
typedef enum { HUF_repeat_none, HUF_repeat_check, HUF_repeat_valid } HUF_repeat;
std::size_t HUF_compress4X_repeat(void* dst, std::size_t dstSize, const void* src,
                                  std::size_t srcSize, unsigned maxSymbolValue, unsigned tableLog,
                                  void* workSpace, std::size_t wkspSize, HUF_CElt* hufTable,
                                  HUF_repeat* repeat, int flags);
std::size_t HUF_readDTableX1_wksp(HUF_DTable* DTable, const void* src, std::size_t srcSize,
                                  void* workSpace, std::size_t wkspSize, int flags);
std::size_t HUF_readDTableX2_wksp(HUF_DTable* DTable, const void* src, std::size_t srcSize,
                                  void* workSpace, std::size_t wkspSize, int flags);
std::size_t HUF_decompress4X_usingDTable(void* dst, std::size_t maxDstSize, const void* cSrc,
                                         std::size_t cSrcSize, const HUF_DTable* DTable, int flags);
unsigned HUF_isError(std::size_t code);
}

namespace {

constexpr int kFlagBmi2 = 1 << 0;
constexpr unsigned kTableLog = 11;  // huff0's default
// Decoding tables have room for 12-bit codes, so the encoder's limit of 11 fits.
constexpr unsigned kMaxTableLog = 12;
// huf.h's HUF_BLOCKBOUND plus the table, with room to spare.
constexpr std::size_t kBlockBound = kHuff0Block + kHuff0Block / 256 + 8 + 129 + 64;

// The processor is asked once and the answer kept, because BMI2 instructions fault on one that
// lacks them.
int Flags() {
  static const int flags = __builtin_cpu_supports("bmi2") != 0 ? kFlagBmi2 : 0;
  return flags;
}

// A HUF_ result is either a size or an error code in the same type, so it has to pass here before
// it is used as a size.
void Check(std::size_t result, const char* what) {
  if (HUF_isError(result) != 0) {
    std::fprintf(stderr, "coding_bench: huff0 %s failed\n", what);
    std::abort();
  }
}

}  // namespace

void Huff0Encode(const std::uint8_t* input, std::size_t size, Huff0Encoded& out) {
  // Rounds up: 300000 bytes make 3 blocks, the last of 37856 bytes. Empty input makes none, and
  // `total` ends at 0.
  const std::size_t blocks = (size + kHuff0Block - 1) / kHuff0Block;
  // The buffer never shrinks, so its length is no measure of the coded data; `total` is. Each
  // block advances `at` by at most kBlockBound, which leaves a full bound free for the next one.
  if (out.bytes.size() < blocks * kBlockBound) out.bytes.resize(blocks * kBlockBound);
  out.sizes.assign(blocks, 0);
  static thread_local std::uint64_t workspace[4096];
  static thread_local HUF_CElt table[256 + 2];
  std::size_t at = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t from = b * kHuff0Block;
    const std::size_t n = std::min(kHuff0Block, size - from);
    HUF_repeat repeat = HUF_repeat_none;  // a new code for every block
    const std::size_t coded =
        HUF_compress4X_repeat(out.bytes.data() + at, kBlockBound, input + from, n, 255, kTableLog,
                              workspace, sizeof workspace, table, &repeat, Flags());
    Check(coded, "encoding");
    out.sizes[b] = coded;
    // For the two special results the size recorded is a marker, not always the space used: 0
    // stands for n raw bytes. The decoder has to advance by the same amounts.
    if (coded == 0) {
      std::memcpy(out.bytes.data() + at, input + from, n);
      at += n;
    } else if (coded == 1) {
      out.bytes[at] = input[from];
      at += 1;
    } else {
      at += coded;
    }
  }
  out.total = at;
}

void Huff0Decode(const Huff0Encoded& encoded, bool twoSymbols, std::uint8_t* out,
                 std::size_t size) {
  static thread_local HUF_DTable table[1 + (1 << kMaxTableLog)];
  static thread_local std::uint32_t workspace[4096];
  std::size_t at = 0;
  for (std::size_t b = 0; b < encoded.sizes.size(); ++b) {
    const std::size_t from = b * kHuff0Block;
    const std::size_t n = std::min(kHuff0Block, size - from);
    const std::size_t coded = encoded.sizes[b];
    const std::uint8_t* src = encoded.bytes.data() + at;
    if (coded == 0) {
      std::memcpy(out + from, src, n);
      at += n;
      continue;
    }
    if (coded == 1) {
      std::memset(out + from, src[0], n);
      at += 1;
      continue;
    }
    // The first cell tells the table reader how large a table it may build: the product is
    // 0x0C00000C, with 12 in both the lowest and the highest byte.
    table[0] = kMaxTableLog * 0x01000001u;
    const std::size_t head =
        twoSymbols ? HUF_readDTableX2_wksp(table, src, coded, workspace, sizeof workspace, Flags())
                   : HUF_readDTableX1_wksp(table, src, coded, workspace, sizeof workspace, Flags());
    // An error code taken as a length would make `coded - head` wrap round, so this check comes
    // before the streams are touched.
    Check(head, "reading a table");
    // The streams start right after the table's `head` bytes. `n` must be exact, as the decoder
    // derives each stream's share of the output from it.
    Check(HUF_decompress4X_usingDTable(out + from, n, src + head, coded - head, table, Flags()),
          "decoding");
    at += coded;
  }
}
