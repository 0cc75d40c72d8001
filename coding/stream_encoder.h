// The encoder: bytes to interleaved canonical-code bit streams.
//
// The input is cut into kStreams segments of consecutive bytes (see
// SegmentBounds), and each segment becomes a bit stream of its own, so that
// a decoder can read all of them at once: their codes do not depend on each
// other, and a CPU overlaps the work of the four.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "coding/bit_writer.h"
#include "coding/code_lengths.h"

constexpr std::size_t kStreams = 4;
// The first byte of each segment, then the end of the last.
using SegmentBoundsArray = std::array<std::uint64_t, 5>;
static_assert(std::tuple_size<SegmentBoundsArray>::value == kStreams + 1,
              "one bound per segment and the end");

// The first byte of each segment of an input of `size` bytes, and its end:
// segment k is [bounds[k], bounds[k + 1]). Every segment but the last holds
// ceil(size / 4) bytes, as far as the input reaches.
SegmentBoundsArray SegmentBounds(std::uint64_t size);

// The encoder of one code, for any number of inputs.
class StreamEncoder {
 public:
  // REQUIRES: CheckCodeLengths(lengths) accepts them and at least two
  // values have codes.
  explicit StreamEncoder(const CodeLengths& lengths);

  // REQUIRES: every byte of data[0..size) has a code.
  // Appends stream k of the input data[0..size) to `out` (as EncodeStreams
  // below) and returns its length in bytes. Streams are independent: they
  // may be encoded in any order, or at once on several threads.
  std::uint64_t Encode(const std::uint8_t* data, std::size_t size, std::size_t k,
                       std::vector<std::uint8_t>& out) const;

  // The bytes that stream k of an input whose segment k holds `segment`
  // bytes may take, at the longest code, with the room that EncodeTo's
  // stores need behind it.
  std::size_t StreamRoom(std::uint64_t segment) const {
    return static_cast<std::size_t>((segment * static_cast<std::uint64_t>(longest_) + 7) / 8) + 16;
  }

  // REQUIRES: every byte of data[0..size) has a code, and out[0..StreamRoom
  // (length of segment k)) is writable.
  // Writes stream k of the input data[0..size) at `out`, its final place,
  // and returns its end. What lies beyond the end may be overwritten.
  std::uint8_t* EncodeTo(const std::uint8_t* data, std::size_t size, std::size_t k,
                         std::uint8_t* out) const;

  // REQUIRES: every byte of data[0..size) has a code, and each
  // starts[k][0..StreamRoom(length of segment k)) is writable; the regions
  // do not overlap.
  // Writes the kStreams streams of data[0..size), stream k at starts[k],
  // side by side: the four writers do not wait on each other, so a CPU
  // overlaps their work. Returns the end of each stream.
  std::array<std::uint8_t*, kStreams> EncodeSideBySide(
      const std::uint8_t* data, std::size_t size,
      const std::array<std::uint8_t*, kStreams>& starts) const;

  // The codes that fit in one BitWriter::Put, as it takes them: the code
  // in the top bits of aligned[v], its length in length[v]. The two tables
  // sit together so that one register addresses both.
  struct ShortCodes {
    std::array<std::uint64_t, kByteValues> aligned{};
    std::array<std::uint64_t, kByteValues> length{};
  };

 private:
  // Encodes p[0..n) through `writer`, with the loop that suits the longest
  // code. REQUIRES: room behind the writer for n codes of the longest.
  void EncodeRange(const std::uint8_t* p, std::size_t n, BitWriter& writer) const;

  std::array<CodeBits, kByteValues> codes_;
  ShortCodes shortCodes_;
  int longest_ = 0;
  // Codes put between two flushes (4 to 8; a group that overruns goes code
  // by code); 0 when the longest code does not fit in one put, so that
  // codes go in pieces.
  int perFlush_ = 0;
};

// REQUIRES: CheckCodeLengths(lengths) accepts them and at least two values
// have codes; every byte of data[0..size) has a code.
//
// Appends to `out` the kStreams bit streams, one after the other, each
// written most significant bit first, with the codes of its segment's bytes
// in order and zero bits to its last byte's end. Returns each stream's
// length in bytes. The same input and lengths always give the same bytes.
std::array<std::uint64_t, kStreams> EncodeStreams(const std::uint8_t* data, std::size_t size,
                                                  const CodeLengths& lengths,
                                                  std::vector<std::uint8_t>& out);
