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
  // 12 bits rather than 11: on binary data fewer codes take the slow path
  // (best of 3 on the loaded machine: 493 to 560 MB/s on shared libraries,
  // 452 to 546 on mixed data, text alike).
  static constexpr int kFastBits = 12;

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
  struct LongCode {
    std::uint64_t pos;  // The bit after the code.
    std::uint8_t value;
  };
  // Decodes one code that is longer than kFastBits bits, starting at s.pos,
  // whose first kFastBits bits led to `entry`.
  // Takes the stream by value: a lane's state then never has its address
  // taken, and stays in registers.
  LongCode DecodeLong(Stream s, std::uint32_t entry) const;
  // Decodes the rest of one stream's segment, one code at a time.
  void DecodeTail(Stream& s, std::uint8_t* out, const std::uint8_t* end) const;
  // Decodes N streams side by side while each has room for a whole round;
  // leaves the rest to DecodeTail. Its loop is built twice, for any x86-64
  // and for CPUs with BMI2, and chosen at run time. All four streams go
  // side by side first; as the lanes take the same number of rounds, a
  // stream of short codes ends before one of long codes, and what is left
  // of the others then goes one stream at a time.
  template <std::size_t N>
  struct Lanes;

  // Runs Lanes<N> on N of the streams that can take a round, while N can.
  template <std::size_t N>
  void RunUnfinished(std::array<Stream, kStreams>& s, std::array<std::uint8_t*, kStreams>& o,
                     const std::array<std::uint8_t*, kStreams>& e) const;

  // Streams decoded side by side: all four (two were measured slower).
  static constexpr std::size_t kLanes = kStreams;
  static constexpr std::size_t kFastSize = std::size_t{1} << kFastBits;
  // A fast-table entry: one or two whole codes, or the start of a long one.
  //   bits 0-7    the bits of both codes together (0 for a long code)
  //   bits 8-15   the number of codes: 1 or 2; 0 for a code longer than
  //               kFastBits
  //   bits 16-23  the first code's value, or for a long code bits 16-31
  //               hold the node of `tree_` its first kFastBits bits lead to
  //   bits 24-31  the second code's value, if there is one
  // The bits come first so that the loop shifts its window by the entry as
  // it is (a shift takes its count modulo 64): the next lookup waits on
  // nothing but the load.
  static constexpr std::uint32_t kBitsMask = 0xffu;
  static constexpr int kCountShift = 8;
  static constexpr std::uint32_t kCountMask = 0xffu << kCountShift;
  static constexpr std::uint32_t kOneCode = 1u << kCountShift;
  static constexpr int kValueShift = 16;
  static constexpr std::uint32_t kFirstValueMask = 0xffu << kValueShift;
  // Child flag in `tree_`: a leaf, with its value in bits 0-7.
  static constexpr std::uint16_t kLeaf = 0x8000;

  std::array<std::uint32_t, kFastSize> fast_{};
  // The code tree: node i's children at [i][0] (bit 0) and [i][1] (bit 1).
  std::vector<std::array<std::uint16_t, 2>> tree_;
  // Each value's code length, for a lookup that takes one code of two.
  std::array<std::uint8_t, kByteValues> length_{};
};
