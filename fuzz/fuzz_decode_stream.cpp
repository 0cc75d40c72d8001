// Fuzz target for the decoder of format version 2 on arbitrary bytes: it
// must never crash, read out of bounds or hang; one thread and several
// must give the same answer and the same bytes; and it may succeed only on
// a file the encoder would write: encoding the decoded bytes again, with
// each block's code taken from the file, must give the input back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coding/block_stream.h"
#include "coding/byte_order.h"
#include "fuzz/fuzz_check.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps at most a few MiB, so that blocks of one value that claim the
// whole block size cannot fill the memory over many records.
class LimitedSink : public ByteSink {
 public:
  struct Full {};
  explicit LimitedSink(Bytes& out) : out_(out) {}
  void Write(const std::uint8_t* p, std::size_t size) override {
    if (out_.size() + size > (std::size_t{4} << 20)) throw Full{};
    out_.insert(out_.end(), p, p + size);
  }

 private:
  Bytes& out_;
};

// The code lengths of each block of a valid version 2 file, in order.
std::vector<CodeLengths> BlockCodes(const std::uint8_t* data, std::size_t size) {
  std::vector<CodeLengths> codes;
  CodeLengths code = NoCodes();
  std::size_t at = kStreamHeaderSize;
  while (at < size && data[at] != kEndRecord) {
    std::size_t p = at + 1 + kBlockLengthBytes;
    if (data[at] == kBlockWithCode) {
      code = NoCodes();
      const std::uint8_t* bitmap = data + p;
      p += kBitmapBytes;
      for (std::size_t v = 0; v < 256; ++v) {
        if ((bitmap[v / 8] >> (v % 8) & 1) != 0) code[v] = data[p++];
      }
    }
    codes.push_back(code);
    if (ValuesWithCodes(code).size() >= 2) {
      std::size_t streams = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        streams += static_cast<std::size_t>(LoadLittleEndian(data + p + 4 * k, 4));
      }
      p += 4 * kStreamLengthBytes + streams;
    }
    at = p + kCrcBytes;
  }
  return codes;
}

std::optional<std::string> Decode(const std::uint8_t* data, std::size_t size, int threads,
                                  Bytes& out, bool& full) {
  MemorySource source(data, size);
  LimitedSink sink(out);
  try {
    return DecodeAnyVersion(source, sink, threads);
  } catch (const LimitedSink::Full&) {
    full = true;
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Version 1 has its own target; block sizes are kept small so that a
  // block of one value stays cheap.
  if (size < kStreamHeaderSize || data[4] != kBlockFormatVersion) return 0;
  if (LoadLittleEndian(data + kBlockSizeAt, 4) > (std::uint64_t{1} << 20)) return 0;
  Bytes one;
  Bytes three;
  bool full = false;
  const auto damage = Decode(data, size, 1, one, full);
  const auto damageThree = Decode(data, size, 3, three, full);
  if (full) return 0;
  FUZZ_REQUIRE(damage == damageThree, "the number of threads does not change the answer");
  FUZZ_REQUIRE(one == three, "the number of threads does not change the bytes");
  if (damage) return 0;

  const std::vector<CodeLengths> codes = BlockCodes(data, size);
  std::size_t next = 0;
  Bytes again;
  MemorySource source(one.data(), one.size());
  VectorSink sink(again);
  BlockStreamOptions options;
  options.blockSize = static_cast<std::size_t>(LoadLittleEndian(data + kBlockSizeAt, 4));
  options.threads = 1;  // so that the blocks' codes are asked for in order
  EncodeBlockStream(
      source, sink,
      [&codes, &next](const std::uint8_t* /*block*/, std::size_t /*blockSize*/) {
        FUZZ_REQUIRE(next < codes.size(), "as many blocks as the file has");
        return codes[next++];
      },
      options);
  FUZZ_REQUIRE(again == Bytes(data, data + size), "a decoded file encodes back to itself");
  return 0;
}
