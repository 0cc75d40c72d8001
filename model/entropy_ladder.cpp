#include "model/entropy_ladder.h"

#include <algorithm>

#include "model/block_entropy.h"

EntropyLadder::EntropyLadder() : open_(kSizes), filled_(kSizes, 0), entropies_(kSizes) {
  for (ByteCounts& counts : open_) counts.fill(0);
}

void EntropyLadder::Feed(const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const std::size_t take = std::min(size, kSmallest - filled_[0]);
    ByteCounts& counts = open_[0];
    for (std::size_t i = 0; i < take; ++i) ++counts[data[i]];
    filled_[0] += take;
    bytes_ += take;
    data += take;
    size -= take;
    if (filled_[0] == kSmallest) Close(0);
  }
}

void EntropyLadder::Close(int level) {
  ByteCounts& counts = open_[static_cast<std::size_t>(level)];
  entropies_[static_cast<std::size_t>(level)].push_back(
      static_cast<float>(EntropyOf(counts.data(), counts.size())));
  if (level + 1 < kSizes) {
    ByteCounts& up = open_[static_cast<std::size_t>(level) + 1];
    for (std::size_t v = 0; v < up.size(); ++v) up[v] += counts[v];
    filled_[static_cast<std::size_t>(level) + 1] += filled_[static_cast<std::size_t>(level)];
  } else {
    for (std::size_t v = 0; v < totals_.size(); ++v) totals_[v] += counts[v];
  }
  counts.fill(0);
  filled_[static_cast<std::size_t>(level)] = 0;
  if (level + 1 < kSizes &&
      filled_[static_cast<std::size_t>(level) + 1] == (kSmallest << (level + 1))) {
    Close(level + 1);
  }
}

void EntropyLadder::Finish() {
  // Ascending, so that each short block has its counts handed up before the
  // size above closes its own.
  for (int level = 0; level < kSizes; ++level) {
    if (filled_[static_cast<std::size_t>(level)] > 0) Close(level);
  }
}

BlockSeries EntropyLadder::Series(std::size_t blockSize) const {
  BlockSeries series;
  series.blockSize = blockSize;
  series.bytes = bytes_;
  series.wholeEntropy = EntropyOf(totals_.data(), totals_.size());
  for (int level = 0; level < kSizes; ++level) {
    if ((kSmallest << level) == blockSize) {
      series.entropies = entropies_[static_cast<std::size_t>(level)];
    }
  }
  return series;
}
