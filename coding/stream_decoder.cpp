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
  // The lengths fill the code space, so every walk below meets a leaf or a
  // node that was made above.
  for (std::size_t index = 0; index < fast_.size(); ++index) {
    std::uint16_t node = 0;
    std::uint16_t entry = 0;
    for (int depth = 0; depth < kFastBits; ++depth) {
      const std::uint16_t child = tree_[node][(index >> (kFastBits - 1 - depth)) & 1];
      if ((child & kLeaf) != 0) {
        entry = static_cast<std::uint16_t>(kWhole | (depth + 1) << 8 | (child & 0xff));
        break;
      }
      node = child;
      entry = node;
    }
    fast_[index] = entry;
  }
}

std::uint8_t DecodeTable::DecodeLong(Stream& s, std::uint16_t entry) const {
  s.pos += kFastBits;
  std::uint16_t node = entry;
  for (;;) {
    std::uint64_t window = s.Window();
    for (int i = 0; i < 57; ++i) {
      const std::uint16_t child = tree_[node][window >> 63];
      window <<= 1;
      ++s.pos;
      if ((child & kLeaf) != 0) return static_cast<std::uint8_t>(child);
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

void DecodeTable::DecodeTail(Stream& s, std::uint8_t* out, std::uint8_t* end) const {
  while (out < end) {
    const std::uint64_t window = s.Window();
    const std::uint16_t entry = fast_[window >> (64 - kFastBits)];
    if ((entry & kWhole) != 0) {
      *out++ = static_cast<std::uint8_t>(entry);
      s.pos += (entry >> 8) & 15;
    } else {
      *out++ = DecodeLong(s, entry);
    }
  }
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

  // One step of one stream: a whole short code from the window, or a long
  // code walked in the tree, after which the window is read afresh.
  const auto step = [this](Stream& stream, std::uint64_t& window, std::uint8_t*& to) {
    const std::uint16_t entry = fast_[window >> (64 - kFastBits)];
    if (HUFF_LIKELY((entry & kWhole) != 0)) {
      const int length = (entry >> 8) & 15;
      *to++ = static_cast<std::uint8_t>(entry);
      window <<= length;
      stream.pos += static_cast<std::uint64_t>(length);
    } else {
      *to++ = DecodeLong(stream, entry);
      window = stream.Window();
    }
  };
  // A window holds at least 57 bits: five short codes of at most 11 bits.
  constexpr std::ptrdiff_t kPerWindow = 5;
  static_assert(kPerWindow * kFastBits <= 57, "five short codes fit in one window");
  while (e[0] - o[0] >= kPerWindow && e[1] - o[1] >= kPerWindow && e[2] - o[2] >= kPerWindow &&
         e[3] - o[3] >= kPerWindow) {
    std::uint64_t w0 = s[0].Window();
    std::uint64_t w1 = s[1].Window();
    std::uint64_t w2 = s[2].Window();
    std::uint64_t w3 = s[3].Window();
    for (int i = 0; i < kPerWindow; ++i) {
      step(s[0], w0, o[0]);
      step(s[1], w1, o[1]);
      step(s[2], w2, o[2]);
      step(s[3], w3, o[3]);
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
