// The entropy of a file block by block, counted in the same pass as its
// census: the bytes are fed once, as they are read, and only one block's
// counts are kept at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/byte_count.h"
#include "model/entropy.h"

// The smallest and largest block sizes the windows and huffdump offer.
constexpr std::size_t kMinEntropyBlock = std::size_t{4} << 10;
constexpr std::size_t kMaxEntropyBlock = std::size_t{16} << 20;
constexpr std::size_t kDefaultEntropyBlock = std::size_t{64} << 10;

class BlockEntropy {
 public:
  // REQUIRES: blockSize >= 1.
  explicit BlockEntropy(std::size_t blockSize);

  // Adds the next `size` bytes of the file.
  void Feed(const std::uint8_t* data, std::size_t size);

  // Ends the file: a last block shorter than the block size gets its entry.
  // Feeding after Finish() is not allowed.
  void Finish();

  std::size_t BlockSize() const { return blockSize_; }
  // Per block, in file order: its entropy in bits per byte. Block i starts
  // at offset i x BlockSize(); all but the last hold BlockSize() bytes, the
  // last the rest of Bytes(). Only one number per block is kept, so memory
  // grows with the file by 8 bytes per block.
  const std::vector<double>& Entropies() const { return entropies_; }
  // The byte counts of the blocks closed so far: after Finish(), of the
  // whole file.
  const ByteCounts& Totals() const { return totals_; }
  // The number of bytes fed so far.
  std::uint64_t Bytes() const { return bytes_; }
  // The whole file's entropy in bits per byte; 0 for an empty file.
  double WholeEntropy() const;

 private:
  void CloseBlock();

  std::size_t blockSize_;
  std::size_t filled_ = 0;  // Bytes in the open block.
  ByteCounts block_{};
  ByteCounts totals_{};
  std::uint64_t bytes_ = 0;
  std::vector<double> entropies_;
};
