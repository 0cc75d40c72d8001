// The stream encoder's bits against a plain writer that appends each code
// bit by bit: its groups of several codes per flush, and the groups it must
// put again one code at a time when long codes overrun them, give exactly
// the same streams, side by side or one by one.
#include "coding/stream_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Value v gets length min(v + 1, longest), and the last value `longest`
// too: a complete code of values+1 ... with codes of every length to the
// longest.
CodeLengths Staircase(int longest) {
  CodeLengths lengths = NoCodes();
  for (int v = 0; v < longest; ++v) lengths[static_cast<std::size_t>(v)] = v + 1;
  lengths[static_cast<std::size_t>(longest)] = longest;
  return lengths;
}

// Stream k of `input` as the format defines it, one bit at a time.
Bytes PlainStream(const Bytes& input, const CodeLengths& lengths, std::size_t k) {
  const auto codes = CanonicalCodeBits(lengths);
  const auto bounds = SegmentBounds(input.size());
  Bytes out;
  int used = 0;
  for (std::uint64_t i = bounds[k]; i < bounds[k + 1]; ++i) {
    const CodeBits& code = codes[input[i]];
    for (int b = 0; b < code.length; ++b) {
      if (used % 8 == 0) out.push_back(0);
      if (code.Bit(b)) out.back() |= static_cast<std::uint8_t>(0x80u >> (used % 8));
      ++used;
    }
  }
  return out;
}

// `size` bytes over values 0..longest: mostly the short codes, with runs
// of the longest ones now and then, so that some groups overrun.
Bytes MostlyShort(std::size_t size, int longest, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    const bool burst = (i / 16) % 7 == 3;
    const auto top = static_cast<unsigned>(longest) + 1;
    bytes[i] = static_cast<std::uint8_t>(burst ? top - 1 - random() % 3 : random() % 3);
  }
  return bytes;
}

TEST(StreamEncoderTest, GivesThePlainWritersBitsForEveryLongestLength) {
  for (const int longest : {2, 8, 14, 15, 23, 30, 56, 57, 120}) {
    const CodeLengths lengths = Staircase(longest);
    const StreamEncoder encoder(lengths);
    for (const std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{4099}}) {
      const Bytes input = MostlyShort(size, longest, static_cast<std::uint32_t>(size));
      Bytes expected;
      for (std::size_t k = 0; k < kStreams; ++k) {
        const Bytes stream = PlainStream(input, lengths, k);
        expected.insert(expected.end(), stream.begin(), stream.end());
      }
      Bytes oneByOne;
      EncodeStreams(input.data(), input.size(), lengths, oneByOne);
      EXPECT_EQ(oneByOne, expected) << "longest " << longest << ", " << size << " bytes";

      const auto bounds = SegmentBounds(input.size());
      std::vector<Bytes> regions;
      std::array<std::uint8_t*, kStreams> starts{};
      for (std::size_t k = 0; k < kStreams; ++k) {
        regions.emplace_back(encoder.StreamRoom(bounds[k + 1] - bounds[k]), 0xAA);
        starts[k] = regions[k].data();
      }
      const auto ends = encoder.EncodeSideBySide(input.data(), input.size(), starts);
      Bytes sideBySide;
      for (std::size_t k = 0; k < kStreams; ++k)
        sideBySide.insert(sideBySide.end(), starts[k], ends[k]);
      EXPECT_EQ(sideBySide, expected)
          << "side by side, longest " << longest << ", " << size << " bytes";
    }
  }
}

}  // namespace
