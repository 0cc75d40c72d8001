// The decoder given streams that hold more codes than its output has room
// for, as damaged or hostile input may: it reports the damage and writes
// nothing past the output, for every output size up to well past a round.
#include "coding/stream_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "coding/stream_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kValues = 40;

// Value v has a code of v + 1 bits (the last two share 39), so that codes
// of 1 to 39 bits mix, a seventh of them longer than the decoder's table.
CodeLengths ChainLengths() {
  CodeLengths lengths = NoCodes();
  for (int v = 0; v < kValues; ++v)
    lengths[static_cast<std::size_t>(v)] = std::min(v + 1, kValues - 1);
  return lengths;
}

// 4000 values, v drawn with probability about 0.15 * 0.85^v.
Bytes GeometricValues() {
  std::mt19937 random(11);
  std::geometric_distribution<int> draw(0.15);
  Bytes bytes(4000);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(std::min(draw(random), kValues - 1));
  return bytes;
}

TEST(StreamDecoderTest, StreamsLongerThanTheOutputNeverWritePastIt) {
  const CodeLengths lengths = ChainLengths();
  const Bytes input = GeometricValues();
  Bytes streams;
  const auto sizes = EncodeStreams(input.data(), input.size(), lengths, streams);
  const DecodeTable table(lengths);
  constexpr std::size_t kGuard = 16;
  for (const std::uint8_t guard : {std::uint8_t{0x00}, std::uint8_t{0xff}}) {
    for (std::size_t size = 0; size <= 400; ++size) {
      Bytes out(size + kGuard, guard);
      EXPECT_TRUE(table.Decode(streams.data(), sizes, out.data(), size).has_value())
          << "output of " << size << " bytes";
      for (std::size_t i = size; i < out.size(); ++i) {
        ASSERT_EQ(out[i], guard) << "byte " << i << " past an output of " << size << " bytes";
      }
    }
  }
}

}  // namespace
