#include "coding/stream_encoder.h"

#include <algorithm>

#include "coding/bit_writer.h"

namespace {

// Input bytes encoded between two checks of the output's room.
constexpr std::size_t kBlock = 1 << 16;

// Encodes p[0..n) with K codes per flush: K codes of the longest length
// must fit in the room a flush leaves.
template <int K>
void EncodeShort(const std::uint8_t* p, std::size_t n,
                 const std::array<StreamEncoder::ShortCode, 256>& codes, BitWriter& writer) {
  std::size_t i = 0;
  for (; i + K <= n; i += K) {
    for (int k = 0; k < K; ++k) {
      const StreamEncoder::ShortCode& code = codes[p[i + static_cast<std::size_t>(k)]];
      writer.Put(code.bits, code.length);
    }
    writer.Flush();
  }
  for (; i < n; ++i) {
    writer.Put(codes[p[i]].bits, codes[p[i]].length);
    writer.Flush();
  }
}

// Codes of any length, in pieces that fit the room of one flush.
void EncodeLong(const std::uint8_t* p, std::size_t n, const std::array<CodeBits, 256>& codes,
                BitWriter& writer) {
  constexpr int kPiece = 32;
  for (std::size_t i = 0; i < n; ++i) {
    const CodeBits& code = codes[p[i]];
    for (int start = 0; start < code.length; start += kPiece) {
      const int length = std::min(kPiece, code.length - start);
      // A piece never straddles two words: pieces and words both start at
      // multiples of 32.
      const std::uint64_t word = code.words[static_cast<std::size_t>(start / 64)];
      const std::uint64_t piece = (word << (start % 64)) >> (64 - length);
      writer.Put(piece, length);
      writer.Flush();
    }
  }
}

// The first n bytes of each segment at p[k], K codes per lane and flush,
// the lanes' writers taking turns code by code.
template <int K>
inline __attribute__((always_inline)) void EncodeLanes(
    const std::array<const std::uint8_t*, kStreams>& p, std::size_t n,
    const std::array<StreamEncoder::ShortCode, 256>& codes,
    std::array<BitWriter, kStreams>& lanes) {
  // A copy that nothing outside takes the address of, so that the
  // compiler may keep the writers in registers: the bytes they store
  // could otherwise be the writers themselves.
  std::array<BitWriter, kStreams> w = lanes;
  std::size_t i = 0;
  for (; i + K <= n; i += K) {
    for (int k = 0; k < K; ++k) {
      for (std::size_t lane = 0; lane < kStreams; ++lane) {
        const StreamEncoder::ShortCode& code = codes[p[lane][i + static_cast<std::size_t>(k)]];
        w[lane].Put(code.bits, code.length);
      }
    }
    for (std::size_t lane = 0; lane < kStreams; ++lane) w[lane].Flush();
  }
  for (; i < n; ++i) {
    for (std::size_t lane = 0; lane < kStreams; ++lane) {
      w[lane].Put(codes[p[lane][i]].bits, codes[p[lane][i]].length);
      w[lane].Flush();
    }
  }
  lanes = w;
}

// The lanes' loop for K codes per flush, built for any x86-64 and, where
// the compiler can, for CPUs with BMI2, whose shifts take their count from
// any register: with four writers' state live at once, that leaves
// registers free that the plain shifts tie up.
template <int K>
void EncodeLanesPlain(const std::array<const std::uint8_t*, kStreams>& p, std::size_t n,
                      const std::array<StreamEncoder::ShortCode, 256>& codes,
                      std::array<BitWriter, kStreams>& w) {
  EncodeLanes<K>(p, n, codes, w);
}

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define HUFF_ENCODE_BMI2 1
template <int K>
__attribute__((target("bmi,bmi2"))) void EncodeLanesBmi2(
    const std::array<const std::uint8_t*, kStreams>& p, std::size_t n,
    const std::array<StreamEncoder::ShortCode, 256>& codes, std::array<BitWriter, kStreams>& w) {
  EncodeLanes<K>(p, n, codes, w);
}
#endif

template <int K>
void EncodeLanesChosen(const std::array<const std::uint8_t*, kStreams>& p, std::size_t n,
                       const std::array<StreamEncoder::ShortCode, 256>& codes,
                       std::array<BitWriter, kStreams>& w) {
#ifdef HUFF_ENCODE_BMI2
  static const bool bmi2 =
      __builtin_cpu_supports("bmi") != 0 && __builtin_cpu_supports("bmi2") != 0;
  if (bmi2) {
    EncodeLanesBmi2<K>(p, n, codes, w);
    return;
  }
#endif
  EncodeLanesPlain<K>(p, n, codes, w);
}

}  // namespace

SegmentBoundsArray SegmentBounds(std::uint64_t size) {
  const std::uint64_t part = size / kStreams + (size % kStreams != 0 ? 1 : 0);
  SegmentBoundsArray bounds{};
  for (std::size_t k = 0; k <= kStreams; ++k) bounds[k] = std::min(size, part * k);
  return bounds;
}

StreamEncoder::StreamEncoder(const CodeLengths& lengths) : codes_(CanonicalCodeBits(lengths)) {
  for (std::size_t v = 0; v < 256; ++v) {
    longest_ = std::max(longest_, codes_[v].length);
    if (codes_[v].length > 0 && codes_[v].length <= BitWriter::kRoomAfterFlush) {
      shortCodes_[v] = {codes_[v].words[0] >> (64 - codes_[v].length), codes_[v].length};
    }
  }
  perFlush_ = longest_ <= BitWriter::kRoomAfterFlush
                  ? std::min(6, BitWriter::kRoomAfterFlush / std::max(longest_, 1))
                  : 0;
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
    case 1:
      EncodeShort<1>(p, n, shortCodes_, writer);
      break;
    case 2:
      EncodeShort<2>(p, n, shortCodes_, writer);
      break;
    case 3:
      EncodeShort<3>(p, n, shortCodes_, writer);
      break;
    case 4:
      EncodeShort<4>(p, n, shortCodes_, writer);
      break;
    case 5:
      EncodeShort<5>(p, n, shortCodes_, writer);
      break;
    default:
      EncodeShort<6>(p, n, shortCodes_, writer);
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
  if (perFlush_ < 2 || common == 0) {
    for (std::size_t k = 0; k < kStreams; ++k) ends[k] = EncodeTo(data, size, k, starts[k]);
    return ends;
  }
  std::array<BitWriter, kStreams> w = {BitWriter(starts[0]), BitWriter(starts[1]),
                                       BitWriter(starts[2]), BitWriter(starts[3])};
  std::array<const std::uint8_t*, kStreams> p{};
  for (std::size_t k = 0; k < kStreams; ++k) p[k] = data + bounds[k];
  switch (perFlush_) {
    case 2:
      EncodeLanesChosen<2>(p, common, shortCodes_, w);
      break;
    case 3:
      EncodeLanesChosen<3>(p, common, shortCodes_, w);
      break;
    case 4:
      EncodeLanesChosen<4>(p, common, shortCodes_, w);
      break;
    case 5:
      EncodeLanesChosen<5>(p, common, shortCodes_, w);
      break;
    default:
      EncodeLanesChosen<6>(p, common, shortCodes_, w);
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
