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
