// Deterministic pseudo-random content with the mix of bytes that real files
// have, so that counting speed is measured on realistic input.
#pragma once

#include <cstddef>
#include <cstdint>

// Produces an endless byte sequence made of segments of a few KiB each:
// English-like text, uniformly random bytes (as in compressed data), runs of
// one byte value (as in padding), and little-endian small integers (as in
// binary tables). The same seed gives the same bytes on every machine: the
// generator uses only its own arithmetic, no library distribution.
class SampleContent {
 public:
  explicit SampleContent(std::uint64_t seed);

  // Writes the next `n` bytes of the sequence to `out`.
  void Fill(unsigned char* out, std::size_t n);

 private:
  enum class Kind { kText, kRandom, kRuns, kSmallIntegers };

  std::uint64_t Next();
  void StartSegment();
  unsigned char NextByte();

  std::uint64_t state_;
  Kind kind_ = Kind::kText;
  std::size_t segmentLeft_ = 0;
  // Bytes drawn from one 64-bit number and not yet handed out.
  std::uint64_t pending_ = 0;
  int pendingBytes_ = 0;
  unsigned char runByte_ = 0;
  std::size_t runLeft_ = 0;
};
