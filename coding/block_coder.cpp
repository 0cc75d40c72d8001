/*
 * Turns a block of bytes into a record of kStreams separately coded streams, and a parsed record
 * back into bytes. EncodeBlock writes the streams behind a gap of kMaxBlockHead bytes;
 * FinishBlockRecord must follow it, and fits the head into the end of that gap and the checksum
 * behind the streams, so the streams need not move for a head of varying size. DecodeBlock returns
 * a text on damage and nothing on success.
 */
#include "coding/block_coder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "coding/block_format.h"
#include "coding/byte_order.h"
#include "coding/crc32.h"
#include "coding/stream_decoder.h"

void EncodeBlock(const std::uint8_t* data, std::size_t size, const CodeLengths& lengths,
                 EncodedBlock& block) {
  block.size = static_cast<std::uint32_t>(size);
  block.lengths = lengths;
  block.crc = Crc32(0, data, size);
  block.streamSizes = {};
  int values = 0;
  for (const int length : lengths) values += length != kNoCode ? 1 : 0;
  // With fewer than two distinct values there is nothing to code: the stream sizes stay zero and
  // the record needs room for the head and the checksum alone.
  if (values < 2) {
    block.record.Reserve(kMaxBlockHead + kCrcBytes);
    return;
  }
  const StreamEncoder encoder(lengths);
  const auto bounds = SegmentBounds(size);
  std::size_t room = kMaxBlockHead + kCrcBytes;
  for (std::size_t k = 0; k < kStreams; ++k) room += encoder.StreamRoom(bounds[k + 1] - bounds[k]);
  block.record.Reserve(room);
  // Each stream is written side by side with the others in a region of
  // its own, then the later ones are moved down behind the earlier ones.
  std::array<std::uint8_t*, kStreams> starts{};
  starts[0] = block.record.data() + kMaxBlockHead;
  for (std::size_t k = 1; k < kStreams; ++k) {
    starts[k] = starts[k - 1] + encoder.StreamRoom(bounds[k] - bounds[k - 1]);
  }
  const auto ends = encoder.EncodeSideBySide(data, size, starts);
  std::uint8_t* at = starts[0];
  for (std::size_t k = 0; k < kStreams; ++k) {
    const auto length = static_cast<std::size_t>(ends[k] - starts[k]);
    // The regions can overlap, hence memmove. Going from first to last is what makes it work: a
    // stream moves down or stays, so it never reaches a later one that is still to be moved.
    if (at != starts[k]) std::memmove(at, starts[k], length);
    block.streamSizes[k] = static_cast<std::uint32_t>(length);
    at += length;
  }
}

RecordSpan FinishBlockRecord(EncodedBlock& block, bool sameCode) {
  const std::vector<int> values = ValuesWithCodes(block.lengths);
  std::uint8_t head[kMaxBlockHead] = {};
  std::size_t used = 0;
  head[used++] = sameCode ? kBlockSameCode : kBlockWithCode;
  StoreLittleEndian(&head[used], block.size, kBlockLengthBytes);
  used += kBlockLengthBytes;
  if (!sameCode) {
    // One bit per value, lowest bit first: value 10 sets bit 2 of byte 1. The code lengths follow
    // in the order of `values`.
    for (const int v : values) head[used + static_cast<std::size_t>(v / 8)] |= 1u << (v % 8);
    used += kBitmapBytes;
    for (const int v : values) {
      head[used++] = static_cast<std::uint8_t>(block.lengths[static_cast<std::size_t>(v)]);
    }
  }
  std::size_t streams = 0;
  if (values.size() >= 2) {
    for (std::size_t k = 0; k < kStreams; ++k) {
      StoreLittleEndian(&head[used], block.streamSizes[k], kStreamLengthBytes);
      used += kStreamLengthBytes;
      streams += block.streamSizes[k];
    }
  }
  // The head ends exactly where the streams begin, so a shorter head starts later in the gap.
  std::uint8_t* start = block.record.data() + kMaxBlockHead - used;
  std::memcpy(start, head, used);
  StoreLittleEndian(block.record.data() + kMaxBlockHead + streams, block.crc, kCrcBytes);
  // The span points into block.record and holds only while that buffer is left alone.
  return {start, used + streams + kCrcBytes};
}

std::optional<std::string> DecodeBlock(const BlockRecord& record, ReusedBuffer& out) {
  out.Reserve(std::max<std::size_t>(record.size, 1));
  if (record.values == 1) {
    // A lone value has no streams: its index in the lengths is the byte to repeat.
    const auto lone = std::find_if(record.lengths.begin(), record.lengths.end(),
                                   [](int length) { return length != kNoCode; });
    std::memset(out.data(), static_cast<int>(lone - record.lengths.begin()), record.size);
  } else {
    const DecodeTable table(record.lengths);
    std::array<std::uint64_t, kStreams> sizes{};
    for (std::size_t k = 0; k < kStreams; ++k) sizes[k] = record.streamSizes[k];
    if (auto damage = table.Decode(record.streams.data(), sizes, out.data(), record.size)) {
      return damage;
    }
  }
  // Taken over the decoded bytes, so it covers both ways of filling them.
  const std::uint32_t crc = Crc32(0, out.data(), record.size);
  if (crc != record.crc) {
    char text[96];
    std::snprintf(text, sizeof text, "CRC-32 mismatch (stored %08x, decoded bytes give %08x)",
                  static_cast<unsigned>(record.crc), static_cast<unsigned>(crc));
    return std::string(text);
  }
  return std::nullopt;
}
