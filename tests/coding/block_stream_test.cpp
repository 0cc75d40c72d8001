// The stream coders of format version 2 in-process: round trips with long
// codes, with inputs read and written in ragged pieces, the same bytes for
// any number of threads, and failures of the code's choice, the input or
// the output stopping the coding cleanly.
#include "coding/block_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "coding/block_code.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

CodeLengths TreeLengths(const std::uint8_t* data, std::size_t size) {
  return BlockCodeLengths(data, size, std::nullopt);
}

// Counts that grow like the Fibonacci numbers, block after block: codes up
// to 25 bits, past the decoder's table, in every block.
Bytes LongCodes(std::size_t size, std::uint32_t seed) {
  std::vector<std::uint64_t> counts = {1, 1};
  while (counts.size() < 26)
    counts.push_back(counts[counts.size() - 1] + counts[counts.size() - 2]);
  Bytes one;
  for (std::size_t v = 0; v < counts.size(); ++v) one.insert(one.end(), counts[v], 'A' + v);
  std::mt19937 random(seed);
  std::shuffle(one.begin(), one.end(), random);
  Bytes bytes;
  while (bytes.size() < size) bytes.insert(bytes.end(), one.begin(), one.end());
  bytes.resize(size);
  return bytes;
}

// Gives its bytes in pieces of 1 to 700 bytes, as a pipe may.
class RaggedSource : public ByteSource {
 public:
  explicit RaggedSource(const Bytes& bytes) : bytes_(bytes) {}
  std::size_t Read(std::uint8_t* p, std::size_t size) override {
    const std::size_t n = std::min({size, bytes_.size() - at_, std::size_t{1} + random_() % 700});
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), n, p);
    at_ += n;
    return n;
  }

 private:
  const Bytes& bytes_;
  std::size_t at_ = 0;
  std::mt19937 random_{301};
};

Bytes Encode(const Bytes& input, std::size_t blockSize, int threads) {
  Bytes out;
  MemorySource source(input.data(), input.size());
  VectorSink sink(out);
  EncodeBlockStream(source, sink, TreeLengths, BlockStreamOptions{blockSize, threads});
  return out;
}

TEST(BlockStreamTest, RoundTripsWithLongCodesAtAnyThreadCount) {
  const Bytes input = LongCodes(5 * kMinBlockSize + 321, 7);
  const Bytes one = Encode(input, kMinBlockSize, 1);
  for (const int threads : {2, 3, 8}) EXPECT_EQ(Encode(input, kMinBlockSize, threads), one);
  for (const int threads : {1, 3}) {
    Bytes decoded;
    MemorySource source(one.data(), one.size());
    VectorSink sink(decoded);
    const auto damage = DecodeAnyVersion(source, sink, threads);
    ASSERT_FALSE(damage.has_value()) << *damage;
    EXPECT_TRUE(decoded == input);
  }
}

TEST(BlockStreamTest, RaggedReadsGiveTheSameBytes) {
  const Bytes input = LongCodes(3 * kMinBlockSize + 5, 3);
  const Bytes encoded = Encode(input, kMinBlockSize, 2);
  Bytes again;
  RaggedSource raggedInput(input);
  VectorSink againSink(again);
  EncodeBlockStream(raggedInput, againSink, TreeLengths, BlockStreamOptions{kMinBlockSize, 2});
  EXPECT_EQ(again, encoded);
  Bytes decoded;
  RaggedSource raggedEncoded(encoded);
  VectorSink sink(decoded);
  EXPECT_FALSE(DecodeAnyVersion(raggedEncoded, sink, 2).has_value());
  EXPECT_TRUE(decoded == input);
}

// A throw from any block reaches the caller once the pool has stopped,
// with only the blocks before it written.
TEST(BlockStreamTest, AFailingBlockStopsTheEncoding) {
  Bytes input = LongCodes(6 * kMinBlockSize, 5);
  input[2 * kMinBlockSize] = 'z';  // The third block differs from the others.
  for (const int threads : {1, 4}) {
    Bytes out;
    MemorySource source(input.data(), input.size());
    VectorSink sink(out);
    // The slots' buffers hold copies; the third block is known by its bytes.
    const Bytes third(input.begin() + 2 * kMinBlockSize, input.begin() + 3 * kMinBlockSize);
    const auto choose = [&third](const std::uint8_t* data, std::size_t size) {
      if (std::equal(third.begin(), third.end(), data, data + size)) {
        throw std::runtime_error("third block");
      }
      return TreeLengths(data, size);
    };
    EXPECT_THROW(
        EncodeBlockStream(source, sink, choose, BlockStreamOptions{kMinBlockSize, threads}),
        std::runtime_error);
    // Header and two block records at most; never the end record.
    EXPECT_LT(out.size(), input.size() / 2);
  }
}

class FailingSink : public ByteSink {
 public:
  void Write(const std::uint8_t* /*p*/, std::size_t /*size*/) override {
    throw std::runtime_error("disk full");
  }
};

TEST(BlockStreamTest, AFailingOutputStopsBothDirections) {
  const Bytes input = LongCodes(4 * kMinBlockSize, 2);
  MemorySource source(input.data(), input.size());
  FailingSink failing;
  EXPECT_THROW(
      EncodeBlockStream(source, failing, TreeLengths, BlockStreamOptions{kMinBlockSize, 3}),
      std::runtime_error);
  const Bytes encoded = Encode(input, kMinBlockSize, 1);
  MemorySource encodedSource(encoded.data(), encoded.size());
  EXPECT_THROW((void)DecodeAnyVersion(encodedSource, failing, 3), std::runtime_error);
}

}  // namespace
