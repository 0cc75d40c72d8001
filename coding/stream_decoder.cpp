#include "coding/stream_decoder.h"

#include <algorithm>
#include <cstring>

#include "coding/byte_order.h"
#include "coding/hot_loop.h"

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
  const std::array<CodeBits, kByteValues> codes = CanonicalCodeBits(lengths);
  tree_.push_back({0, 0});
  for (std::size_t v = 0; v < codes.size(); ++v) {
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
  // The first code of each kFastBits-bit index: a short code fills the
  // indices that start with it; the first kFastBits bits of a long code
  // lead to a node of the tree. The lengths fill the code space, so every
  // index gets one or the other.
  std::array<std::uint32_t, kFastSize> first{};
  for (std::size_t v = 0; v < codes.size(); ++v) {
    const CodeBits& code = codes[v];
    if (code.length == 0) continue;
    length_[v] = static_cast<std::uint8_t>(std::min(code.length, kMaxCodeLength));
    const auto index = static_cast<std::size_t>(code.words[0] >> (64 - kFastBits));
    if (code.length <= kFastBits) {
      const std::uint32_t entry = static_cast<std::uint32_t>(code.length) | kOneCode |
                                  static_cast<std::uint32_t>(v) << kValueShift;
      const std::size_t span = std::size_t{1} << (kFastBits - code.length);
      std::fill(first.begin() + static_cast<std::ptrdiff_t>(index),
                first.begin() + static_cast<std::ptrdiff_t>(index + span), entry);
    } else if (first[index] == 0) {
      std::uint16_t node = 0;
      for (int depth = 0; depth < kFastBits; ++depth) {
        node = tree_[node][(index >> (kFastBits - 1 - depth)) & 1];
      }
      first[index] = static_cast<std::uint32_t>(node) << kValueShift;
    }
  }
  // A second code joins the first when the index holds all of its bits too.
  for (std::size_t index = 0; index < kFastSize; ++index) {
    std::uint32_t entry = first[index];
    if ((entry & kCountMask) != 0) {
      const std::uint32_t used = entry & kBitsMask;
      const std::uint32_t next = first[(index << used) & (kFastSize - 1)];
      if ((next & kCountMask) != 0 && used + (next & kBitsMask) <= kFastBits) {
        entry = (used + (next & kBitsMask)) | 2 * kOneCode | (entry & kFirstValueMask) |
                (next & kFirstValueMask) << 8;
      }
    }
    fast_[index] = entry;
  }
}

DecodeTable::LongCode DecodeTable::DecodeLong(Stream s, std::uint32_t entry) const {
  std::uint64_t pos = s.pos + kFastBits;
  auto node = static_cast<std::uint16_t>(entry >> kValueShift);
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

void DecodeTable::DecodeTail(Stream& s, std::uint8_t* out, const std::uint8_t* end) const {
  while (out < end) {
    const std::uint32_t entry = fast_[s.Window() >> (64 - kFastBits)];
    if ((entry & kCountMask) != 0) {
      const auto value = static_cast<std::uint8_t>(entry >> kValueShift);
      *out++ = value;
      s.pos += length_[value];
    } else {
      const LongCode code = DecodeLong(s, entry);
      *out++ = code.value;
      s.pos = code.pos;
    }
  }
}

namespace {

// The number of trailing zero bits. REQUIRES: word != 0.
HUFF_ALWAYS_INLINE int TrailingZeros(std::uint64_t word) {
#if defined(__GNUC__)
  return __builtin_ctzll(word);
#else
  int n = 0;
  for (; (word & 1) == 0; word >>= 1) ++n;
  return n;
#endif
}

// Stores the low two bytes of `entry`, the first at p[0].
HUFF_ALWAYS_INLINE void StoreTwoValues(std::uint8_t* p, std::uint32_t entry) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  const auto two = static_cast<std::uint16_t>(entry);
  std::memcpy(p, &two, sizeof two);
#else
  p[0] = static_cast<std::uint8_t>(entry);
  p[1] = static_cast<std::uint8_t>(entry >> 8);
#endif
}

// What a lookup gives: the entry, and the number of values it gave.
struct Lookup {
  std::uint32_t entry;
  std::uint64_t count;
};

}  // namespace

template <std::size_t N>
struct DecodeTable::Lanes {
  // A round: as many lookups of kFastBits bits per stream as one window
  // of at least 57 bits holds (four of 12), each giving at most two values.
  static constexpr int kLookups = 57 / kFastBits;
  static constexpr std::uint64_t kRoundBits = std::uint64_t{kLookups} * kFastBits;
  static_assert(kRoundBits <= 57, "a round's lookups fit in one window");
  // A lookup stores two bytes even when it gives one, so a round may
  // store one byte past the 2 * kLookups it can give.
  static constexpr std::uint64_t kRoundBytes = std::uint64_t{2} * kLookups;

  // Whether a stream can take a round with neither check.
  static HUFF_ALWAYS_INLINE bool CanRound(const Stream& s, const std::uint8_t* out,
                                          const std::uint8_t* end) {
    const auto room = static_cast<std::uint64_t>(end - out);
    return room > kRoundBytes && s.size >= 8 && s.pos + 64 <= 8 * s.size;
  }

  // The rounds that every stream can take with neither check: its segment
  // has room for what they give, and each round's window lies inside the
  // stream. A long code ends the rounds early, as it may take any number
  // of bits.
  static HUFF_ALWAYS_INLINE std::uint64_t SafeRounds(const std::array<Stream, N>& s,
                                                     const std::array<std::uint8_t*, N>& o,
                                                     const std::array<std::uint8_t*, N>& ends) {
    std::uint64_t rounds = ~std::uint64_t{0};
    for (std::size_t k = 0; k < N; ++k) {
      if (!CanRound(s[k], o[k], ends[k])) return 0;
      const auto room = static_cast<std::uint64_t>(ends[k] - o[k]);
      rounds = std::min(rounds, (room - 1) / kRoundBytes);
      rounds = std::min(rounds, (8 * s[k].size - 64 - s[k].pos) / kRoundBits + 1);
    }
    return rounds;
  }

  // Looks up the entry that the first kFastBits bits of `window` index and
  // stores its two values at out[0] and out[1]. A long code's entry stores
  // two bytes of its node there: its value then overwrites the first, and
  // the value after it the second. With BMI2 on x86-64 the lookup is five
  // instructions that copy the values from the table to the output, where
  // the compiler makes eight of it: a copy of the window and a shift for
  // the index, a copy and a shift of the entry for the values, a copy and
  // an extension for the count.
  template <bool kBmi2>
  static HUFF_ALWAYS_INLINE Lookup LookUp(const DecodeTable& table, std::uint64_t window,
                                          std::uint8_t* out) {
    constexpr std::uint64_t kIndexShift = 64 - kFastBits;
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (kBmi2) {
      // The count is the entry's byte 1 and the values its bytes 2 and 3.
      static_assert(kCountShift == 8 && kCountMask == 0xff00u && kValueShift == 16,
                    "the bytes the instructions below read");
      Lookup got;
      std::uint64_t index;
      asm("shrx %[shift], %[window], %[index]\n\t"
          "movl (%[table],%[index],4), %[entry]\n\t"
          "movzbl 1(%[table],%[index],4), %k[count]\n\t"
          "movzwl 2(%[table],%[index],4), %k[index]\n\t"
          "movw %w[index], %[out]"
          : [index] "=&r"(index), [count] "=&r"(got.count), [entry] "=&r"(got.entry),
            [out] "=m"(*reinterpret_cast<std::uint8_t(*)[2]>(out))
          : [shift] "r"(kIndexShift), [window] "r"(window), [table] "r"(table.fast_.data()),
            "m"(table.fast_));
      return got;
    }
#endif
    const std::uint32_t entry = table.fast_[window >> kIndexShift];
    StoreTwoValues(out, entry >> kValueShift);
    return {entry, (entry & kCountMask) >> kCountShift};
  }

  // The bit a lane's pointer and window stand at in its stream.
  static HUFF_ALWAYS_INLINE std::uint64_t PositionOf(const Stream& s, const std::uint8_t* ip,
                                                     std::uint64_t window) {
    return 8 * static_cast<std::uint64_t>(ip - s.base) +
           static_cast<std::uint64_t>(TrailingZeros(window));
  }

  // Each window carries a marker bit below its last bit read: the lookups
  // shift it up by every bit they take, so that where it stands is how many
  // bits the lane has read past the byte its pointer points at.
  template <bool kBmi2>
  static HUFF_ALWAYS_INLINE void Run(const DecodeTable& table, std::array<Stream, N>& streams,
                                     std::array<std::uint8_t*, N>& outs,
                                     const std::array<std::uint8_t*, N>& ends) {
    // Copies in locals, which nothing outside takes the address of, so that
    // the compiler may keep the lanes' state in registers. A long code
    // leaves the loop, so that the loop itself calls nothing.
    std::array<Stream, N> s = streams;
    std::array<std::uint8_t*, N> o = outs;
    for (;;) {
      std::uint64_t rounds = SafeRounds(s, o, ends);
      if (rounds == 0) break;
      // Each lane reads through a pointer to the byte its window starts
      // at. The window's marker bit is set before the window is moved past
      // the bits of that byte already read, so that where it stands counts
      // those too: a lane's whole state is its pointer and its window.
      std::array<const std::uint8_t*, N> ip{};
      std::array<std::uint64_t, N> w{};
      HUFF_UNROLL(4)
      for (std::size_t k = 0; k < N; ++k) {
        ip[k] = s[k].base + (s[k].pos >> 3);
        w[k] = std::uint64_t{1} << (s[k].pos & 7);
      }
      std::size_t longLane = 0;
      for (; rounds > 0; --rounds) {
        HUFF_UNROLL(4)
        for (std::size_t k = 0; k < N; ++k) {
          const int read = TrailingZeros(w[k]);
          ip[k] += read >> 3;
          w[k] = (LoadBigEndian64(ip[k]) | 1u) << (read & 7);
        }
        HUFF_UNROLL(5)
        for (int i = 0; i < kLookups; ++i) {
          HUFF_UNROLL(4)
          for (std::size_t k = 0; k < N; ++k) {
            const Lookup got = LookUp<kBmi2>(table, w[k], o[k]);
            // A long code's entry moves neither the window nor the output,
            // so a lane that meets one stays on it to the round's end: only
            // the last lookup needs to look.
            if (i == kLookups - 1 && HUFF_UNLIKELY(got.count == 0)) {
              longLane = k;
              goto long_code;
            }
            o[k] += got.count;
            w[k] <<= got.entry & 63;
          }
        }
      }
      HUFF_UNROLL(4)
      for (std::size_t k = 0; k < N; ++k) s[k].pos = PositionOf(s[k], ip[k], w[k]);
      continue;
    long_code:
      // Every lane stops where it stands, the long code's at its start. The
      // lanes are named by constants here, never by a variable, so that the
      // compiler may keep their state in registers rather than in an array
      // in memory.
      HUFF_UNROLL(4)
      for (std::size_t k = 0; k < N; ++k) {
        s[k].pos = PositionOf(s[k], ip[k], w[k]);
        if (k == longLane) {
          // Looked up again rather than kept from the loop, where it would
          // hold a register.
          const std::uint32_t longEntry = table.fast_[w[k] >> (64 - kFastBits)];
          const LongCode code = table.DecodeLong(s[k], longEntry);
          *o[k]++ = code.value;
          s[k].pos = code.pos;
        }
      }
    }
    streams = s;
    outs = o;
  }

  static void RunPlain(const DecodeTable& table, std::array<Stream, N>& streams,
                       std::array<std::uint8_t*, N>& outs,
                       const std::array<std::uint8_t*, N>& ends) {
    Run<false>(table, streams, outs, ends);
  }

#ifdef HUFF_BMI2
  // The same loop with BMI2's shifts, which take their count from any
  // register and leave the flags alone.
  HUFF_TARGET_BMI2 static void RunBmi2(const DecodeTable& table, std::array<Stream, N>& streams,
                                       std::array<std::uint8_t*, N>& outs,
                                       const std::array<std::uint8_t*, N>& ends) {
    Run<true>(table, streams, outs, ends);
  }
#endif

  static void Dispatch(const DecodeTable& table, std::array<Stream, N>& streams,
                       std::array<std::uint8_t*, N>& outs,
                       const std::array<std::uint8_t*, N>& ends) {
#ifdef HUFF_BMI2
    if (CpuHasBmi2()) {
      RunBmi2(table, streams, outs, ends);
      return;
    }
#endif
    RunPlain(table, streams, outs, ends);
  }
};

template <std::size_t N>
void DecodeTable::RunUnfinished(std::array<Stream, kStreams>& s,
                                std::array<std::uint8_t*, kStreams>& o,
                                const std::array<std::uint8_t*, kStreams>& e) const {
  // The lanes that can take a round, N at a time, until fewer are left.
  for (;;) {
    std::array<std::size_t, N> lanes{};
    std::size_t found = 0;
    for (std::size_t k = 0; k < kStreams && found < N; ++k) {
      if (Lanes<N>::CanRound(s[k], o[k], e[k])) lanes[found++] = k;
    }
    if (found < N) return;
    std::array<Stream, N> some{};
    std::array<std::uint8_t*, N> someOut{};
    std::array<std::uint8_t*, N> someEnds{};
    for (std::size_t i = 0; i < N; ++i) {
      some[i] = s[lanes[i]];
      someOut[i] = o[lanes[i]];
      someEnds[i] = e[lanes[i]];
    }
    Lanes<N>::Dispatch(*this, some, someOut, someEnds);
    for (std::size_t i = 0; i < N; ++i) {
      s[lanes[i]] = some[i];
      o[lanes[i]] = someOut[i];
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
  static_assert(kLanes == kStreams, "the lanes take every stream");
  Lanes<kLanes>::Dispatch(*this, s, o, e);
  // The four stop together when one lane nears its end, and the others,
  // behind it where their codes are longer, go on together: three, two,
  // then one at a time.
  RunUnfinished<3>(s, o, e);
  RunUnfinished<2>(s, o, e);
  RunUnfinished<1>(s, o, e);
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
