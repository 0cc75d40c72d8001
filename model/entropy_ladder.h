// Block entropies at every power-of-two block size from 4 KiB to 16 MiB at
// once, counted in one pass as the file is read, so that the block size can
// be chosen afterwards without reading the file again. Only the smallest
// size counts bytes; each closed block hands its counts to the next size up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/byte_count.h"

// One block size's list: block i starts at i x blockSize and holds
// blockSize bytes, the last the rest of `bytes`.
struct BlockSeries {
  std::size_t blockSize = 0;
  std::uint64_t bytes = 0;       // The whole file's length.
  double wholeEntropy = 0;       // The whole file's, bits per byte.
  std::vector<float> entropies;  // Per block, bits per byte.
};

class EntropyLadder {
 public:
  // 4 KiB, 8 KiB, ..., 16 MiB: thirteen sizes.
  static constexpr std::size_t kSmallest = std::size_t{4} << 10;
  static constexpr int kSizes = 13;

  EntropyLadder();

  // Adds the next `size` bytes of the file.
  void Feed(const std::uint8_t* data, std::size_t size);
  // Ends the file; every size's last short block gets its entry.
  void Finish();

  // REQUIRES: Finish() has run; blockSize is one of the sizes.
  // The list of that block size (empty for an unknown size).
  BlockSeries Series(std::size_t blockSize) const;

 private:
  void Close(int level);

  std::vector<ByteCounts> open_;
  std::vector<std::size_t> filled_;
  std::vector<std::vector<float>> entropies_;
  ByteCounts totals_{};
  std::uint64_t bytes_ = 0;
};
