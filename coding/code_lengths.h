// The code lengths of the 256 byte values: all that the encoder and the
// decoder need to agree on a canonical prefix code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/byte_code_lengths.h"
#include "model/byte_values.h"

// Returns nothing when `lengths` describe a code the coder accepts, else one
// short line saying why not. Accepted are:
//   - no value with a code (the code of an empty input);
//   - exactly one value with a code, of length 0 (its code is empty: every
//     byte of the input is that value, and no bits are needed);
//   - two or more values, every length 1..kMaxCodeLength, that fill the code
//     space exactly (Kraft's sum is exactly 1): a complete prefix code, as
//     every Huffman tree and every optimal length-limited code is.
// Lengths are checked exactly, however long.
std::optional<std::string> CheckCodeLengths(const CodeLengths& lengths);

// The byte values that have a code, ascending.
std::vector<int> ValuesWithCodes(const CodeLengths& lengths);

// One canonical code as bits, first bit first: bit i of the code is bit
// (63 - i % 64) of words[i / 64]. Codes are up to 255 bits, so four words.
struct CodeBits {
  std::array<std::uint64_t, 4> words{};
  int length = 0;
  bool Bit(int i) const { return (words[static_cast<std::size_t>(i / 64)] >> (63 - i % 64)) & 1u; }
};

// REQUIRES: CheckCodeLengths(lengths) accepts them.
// The canonical code of each byte value (zero length for values without a
// code): assigned in order of (length, byte value), as DEFLATE assigns them.
std::array<CodeBits, kByteValues> CanonicalCodeBits(const CodeLengths& lengths);
