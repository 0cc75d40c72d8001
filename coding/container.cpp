/*
 * Builds an encoded file in memory from bytes and code lengths, and turns such a file back into
 * bytes. Encoding writes a fixed header, one length byte per coded value and, from two coded
 * values up, the stream sizes and the bit streams; the size fields and the CRC-32 are filled in
 * last, once known. Decoding first has the header parsed and checked, and its sizes and offset
 * then steer the table decoder. The CRC-32 of the decoded bytes is the final check. Large inputs
 * are shared with one helper thread, which is joined before its results are read.
 */
#include "coding/container.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "coding/byte_order.h"
#include "coding/crc32.h"
#include "coding/stream_decoder.h"

namespace {

constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kLengthAt = 5;
constexpr std::size_t kCrcAt = 13;
constexpr std::size_t kBitmapAt = 17;
// Streams 0-2's lengths; stream 3 is the rest of the file.
constexpr std::size_t kStreamSizesBytes = 8 * (kStreams - 1);

// Below this many bytes a second thread costs more than it saves.
constexpr std::size_t kThreadedCrcMin = std::size_t{1} << 20;

// Runs `work` on a thread of its own and joins it when it goes out of
// scope, on every path.
class Helper {
 public:
  template <typename Work>
  explicit Helper(Work work) : thread_(std::move(work)) {}
  ~Helper() { Join(); }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;
  void Join() {
    // A joined thread is no longer joinable, so the destructor does nothing after an explicit
    // Join().
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

// The CRC-32 of data[0..size): for a large input, the first half on a
// second thread while this one takes the second, joined by
// crc32_combine.
std::uint32_t Crc32InTwo(const std::uint8_t* data, std::size_t size) {
  if (size < kThreadedCrcMin) return Crc32(0, data, size);
  // An odd size gives the second part the extra byte: 1048577 splits into 524288 and 524289.
  const std::size_t half = size / 2;
  std::uint32_t first = 0;
  Helper helper([&first, data, half] { first = Crc32(0, data, half); });
  const std::uint32_t second = Crc32(0, data + half, size - half);
  // `first` may be read only after this; the destructor would join too late, after the return
  // value is computed.
  helper.Join();
  // Combining needs the length of the second part, not of the first.
  return static_cast<std::uint32_t>(
      crc32_combine64(first, second, static_cast<z_off64_t>(size - half)));
}

}  // namespace

std::vector<std::uint8_t> EncodeContainer(const std::uint8_t* data, std::size_t size,
                                          const CodeLengths& lengths) {
  if (const auto why = CheckCodeLengths(lengths)) throw std::invalid_argument(*why);
  const std::vector<int> values = ValuesWithCodes(lengths);
  // The bytes start at zero, so the bitmap below can be built by OR alone.
  std::vector<std::uint8_t> out(kFixedHeaderSize);
  std::copy(kContainerMagic.begin(), kContainerMagic.end(), out.begin());
  out[kVersionAt] = kContainerVersion;
  StoreLittleEndian(&out[kLengthAt], size, 8);
  for (const int v : values) {
    // Value 65, for example, is bit 1 of bitmap byte 8.
    out[kBitmapAt + static_cast<std::size_t>(v / 8)] |= static_cast<std::uint8_t>(1u << (v % 8));
  }
  // Ascending value order is what lets the reader match these bytes to the set bits of the bitmap.
  for (const int v : values) {
    out.push_back(static_cast<std::uint8_t>(lengths[static_cast<std::size_t>(v)]));
  }
  std::uint32_t crc = 0;
  // With one coded value or none, the header alone determines the output, so neither sizes nor
  // streams follow.
  if (values.size() < 2) {
    crc = Crc32(0, data, size);
  } else {
    const std::size_t sizesAt = out.size();
    // Room for streams no longer than the input, which most codes give.
    out.reserve(sizesAt + kStreamSizesBytes + size + 64 * kStreams);
    // The sizes are known only after encoding, so their place is held here and filled by index,
    // which stays valid if `out` reallocates.
    out.resize(sizesAt + kStreamSizesBytes);
    const StreamEncoder encoder(lengths);
    std::array<std::uint64_t, kStreams> sizes{};
    // For a large input a second thread takes the CRC-32 and encodes the
    // last two streams into a buffer of their own, while this one encodes
    // the first two.
    const bool twoThreads = size >= kThreadedCrcMin;
    const std::size_t split = twoThreads ? kStreams / 2 : kStreams;
    std::vector<std::uint8_t> last;
    std::exception_ptr failure;
    {
      std::optional<Helper> helper;
      if (twoThreads) {
        // The threads share only `data` and `encoder` for reading. This one writes `crc`, `last`,
        // `failure` and the upper elements of `sizes`; the other writes `out` and the lower ones.
        helper.emplace([&] {
          // An exception leaving a thread's function would end the program, so it is carried over
          // and rethrown after the join.
          try {
            crc = Crc32(0, data, size);
            const auto bounds = SegmentBounds(size);
            last.reserve(static_cast<std::size_t>(bounds[kStreams] - bounds[split]) +
                         64 * kStreams);
            for (std::size_t k = split; k < kStreams; ++k) {
              sizes[k] = encoder.Encode(data, size, k, last);
            }
          } catch (...) {
            failure = std::current_exception();
          }
        });
      } else {
        crc = Crc32(0, data, size);
      }
      for (std::size_t k = 0; k < split; ++k) sizes[k] = encoder.Encode(data, size, k, out);
      if (twoThreads) {
        // While the other thread finishes, the room for its streams, about
        // as long as these two, is touched here once: the first touch of
        // each page is what costs, and it then no longer delays the copy.
        const std::size_t mine = out.size() - sizesAt - kStreamSizesBytes;
        // Capped at the capacity, so this never reallocates; the resize after the join sets the
        // true size.
        out.resize(std::min(out.capacity(), out.size() + mine));
      }
    }
    // The scope above has closed, so the helper is joined and its variables can be read.
    if (failure) std::rethrow_exception(failure);
    // Computed from the sizes because out.size() may include the room touched in advance.
    std::size_t lastAt = sizesAt + kStreamSizesBytes;
    for (std::size_t k = 0; k < split; ++k) lastAt += static_cast<std::size_t>(sizes[k]);
    out.resize(lastAt + last.size());
    std::copy(last.begin(), last.end(), out.begin() + static_cast<std::ptrdiff_t>(lastAt));
    for (std::size_t k = 0; k + 1 < kStreams; ++k) {
      StoreLittleEndian(&out[sizesAt + 8 * k], sizes[k], 8);
    }
  }
  StoreLittleEndian(&out[kCrcAt], crc, 4);
  return out;
}

std::optional<ContainerHeader> ReadContainerHeader(const std::uint8_t* data, std::size_t size,
                                                   std::string& damage) {
  // The size test comes first, so that a file shorter than the magic number is not read past its
  // end.
  if (size < kContainerMagic.size() ||
      !std::equal(kContainerMagic.begin(), kContainerMagic.end(), data)) {
    damage = "not an encoded file (wrong magic number)";
    return std::nullopt;
  }
  if (size <= kVersionAt || data[kVersionAt] != kContainerVersion) {
    damage = size <= kVersionAt ? "the header ends too early"
                                : "unsupported format version " + std::to_string(data[kVersionAt]);
    return std::nullopt;
  }
  if (size < kFixedHeaderSize) {
    damage = "the header ends too early";
    return std::nullopt;
  }
  ContainerHeader header;
  header.originalLength = LoadLittleEndian(&data[kLengthAt], 8);
  header.crc = static_cast<std::uint32_t>(LoadLittleEndian(&data[kCrcAt], 4));
  std::size_t at = kFixedHeaderSize;
  int values = 0;
  for (std::size_t v = 0; v < header.lengths.size(); ++v) {
    if ((data[kBitmapAt + v / 8] >> (v % 8) & 1) == 0) continue;
    if (at >= size) {
      damage = "the header ends too early";
      return std::nullopt;
    }
    // Values whose bit is clear keep the no-code mark from NoCodes().
    header.lengths[v] = data[at++];
    ++values;
  }
  if (const auto why = CheckCodeLengths(header.lengths)) {
    damage = "the code lengths form no prefix code (" + *why + ")";
    return std::nullopt;
  }
  if (values == 0 && header.originalLength != 0) {
    damage = "no byte value has a code, yet the original length is " +
             std::to_string(header.originalLength);
    return std::nullopt;
  }
  if (values >= 2) {
    // `at` never passes `size`, so the subtraction cannot wrap.
    if (size - at < kStreamSizesBytes) {
      damage = "the header ends too early";
      return std::nullopt;
    }
    // Comparing each size with what remains, rather than adding sizes up, avoids overflow. With
    // 100 bytes left and sizes 30, 40 and 20, the last stream gets 10.
    std::uint64_t left = size - at - kStreamSizesBytes;
    for (std::size_t k = 0; k + 1 < kStreams; ++k) {
      header.streamSizes[k] = LoadLittleEndian(&data[at + 8 * k], 8);
      if (header.streamSizes[k] > left) {
        damage = "the bit stream ends too early";
        return std::nullopt;
      }
      left -= header.streamSizes[k];
    }
    header.streamSizes[kStreams - 1] = left;
    at += kStreamSizesBytes;
    // Every code is at least one bit long.
    if (header.originalLength / 8 > size - at) {
      damage = "the bit stream ends too early";
      return std::nullopt;
    }
  } else if (at != size) {
    damage = "bytes left over after the header";
    return std::nullopt;
  }
  header.streamsOffset = at;
  return header;
}

std::optional<std::string> DecodeContainer(const std::uint8_t* data, std::size_t size,
                                           std::vector<std::uint8_t>& out,
                                           std::uint64_t maxOriginal) {
  out.clear();
  std::string damage;
  const auto header = ReadContainerHeader(data, size, damage);
  if (!header) return damage;
  // Checked before the cast and the resize, so the length fits std::size_t. For a file of one
  // coded value the file's size puts no bound on this length, which leaves `maxOriginal` as the
  // caller's limit.
  if (header->originalLength > maxOriginal || header->originalLength > out.max_size()) {
    return "the original length " + std::to_string(header->originalLength) + " is too large";
  }
  out.resize(static_cast<std::size_t>(header->originalLength));
  const std::vector<int> values = ValuesWithCodes(header->lengths);
  // No stream exists here: the one value is repeated to the stated length. With no coded value,
  // the header check has already made that length 0.
  if (values.size() == 1) {
    std::fill(out.begin(), out.end(), static_cast<std::uint8_t>(values[0]));
  } else if (values.size() >= 2) {
    const DecodeTable table(header->lengths);
    if (auto error = table.Decode(data + header->streamsOffset, header->streamSizes, out.data(),
                                  out.size())) {
      return error;
    }
  }
  // Runs for all three cases, including the empty output and the single repeated value.
  const std::uint32_t crc = Crc32InTwo(out.data(), out.size());
  if (crc != header->crc) {
    char text[96];
    std::snprintf(text, sizeof text, "CRC-32 mismatch (stored %08x, decoded bytes give %08x)",
                  static_cast<unsigned>(header->crc), static_cast<unsigned>(crc));
    return std::string(text);
  }
  return std::nullopt;
}
