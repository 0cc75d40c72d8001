#include "bench/decode_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "coding/block_code.h"
#include "coding/block_coder.h"
#include "coding/block_format.h"
#include "coding/stream_decoder.h"

std::vector<LoopBlock> EncodeForLoop(const std::vector<std::uint8_t>& input,
                                     std::size_t blockSize) {
  std::vector<LoopBlock> blocks;
  EncodedBlock encoded;
  for (std::size_t at = 0; at < input.size(); at += blockSize) {
    const std::size_t size = std::min(blockSize, input.size() - at);
    LoopBlock block;
    block.lengths = BlockCodeLengths(input.data() + at, size, std::nullopt);
    block.size = size;
    EncodeBlock(input.data() + at, size, block.lengths, encoded);
    std::size_t total = 0;
    for (std::size_t k = 0; k < kStreams; ++k) {
      block.streamSizes[k] = encoded.streamSizes[k];
      total += encoded.streamSizes[k];
    }
    // The streams sit behind room for the longest record head.
    const std::uint8_t* streams = encoded.record.data() + kMaxBlockHead;
    block.streams.assign(streams, streams + total);
    if (total == 0) block.lone = input[at];
    blocks.push_back(std::move(block));
  }
  return blocks;
}

void DecodeLoopOnly(const std::vector<LoopBlock>& blocks, std::uint8_t* out) {
  for (const LoopBlock& block : blocks) {
    if (block.lone >= 0) {
      std::memset(out, block.lone, block.size);
      out += block.size;
      continue;
    }
    const DecodeTable table(block.lengths);
    if (const auto damage =
            table.Decode(block.streams.data(), block.streamSizes, out, block.size)) {
      std::fprintf(stderr, "decoding loop: %s\n", damage->c_str());
      std::abort();
    }
    out += block.size;
  }
}
