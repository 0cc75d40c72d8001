#include "coding/stream_encoder.h"

#include <algorithm>
#include <cmath>

#include "coding/bit_writer.h"
#include "coding/hot_loop.h"

namespace {

// Input bytes encoded between two checks of the output's room.
constexpr std::size_t kBlock = 1 << 16;

// The bits a group of codes is sized to take on average, well under the
// room of a flush, as lengths vary.
constexpr double kGroupRoom = 40;

using ShortCodes = StreamEncoder::ShortCodes;

// Codes from one segment through one writer, one at a time and flushed
// after each: what a group of K takes when its codes overran the room of a
// flush.
inline void EncodeOneByOne(const std::uint8_t* p, std::size_t n, const ShortCodes& codes,
                           BitWriter& writer) {
  for (std::size_t i = 0; i < n; ++i) {
    writer.Put(codes.aligned[p[i]], codes.length[p[i]]);
    writer.Flush();
  }
}

// Encodes p[0..n) in groups of K codes per flush. K is chosen for the
// codes most bytes have; a group whose codes together overrun the room of
// a flush (rare: long codes belong to rare bytes) is put again one code at
// a time.
template <int K>
void EncodeShort(const std::uint8_t* p, std::size_t n, const ShortCodes& codes, BitWriter& writer) {
  BitWriter w = writer;
  std::size_t i = 0;
  for (; i + K <= n; i += K) {
    const BitWriter before = w;
    for (int k = 0; k < K; ++k) {
      const std::uint8_t v = p[i + static_cast<std::size_t>(k)];
      w.Put(codes.aligned[v], codes.length[v]);
    }
    if (HUFF_UNLIKELY(w.Overfull())) {
      w = before;
      EncodeOneByOne(p + i, K, codes, w);
      continue;
    }
    w.Flush();
  }
  EncodeOneByOne(p + i, n - i, codes, w);
  writer = w;
}

// Codes of any length, in pieces that fit the room of one flush.
void EncodeLong(const std::uint8_t* p, std::size_t n,
                const std::array<CodeBits, kByteValues>& codes, BitWriter& writer) {
  constexpr int kPiece = 32;
  for (std::size_t i = 0; i < n; ++i) {
    const CodeBits& code = codes[p[i]];
    for (int start = 0; start < code.length; start += kPiece) {
      const int length = std::min(kPiece, code.length - start);
      // A piece never straddles two words: pieces and words both start at
      // multiples of 32.
      const std::uint64_t word = code.words[static_cast<std::size_t>(start / 64)];
      const std::uint64_t piece = (word << (start % 64)) >> (64 - length) << (64 - length);
      writer.Put(piece, static_cast<std::uint64_t>(length));
      writer.Flush();
    }
  }
}

// The first n bytes of two segments, at a and b, K codes per flush, the two
// writers taking turns code by code. Two lanes rather than four: the state
// of two writers, their inputs and the table stay in registers, where four
// spilled to the stack on every code; two chains of shifts are enough for
// the CPU to overlap.
template <int K>
HUFF_ALWAYS_INLINE void EncodePair(const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                                   const ShortCodes& codes, BitWriter& laneA, BitWriter& laneB) {
  // Copies that nothing outside takes the address of, so that the compiler
  // may keep them in registers: the bytes the writers store could otherwise
  // be the writers themselves.
  BitWriter x = laneA;
  BitWriter y = laneB;
  std::size_t i = 0;
  for (; i + K <= n; i += K) {
    const BitWriter beforeX = x;
    const BitWriter beforeY = y;
    for (int k = 0; k < K; ++k) {
      const std::uint8_t va = a[i + static_cast<std::size_t>(k)];
      const std::uint8_t vb = b[i + static_cast<std::size_t>(k)];
      x.Put(codes.aligned[va], codes.length[va]);
      y.Put(codes.aligned[vb], codes.length[vb]);
      x.Pin();
      y.Pin();
    }
    // One test of both, without a branch between them.
    if (HUFF_UNLIKELY(int{x.Overfull()} | int{y.Overfull()})) {
      x = beforeX;
      y = beforeY;
      EncodeOneByOne(a + i, K, codes, x);
      EncodeOneByOne(b + i, K, codes, y);
      continue;
    }
    x.Flush();
    y.Flush();
  }
  EncodeOneByOne(a + i, n - i, codes, x);
  EncodeOneByOne(b + i, n - i, codes, y);
  laneA = x;
  laneB = y;
}

template <int K>
HUFF_ALWAYS_INLINE void EncodeLanes(const std::array<const std::uint8_t*, kStreams>& p,
                                    std::size_t n, const ShortCodes& codes,
                                    std::array<BitWriter, kStreams>& lanes) {
  static_assert(kStreams % 2 == 0, "the lanes go in pairs");
  for (std::size_t lane = 0; lane < kStreams; lane += 2) {
    EncodePair<K>(p[lane], p[lane + 1], n, codes, lanes[lane], lanes[lane + 1]);
  }
}

// The lanes' loop for K codes per flush, built for any x86-64 and, where
// the compiler can, for CPUs with BMI2, whose shifts take their count from
// any register and leave the flags alone.
template <int K>
void EncodeLanesPlain(const std::array<const std::uint8_t*, kStreams>& p, std::size_t n,
                      const ShortCodes& codes, std::array<BitWriter, kStreams>& w) {
  EncodeLanes<K>(p, n, codes, w);
}

#ifdef HUFF_BMI2
template <int K>
HUFF_TARGET_BMI2 void EncodeLanesBmi2(const std::array<const std::uint8_t*, kStreams>& p,
                                      std::size_t n, const ShortCodes& codes,
                                      std::array<BitWriter, kStreams>& w) {
  EncodeLanes<K>(p, n, codes, w);
}
#endif

template <int K>
void EncodeLanesChosen(const std::array<const std::uint8_t*, kStreams>& p, std::size_t n,
                       const ShortCodes& codes, std::array<BitWriter, kStreams>& w) {
#ifdef HUFF_BMI2
  if (CpuHasBmi2()) {
    EncodeLanesBmi2<K>(p, n, codes, w);
    return;
  }
#endif
  EncodeLanesPlain<K>(p, n, codes, w);
}

// The codes per flush for a code: as many as the room of a flush holds at
// the length a byte takes on average, if the bytes were as frequent as the
// code implies (2^-length each), with a margin so that groups seldom
// overrun; at least 4, which codes of up to 14 bits always fit.
int CodesPerFlush(const std::array<CodeBits, kByteValues>& codes) {
  double mean = 0;
  for (const CodeBits& code : codes) {
    if (code.length > 0) mean += code.length * std::ldexp(1.0, -code.length);
  }
  const int fit = static_cast<int>(kGroupRoom / std::max(mean, 1.0));
  return std::clamp(fit, 4, 8);
}

}  // namespace

SegmentBoundsArray SegmentBounds(std::uint64_t size) {
  const std::uint64_t part = size / kStreams + (size % kStreams != 0 ? 1 : 0);
  SegmentBoundsArray bounds{};
  for (std::size_t k = 0; k <= kStreams; ++k) bounds[k] = std::min(size, part * k);
  return bounds;
}

StreamEncoder::StreamEncoder(const CodeLengths& lengths) : codes_(CanonicalCodeBits(lengths)) {
  for (std::size_t v = 0; v < codes_.size(); ++v) {
    const CodeBits& code = codes_[v];
    longest_ = std::max(longest_, code.length);
    if (code.length > 0 && code.length <= static_cast<int>(BitWriter::kRoomAfterFlush)) {
      shortCodes_.aligned[v] = code.words[0];
      shortCodes_.length[v] = static_cast<std::uint64_t>(code.length);
    }
  }
  perFlush_ = longest_ <= static_cast<int>(BitWriter::kRoomAfterFlush) ? CodesPerFlush(codes_) : 0;
}

std::uint64_t StreamEncoder::Encode(const std::uint8_t* data, std::size_t size, std::size_t k,
                                    std::vector<std::uint8_t>& out) const {
  const auto bounds = SegmentBounds(size);
  const auto from = static_cast<std::size_t>(bounds[k]);
  const auto to = static_cast<std::size_t>(bounds[k + 1]);
  const std::size_t start = out.size();
  // Most codes make a stream no longer than its segment; room for that is
  // taken at once, so that growing seldom moves what was written.
  out.reserve(start + (to - from) + 64);
  // A block's bits and the writer's 8-byte store must fit behind the end.
  const std::size_t blockRoom = kBlock * static_cast<std::size_t>(longest_) / 8 + 16;
  out.resize(start + 16);
  BitWriter writer(out.data() + start);
  for (std::size_t at = from; at < to; at += kBlock) {
    const std::size_t n = std::min(kBlock, to - at);
    const auto written = static_cast<std::size_t>(writer.position() - out.data());
    if (out.size() < written + blockRoom) {
      out.resize(std::max(written + blockRoom, out.size() + out.size() / 2));
      writer.Rebase(out.data() + written);
    }
    EncodeRange(data + at, n, writer);
  }
  const auto end = static_cast<std::size_t>(writer.Finish() - out.data());
  out.resize(end);
  return end - start;
}

void StreamEncoder::EncodeRange(const std::uint8_t* p, std::size_t n, BitWriter& writer) const {
  switch (perFlush_) {
    case 0:
      EncodeLong(p, n, codes_, writer);
      break;
    case 4:
      EncodeShort<4>(p, n, shortCodes_, writer);
      break;
    case 5:
      EncodeShort<5>(p, n, shortCodes_, writer);
      break;
    case 6:
      EncodeShort<6>(p, n, shortCodes_, writer);
      break;
    case 7:
      EncodeShort<7>(p, n, shortCodes_, writer);
      break;
    default:
      EncodeShort<8>(p, n, shortCodes_, writer);
      break;
  }
}

std::uint8_t* StreamEncoder::EncodeTo(const std::uint8_t* data, std::size_t size, std::size_t k,
                                      std::uint8_t* out) const {
  const auto bounds = SegmentBounds(size);
  const auto from = static_cast<std::size_t>(bounds[k]);
  const auto to = static_cast<std::size_t>(bounds[k + 1]);
  BitWriter writer(out);
  EncodeRange(data + from, to - from, writer);
  return writer.Finish();
}

std::array<std::uint8_t*, kStreams> StreamEncoder::EncodeSideBySide(
    const std::uint8_t* data, std::size_t size,
    const std::array<std::uint8_t*, kStreams>& starts) const {
  std::array<std::uint8_t*, kStreams> ends{};
  const auto bounds = SegmentBounds(size);
  // The last segment is the shortest: all four lanes run while it lasts.
  const auto common = static_cast<std::size_t>(bounds[kStreams] - bounds[kStreams - 1]);
  if (perFlush_ == 0 || common == 0) {
    for (std::size_t k = 0; k < kStreams; ++k) ends[k] = EncodeTo(data, size, k, starts[k]);
    return ends;
  }
  std::array<BitWriter, kStreams> w = {BitWriter(starts[0]), BitWriter(starts[1]),
                                       BitWriter(starts[2]), BitWriter(starts[3])};
  std::array<const std::uint8_t*, kStreams> p{};
  for (std::size_t k = 0; k < kStreams; ++k) p[k] = data + bounds[k];
  switch (perFlush_) {
    case 4:
      EncodeLanesChosen<4>(p, common, shortCodes_, w);
      break;
    case 5:
      EncodeLanesChosen<5>(p, common, shortCodes_, w);
      break;
    case 6:
      EncodeLanesChosen<6>(p, common, shortCodes_, w);
      break;
    case 7:
      EncodeLanesChosen<7>(p, common, shortCodes_, w);
      break;
    default:
      EncodeLanesChosen<8>(p, common, shortCodes_, w);
      break;
  }
  for (std::size_t k = 0; k < kStreams; ++k) {
    const auto rest = static_cast<std::size_t>(bounds[k + 1] - bounds[k]) - common;
    EncodeRange(p[k] + common, rest, w[k]);
    ends[k] = w[k].Finish();
  }
  return ends;
}

std::array<std::uint64_t, kStreams> EncodeStreams(const std::uint8_t* data, std::size_t size,
                                                  const CodeLengths& lengths,
                                                  std::vector<std::uint8_t>& out) {
  const StreamEncoder encoder(lengths);
  std::array<std::uint64_t, kStreams> sizes{};
  for (std::size_t k = 0; k < kStreams; ++k) sizes[k] = encoder.Encode(data, size, k, out);
  return sizes;
}
