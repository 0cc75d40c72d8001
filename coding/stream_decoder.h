// The decoder: interleaved canonical-code bit streams back to bytes.
//
// Decoding is table-driven. The next kFastBits bits of a stream index a
// table whose entry gives, for a code of at most kFastBits bits, its value
// and length at once; for a longer code it names the node of the code tree
// reached after kFastBits bits, and the rest is walked bit by bit. Long codes
// belong to rare values, so the walk is rarely taken, and it works for
// every length up to kMaxCodeLength.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coding/code_lengths.h"
#include "coding/stream_encoder.h"

class DecodeTable {
 public:
  static constexpr int kFastBits = 11;

  // REQUIRES: CheckCodeLengths(lengths) accepts them and at least two
  // values have codes.
  explicit DecodeTable(const CodeLengths& lengths);

  // Decodes out[0..size) from the kStreams streams at `streams`, whose
  // lengths in bytes are `sizes`, one after the other. Each stream must end
  // exactly after its segment's last code, followed only by the zero bits
  // that fill its last byte. Returns nothing on success, else a line naming
  // the damage; out's content is then unspecified. Never reads outside the
  // streams, and takes time in proportion to `size` whatever the streams
  // hold.
  // REQUIRES: sizes add up to the bytes readable at `streams`.
  std::optional<std::string> Decode(const std::uint8_t* streams,
                                    const std::array<std::uint64_t, kStreams>& sizes,
                                    std::uint8_t* out, std::uint64_t size) const;

 private:
  struct Stream;
  // Decodes one code that is longer than kFastBits bits.
  std::uint8_t DecodeLong(Stream& s, std::uint16_t entry) const;
  void DecodeTail(Stream& s, std::uint8_t* out, std::uint8_t* end) const;

  // Entry flag: the entry holds a whole code, value in bits 0-7, length in
  // bits 8-11. Without it the entry is a node of `tree_`.
  static constexpr std::uint16_t kWhole = 0x8000;
  // Child flag in `tree_`: a leaf, with its value in bits 0-7.
  static constexpr std::uint16_t kLeaf = 0x8000;

  std::array<std::uint16_t, 1 << kFastBits> fast_{};
  // The code tree: node i's children at [i][0] (bit 0) and [i][1] (bit 1).
  std::vector<std::array<std::uint16_t, 2>> tree_;
};
