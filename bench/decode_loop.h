// Our decoding loop alone, for a comparison with huff0's decoders on the
// same footing: each block's table is built and its four streams decoded
// into one output buffer, with none of what the format adds (reading the
// records, each block's CRC-32, handing the bytes to a sink).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "coding/code_lengths.h"
#include "coding/stream_encoder.h"

struct LoopBlock {
  CodeLengths lengths = NoCodes();
  std::array<std::uint64_t, kStreams> streamSizes{};
  std::vector<std::uint8_t> streams;
  std::size_t size = 0;  // original bytes
  int lone = -1;         // the value of a block of one value, which has no streams
};

// `input` cut into blocks of `blockSize` and encoded as huffdump --encode
// codes them.
std::vector<LoopBlock> EncodeForLoop(const std::vector<std::uint8_t>& input, std::size_t blockSize);

// Decodes every block one after the other into out[0..), each block's
// table built anew. Aborts on damage, which only a fault can cause.
// REQUIRES: out holds the blocks' sizes together.
void DecodeLoopOnly(const std::vector<LoopBlock>& blocks, std::uint8_t* out);
