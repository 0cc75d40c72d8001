// The decoder's pipeline: this thread reads and checks each record's
// fields, reads its streams into a free slot and hands the slot to the
// pool, then takes the decoded blocks in order and writes them. Damage
// found while reading is held back until the blocks before it are written,
// so that the first damage in the file is the one named.
#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <vector>

#include "coding/block_coder.h"
#include "coding/block_stream.h"
#include "coding/byte_order.h"
#include "coding/container.h"
#include "coding/crc32.h"
#include "coding/worker_pool.h"

namespace {

// Reads the input in pieces and counts the bytes taken, for naming offsets.
class Reader {
 public:
  explicit Reader(ByteSource& source) : source_(source) {}

  // Reads up to `size` bytes into p; fewer only at the end of the input.
  std::size_t Read(std::uint8_t* p, std::size_t size) {
    std::size_t got = std::min(size, end_ - at_);
    std::memcpy(p, buffer_.data() + at_, got);
    at_ += got;
    while (got < size) {
      // Long reads go straight to their place; short ones through the
      // buffer.
      if (size - got >= buffer_.size()) {
        const std::size_t n = ReadFull(source_, p + got, size - got);
        got += n;
        break;
      }
      at_ = 0;
      end_ = source_.Read(buffer_.data(), buffer_.size());
      if (end_ == 0) break;
      const std::size_t n = std::min(size - got, end_);
      std::memcpy(p + got, buffer_.data(), n);
      at_ = n;
      got += n;
    }
    offset_ += got;
    return got;
  }

  bool AtEnd() {
    if (at_ < end_) return false;
    at_ = 0;
    end_ = source_.Read(buffer_.data(), buffer_.size());
    return end_ == 0;
  }

  std::uint64_t offset() const { return offset_; }

 private:
  ByteSource& source_;
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(std::size_t{1} << 16);
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::uint64_t offset_ = 0;
};

struct DecodeSlot {
  BlockRecord record;
  std::uint64_t number = 0;  // counted from 1
  std::uint64_t offset = 0;  // of the record in the file
  ReusedBuffer out;
  std::optional<std::string> damage;
  std::future<void> done;
};

std::string InBlock(std::uint64_t number, std::uint64_t offset, const std::string& what) {
  return "block " + std::to_string(number) + " at offset " + std::to_string(offset) + ": " + what;
}

std::string CrcMismatch(const char* what, std::uint32_t stored, std::uint32_t actual) {
  char text[128];
  std::snprintf(text, sizeof text, "CRC-32 mismatch%s (stored %08x, decoded bytes give %08x)", what,
                static_cast<unsigned>(stored), static_cast<unsigned>(actual));
  return text;
}

// What the reading of the records knows of the blocks before.
struct RecordState {
  std::uint32_t blockSize = 0;
  std::uint64_t blocks = 0;
  std::uint64_t total = 0;
  bool lastWasShort = false;
  std::optional<CodeLengths> previous;
  int previousValues = 0;
};

enum class Record { kBlock, kEnd, kDamage };

// Reads the streams' bytes into `record.streams`, which grows only as the
// bytes arrive. Returns whether all of them were there.
bool ReadStreams(Reader& reader, BlockRecord& record) {
  std::size_t total = 0;
  for (const std::uint32_t size : record.streamSizes) total += size;
  std::size_t got = 0;
  while (got < total) {
    const std::size_t want = std::min(total, std::max(2 * got, std::size_t{1} << 16));
    record.streams.Reserve(want, got);
    const std::size_t n = reader.Read(record.streams.data() + got, want - got);
    got += n;
    if (got < want) return false;
  }
  return true;
}

// Reads one record. A block goes into `slot` (numbered and placed); the
// end record's fields into `endTotal` and `endCrc`. On damage, `damage`
// names it.
Record ReadRecord(Reader& reader, RecordState& state, DecodeSlot& slot, std::uint64_t& endTotal,
                  std::uint32_t& endCrc, std::string& damage) {
  const std::uint64_t offset = reader.offset();
  std::uint8_t kind = 0;
  if (reader.Read(&kind, 1) == 0) {
    damage = "the file ends before the end record";
    return Record::kDamage;
  }
  if (kind == kEndRecord) {
    std::uint8_t fields[kEndRecordSize - 1];
    if (reader.Read(fields, sizeof fields) < sizeof fields) {
      damage = "the end record ends too early";
      return Record::kDamage;
    }
    endTotal = LoadLittleEndian(fields, 8);
    endCrc = static_cast<std::uint32_t>(LoadLittleEndian(fields + 8, 4));
    if (endTotal != state.total) {
      damage = "the end record's total length " + std::to_string(endTotal) +
               " is not the blocks' " + std::to_string(state.total);
      return Record::kDamage;
    }
    if (!reader.AtEnd()) {
      damage = "bytes left over after the end record";
      return Record::kDamage;
    }
    return Record::kEnd;
  }
  const std::uint64_t number = state.blocks + 1;
  const auto fail = [&](const std::string& what) {
    damage = InBlock(number, offset, what);
    return Record::kDamage;
  };
  if (kind != kBlockWithCode && kind != kBlockSameCode) {
    return fail("unknown record kind " + std::to_string(kind));
  }
  if (state.lastWasShort) return fail("a block follows one shorter than the block size");
  const char* const cut = "the block ends too early";
  std::uint8_t field[kBitmapBytes];
  if (reader.Read(field, kBlockLengthBytes) < kBlockLengthBytes) return fail(cut);
  BlockRecord& record = slot.record;
  record.size = static_cast<std::uint32_t>(LoadLittleEndian(field, kBlockLengthBytes));
  if (record.size == 0 || record.size > state.blockSize) {
    return fail("the block length " + std::to_string(record.size) + " is out of range (1 to " +
                std::to_string(state.blockSize) + ")");
  }
  if (kind == kBlockSameCode) {
    if (!state.previous) return fail("the previous block's code is named, but there is none");
    record.lengths = *state.previous;
    record.values = state.previousValues;
  } else {
    if (reader.Read(field, kBitmapBytes) < kBitmapBytes) return fail(cut);
    record.lengths = NoCodes();
    record.values = 0;
    for (std::size_t v = 0; v < record.lengths.size(); ++v) {
      if ((field[v / 8] >> (v % 8) & 1) == 0) continue;
      std::uint8_t length = 0;
      if (reader.Read(&length, 1) == 0) return fail(cut);
      record.lengths[v] = length;
      ++record.values;
    }
    if (const auto why = CheckCodeLengths(record.lengths)) {
      return fail("the code lengths form no prefix code (" + *why + ")");
    }
    if (record.values == 0) {
      return fail("no byte value has a code, yet the block length is " +
                  std::to_string(record.size));
    }
  }
  record.streamSizes = {};
  if (record.values >= 2) {
    std::uint8_t sizes[kStreams * kStreamLengthBytes];
    if (reader.Read(sizes, sizeof sizes) < sizeof sizes) return fail(cut);
    const int longest = *std::max_element(record.lengths.begin(), record.lengths.end());
    const auto bounds = SegmentBounds(record.size);
    for (std::size_t k = 0; k < kStreams; ++k) {
      const std::uint64_t size =
          LoadLittleEndian(&sizes[k * kStreamLengthBytes], kStreamLengthBytes);
      const std::uint64_t segment = bounds[k + 1] - bounds[k];
      // Every code takes at least one bit and at most the longest length.
      if (8 * size < segment) return fail("the bit stream ends too early");
      if (size > (segment * static_cast<std::uint64_t>(longest) + 7) / 8) {
        return fail("bytes left over after the bit stream");
      }
      record.streamSizes[k] = static_cast<std::uint32_t>(size);
    }
    if (!ReadStreams(reader, record)) return fail(cut);
  }
  std::uint8_t crc[kCrcBytes];
  if (reader.Read(crc, kCrcBytes) < kCrcBytes) return fail(cut);
  record.crc = static_cast<std::uint32_t>(LoadLittleEndian(crc, kCrcBytes));

  slot.number = number;
  slot.offset = offset;
  state.blocks = number;
  state.total += record.size;
  state.lastWasShort = record.size < state.blockSize;
  state.previous = record.lengths;
  state.previousValues = record.values;
  return Record::kBlock;
}

std::optional<std::string> DecodeVersion2(Reader& reader, ByteSink& sink, int threads) {
  std::uint8_t field[4];
  if (reader.Read(field, sizeof field) < sizeof field) return "the header ends too early";
  RecordState state;
  state.blockSize = static_cast<std::uint32_t>(LoadLittleEndian(field, 4));
  if (state.blockSize < kMinBlockSize || state.blockSize > kMaxBlockSize) {
    return "the block size " + std::to_string(state.blockSize) + " is out of range (" +
           std::to_string(kMinBlockSize) + " to " + std::to_string(kMaxBlockSize) + ")";
  }

  std::vector<std::unique_ptr<DecodeSlot>> slots;
  const auto slotCount = SlotsFor(threads);
  for (std::size_t i = 0; i < slotCount; ++i) slots.push_back(std::make_unique<DecodeSlot>());
  // Declared after the slots, so that its threads stop before the slots go.
  WorkerPool pool(PoolThreads(threads));

  std::uint64_t read = 0;
  std::uint64_t written = 0;
  bool recordsEnded = false;
  std::optional<std::string> held;
  std::uint64_t endTotal = 0;
  std::uint32_t endCrc = 0;
  std::uint32_t crc = 0;
  for (;;) {
    while (!recordsEnded && read - written < slotCount) {
      DecodeSlot& slot = *slots[read % slotCount];
      std::string damage;
      const Record got = ReadRecord(reader, state, slot, endTotal, endCrc, damage);
      if (got != Record::kBlock) {
        recordsEnded = true;
        if (got == Record::kDamage) held = damage;
        break;
      }
      slot.done = pool.Submit([&slot] {
        if (auto found = DecodeBlock(slot.record, slot.out)) {
          slot.damage = InBlock(slot.number, slot.offset, *found);
        } else {
          slot.damage.reset();
        }
      });
      ++read;
    }
    if (written == read) break;
    DecodeSlot& slot = *slots[written % slotCount];
    slot.done.get();
    if (slot.damage) return slot.damage;
    sink.Write(slot.out.data(), slot.record.size);
    crc = Crc32Combine(crc, slot.record.crc, slot.record.size);
    ++written;
  }
  if (held) return held;
  if (crc != endCrc) return CrcMismatch(" of the whole file", endCrc, crc);
  return std::nullopt;
}

// Version 1: the whole file in memory, decoded as before. A file of one
// byte value is written in pieces, after its CRC-32 is checked, rather
// than held whole.
std::optional<std::string> DecodeVersion1(Reader& reader, std::vector<std::uint8_t> file,
                                          ByteSink& sink) {
  std::uint8_t piece[std::size_t{1} << 16];
  for (;;) {
    const std::size_t n = reader.Read(piece, sizeof piece);
    file.insert(file.end(), piece, piece + n);
    if (n < sizeof piece) break;
  }
  std::string damage;
  const auto header = ReadContainerHeader(file.data(), file.size(), damage);
  if (!header) return damage;
  const std::vector<int> values = ValuesWithCodes(header->lengths);
  if (values.size() == 1) {
    std::memset(piece, values[0], sizeof piece);
    std::uint32_t crc = 0;
    for (std::uint64_t left = header->originalLength; left > 0;) {
      const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof piece));
      crc = Crc32(crc, piece, n);
      left -= n;
    }
    if (crc != header->crc) return CrcMismatch("", header->crc, crc);
    for (std::uint64_t left = header->originalLength; left > 0;) {
      const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof piece));
      sink.Write(piece, n);
      left -= n;
    }
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  if (auto error = DecodeContainer(file.data(), file.size(), out)) return error;
  sink.Write(out.data(), out.size());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DecodeAnyVersion(ByteSource& source, ByteSink& sink, int threads) {
  Reader reader(source);
  std::vector<std::uint8_t> start(kContainerMagic.size() + 1);
  const std::size_t got = reader.Read(start.data(), start.size());
  if (got < kContainerMagic.size() ||
      !std::equal(kContainerMagic.begin(), kContainerMagic.end(), start.begin())) {
    return std::string("not an encoded file (wrong magic number)");
  }
  if (got < start.size()) return std::string("the header ends too early");
  if (start.back() == kContainerVersion) return DecodeVersion1(reader, std::move(start), sink);
  if (start.back() == kBlockFormatVersion) return DecodeVersion2(reader, sink, threads);
  return "unsupported format version " + std::to_string(start.back());
}
