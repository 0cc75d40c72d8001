#include "coding/stream_decoder.h"

#include <algorithm>
#include <cstring>

#include "coding/byte_order.h"

// One stream being read: `pos` is the next bit, counted from the most
// significant bit of base[0]. Bits past the stream's end read as zeros, so
// a damaged stream is read to the end of its segment without looking
// outside it; the checks after decoding then tell that it was too short.
struct DecodeTable::Stream {
  const std::uint8_t* base;
  std::uint64_t size;  // bytes
  std::uint64_t pos;

  // The 57 or more bits from `pos` on, left-aligned.
  std::uint64_t Window() const {
    const std::uint64_t byte = pos >> 3;
    if (byte + 8 <= size) return LoadBigEndian64(base + byte) << (pos & 7);
    std::uint8_t last[8] = {};
    if (byte < size) std::memcpy(last, base + byte, static_cast<std::size_t>(size - byte));
    return LoadBigEndian64(last) << (pos & 7);
  }
};

DecodeTable::DecodeTable(const CodeLengths& lengths) {
  const std::array<CodeBits, 256> codes = CanonicalCodeBits(lengths);
  tree_.push_back({0, 0});
  for (std::size_t v = 0; v < 256; ++v) {
    const CodeBits& code = codes[v];
    if (code.length == 0) continue;
    std::size_t node = 0;
    for (int i = 0; i + 1 < code.length; ++i) {
      const std::size_t bit = code.Bit(i) ? 1 : 0;
      if (tree_[node][bit] == 0) {
        tree_[node][bit] = static_cast<std::uint16_t>(tree_.size());
        tree_.push_back({0, 0});
      }
      node = tree_[node][bit];
    }
    tree_[node][code.Bit(code.length - 1) ? 1 : 0] = static_cast<std::uint16_t>(kLeaf | v);
  }
  // The first code of each kFastBits-bit index. The lengths fill the code
  // space, so every walk meets a leaf or a node that was made above.
  std::array<std::uint32_t, kFastSize> first{};
  for (std::size_t index = 0; index < kFastSize; ++index) {
    std::uint16_t node = 0;
    std::uint32_t entry = 0;
    for (int depth = 0; depth < kFastBits; ++depth) {
      const std::uint16_t child = tree_[node][(index >> (kFastBits - 1 - depth)) & 1];
      if ((child & kLeaf) != 0) {
        const auto length = static_cast<std::uint32_t>(depth + 1);
        entry = (child & 0xffu) | length << kTotalShift | 1u << kCountShift | length << kFirstShift;
        break;
      }
      node = child;
      entry = kLongEntry | node;
    }
    first[index] = entry;
  }
  // A second code joins the first when the index holds all of its bits too.
  for (std::size_t index = 0; index < kFastSize; ++index) {
    std::uint32_t entry = first[index];
    if ((entry & kLongEntry) == 0) {
      const std::uint32_t used = entry >> kFirstShift & 15;
      const std::uint32_t next = first[(index << used) & (kFastSize - 1)];
      if ((next & kLongEntry) == 0 && used + (next >> kFirstShift & 15) <= kFastBits) {
        const std::uint32_t total = used + (next >> kFirstShift & 15);
        entry = (entry & 0xffu) | (next & 0xffu) << 8 | total << kTotalShift | 2u << kCountShift |
                used << kFirstShift;
      }
    }
    fast_[index] = entry;
  }
}

DecodeTable::LongCode DecodeTable::DecodeLong(const Stream& s, std::uint32_t entry) const {
  std::uint64_t pos = s.pos + kFastBits;
  auto node = static_cast<std::uint16_t>(entry);
  for (;;) {
    std::uint64_t window = Stream{s.base, s.size, pos}.Window();
    for (int i = 0; i < 57; ++i) {
      const std::uint16_t child = tree_[node][window >> 63];
      window <<= 1;
      ++pos;
      if ((child & kLeaf) != 0) return {pos, static_cast<std::uint8_t>(child)};
      node = child;
    }
  }
}

namespace {

#if defined(__GNUC__)
#define HUFF_LIKELY(x) __builtin_expect(!!(x), 1)
#else
#define HUFF_LIKELY(x) (x)
#endif

}  // namespace

void DecodeTable::DecodeTail(Stream& s, std::uint8_t* out, const std::uint8_t* end) const {
  while (out < end) {
    const std::uint32_t entry = fast_[s.Window() >> (64 - kFastBits)];
    if ((entry & kLongEntry) == 0) {
      *out++ = static_cast<std::uint8_t>(entry);
      s.pos += entry >> kFirstShift & 15;
    } else {
      const LongCode code = DecodeLong(s, entry);
      *out++ = code.value;
      s.pos = code.pos;
    }
  }
}

template <std::size_t N>
void DecodeTable::DecodeLanes(std::array<Stream, N>& streams, std::array<std::uint8_t*, N>& outs,
                              const std::array<std::uint8_t*, N>& ends) const {
  // Copies in locals, which nothing outside takes the address of, so that
  // the compiler may keep the lanes' state in registers.
  std::array<Stream, N> s = streams;
  std::array<std::uint8_t*, N> o = outs;
  // A window holds at least 57 bits: five lookups of at most 11 bits, each
  // giving at most two values. A lookup stores two bytes even when it gives
  // one; the room kept at the end of each segment keeps that store inside.
  constexpr int kLookups = 5;
  static_assert(kLookups * kFastBits <= 57, "five lookups fit in one window");
  constexpr std::ptrdiff_t kRoom = 2 * kLookups + 1;
  const auto ready = [&] {
    for (std::size_t k = 0; k < N; ++k) {
      if (ends[k] - o[k] < kRoom || (s[k].pos >> 3) + 8 > s[k].size) return false;
    }
    return true;
  };
  while (ready()) {
    std::array<std::uint64_t, N> w{};
    for (std::size_t k = 0; k < N; ++k) {
      w[k] = LoadBigEndian64(s[k].base + (s[k].pos >> 3)) << (s[k].pos & 7);
    }
    for (int i = 0; i < kLookups; ++i) {
      for (std::size_t k = 0; k < N; ++k) {
        const std::uint32_t entry = fast_[w[k] >> (64 - kFastBits)];
        if (HUFF_LIKELY((entry & kLongEntry) == 0)) {
          const std::uint32_t length = entry >> kTotalShift & 15;
          o[k][0] = static_cast<std::uint8_t>(entry);
          o[k][1] = static_cast<std::uint8_t>(entry >> 8);
          o[k] += entry >> kCountShift & 3;
          w[k] <<= length;
          s[k].pos += length;
        } else {
          const LongCode code = DecodeLong(s[k], entry);
          *o[k]++ = code.value;
          s[k].pos = code.pos;
          w[k] = s[k].Window();
        }
      }
    }
  }
  streams = s;
  outs = o;
}

std::optional<std::string> DecodeTable::Decode(const std::uint8_t* streams,
                                               const std::array<std::uint64_t, kStreams>& sizes,
                                               std::uint8_t* out, std::uint64_t size) const {
  const auto bounds = SegmentBounds(size);
  std::array<Stream, kStreams> s{};
  std::array<std::uint8_t*, kStreams> o{};
  std::array<std::uint8_t*, kStreams> e{};
  const std::uint8_t* base = streams;
  for (std::size_t k = 0; k < kStreams; ++k) {
    s[k] = Stream{base, sizes[k], 0};
    base += sizes[k];
    o[k] = out + bounds[k];
    e[k] = out + bounds[k + 1];
  }
  for (std::size_t pair = 0; pair < kStreams; pair += kLanes) {
    std::array<Stream, kLanes> ls{};
    std::array<std::uint8_t*, kLanes> lo{};
    std::array<std::uint8_t*, kLanes> le{};
    for (std::size_t k = 0; k < kLanes; ++k) {
      ls[k] = s[pair + k];
      lo[k] = o[pair + k];
      le[k] = e[pair + k];
    }
    DecodeLanes(ls, lo, le);
    for (std::size_t k = 0; k < kLanes; ++k) {
      s[pair + k] = ls[k];
      o[pair + k] = lo[k];
    }
  }
  for (std::size_t k = 0; k < kStreams; ++k) DecodeTail(s[k], o[k], e[k]);

  for (std::size_t k = 0; k < kStreams; ++k) {
    const Stream& stream = s[k];
    if (stream.pos > stream.size * 8) return "the bit stream ends too early";
    if ((stream.pos + 7) / 8 != stream.size) return "bytes left over after the bit stream";
    if (stream.pos % 8 != 0 && (stream.base[stream.pos / 8] & (0xffu >> (stream.pos % 8))) != 0) {
      return "padding bits after the bit stream are not zero";
    }
  }
  return std::nullopt;
}
