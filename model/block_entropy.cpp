#include "model/block_entropy.h"

#include <algorithm>
#include <cassert>

BlockEntropy::BlockEntropy(std::size_t blockSize) : blockSize_(blockSize) {
  assert(blockSize >= 1);
}

void BlockEntropy::Feed(const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const std::size_t take = std::min(size, blockSize_ - filled_);
    // Four tables, so that runs of one byte value do not wait on one
    // counter's previous increment.
    Count lanes[4][kByteValues] = {};
    std::size_t i = 0;
    for (; i + 4 <= take; i += 4) {
      ++lanes[0][data[i]];
      ++lanes[1][data[i + 1]];
      ++lanes[2][data[i + 2]];
      ++lanes[3][data[i + 3]];
    }
    for (; i < take; ++i) ++lanes[0][data[i]];
    for (std::size_t v = 0; v < block_.size(); ++v) {
      block_[v] += lanes[0][v] + lanes[1][v] + lanes[2][v] + lanes[3][v];
    }
    filled_ += take;
    bytes_ += take;
    data += take;
    size -= take;
    if (filled_ == blockSize_) CloseBlock();
  }
}

void BlockEntropy::Finish() {
  if (filled_ > 0) CloseBlock();
}

void BlockEntropy::CloseBlock() {
  entropies_.push_back(EntropyOf(block_.data(), block_.size()));
  for (std::size_t v = 0; v < totals_.size(); ++v) totals_[v] += block_[v];
  block_.fill(0);
  filled_ = 0;
}

double BlockEntropy::WholeEntropy() const {
  // Totals() lags behind by the open block until Finish(); add it in.
  ByteCounts all = totals_;
  for (std::size_t v = 0; v < all.size(); ++v) all[v] += block_[v];
  return EntropyOf(all.data(), all.size());
}
