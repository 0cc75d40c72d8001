/*
 * Three ways to count byte values, each reading from the stream's current position until its end
 * or a read error, without telling the caller which of the two it was.
 */
#include "bench/reference_counts.h"

#include <cstddef>
#include <memory>

ReferenceCounts CountFourTables(std::FILE* stream) {
  constexpr std::size_t kBlockSize = 256 * 1024;
  const std::unique_ptr<unsigned char[]> buffer(new unsigned char[kBlockSize]);
  std::uint64_t t0[256] = {}, t1[256] = {}, t2[256] = {}, t3[256] = {};
  for (;;) {
    const std::size_t got = std::fread(buffer.get(), 1, kBlockSize, stream);
    const unsigned char* p = buffer.get();
    std::size_t i = 0;
    for (; i + 4 <= got; i += 4) {
      ++t0[p[i]];
      ++t1[p[i + 1]];
      ++t2[p[i + 2]];
      ++t3[p[i + 3]];
    }
    // The last one to three bytes of a read go to the first table: of 10 bytes, two rounds take 8
    // and this loop takes 2.
    for (; i < got; ++i) ++t0[p[i]];
    // fread returns less than a full block only at the end or on an error.
    if (got < kBlockSize) break;
  }
  ReferenceCounts counts{};
  for (int v = 0; v < 256; ++v) counts[v] = t0[v] + t1[v] + t2[v] + t3[v];
  return counts;
}

ReferenceCounts CountNaiveFgetc(std::FILE* stream) {
  ReferenceCounts counts{};
  for (;;) {
    const int c = std::fgetc(stream);
    if (std::feof(stream)) break;
    if (c == EOF) break;  // A read error: stop rather than count it as 0xFF.
    ++counts[static_cast<unsigned char>(c)];
  }
  return counts;
}

// Without the lock, no other thread may use the stream meanwhile.
ReferenceCounts CountGetcUnlocked(std::FILE* stream) {
  ReferenceCounts counts{};
  for (;;) {
    const int c = getc_unlocked(stream);
    if (c == EOF) break;
    ++counts[static_cast<unsigned char>(c)];
  }
  return counts;
}
