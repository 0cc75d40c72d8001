// zstd's Huffman coder (huff0) as the benchmark uses it: each 128 KiB block
// on its own, with a new code (11-bit table) per block, four streams, and
// either of its two decoders (one symbol or two per table lookup). Linked
// from Debian's static libzstd, whose HUF_ functions are not declared in
// any installed header: huff0.cpp declares the few it calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Huff0Encoded {
  std::vector<std::uint8_t> bytes;  // the blocks, one after the other
  // Per block: its coded size; 0 for a block stored as it is, 1 for a block
  // of one byte value (huff0's own conventions).
  std::vector<std::size_t> sizes;
  std::size_t total = 0;  // coded bytes, tables included
};

constexpr std::size_t kHuff0Block = std::size_t{128} << 10;

// Encodes input[0..size) block by block into `out`, whose buffers are
// reused from call to call.
void Huff0Encode(const std::uint8_t* input, std::size_t size, Huff0Encoded& out);

// Decodes `encoded` into out[0..size) with the one-symbol decoder (X1) or
// the two-symbol one (X2). Aborts on an error.
void Huff0Decode(const Huff0Encoded& encoded, bool twoSymbols, std::uint8_t* out, std::size_t size);
