// One block of format version 2, encoded and decoded in buffers that are
// reused from block to block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "coding/code_lengths.h"
#include "coding/reused_buffer.h"
#include "coding/stream_encoder.h"

// A block as the encoder leaves it: the streams sit in `record` behind room
// for the longest record head, so that the record is put together around
// them without copying them.
struct EncodedBlock {
  std::uint32_t size = 0;  // original bytes
  std::uint32_t crc = 0;   // of the original bytes
  CodeLengths lengths = NoCodes();
  std::array<std::uint32_t, kStreams> streamSizes{};
  ReusedBuffer record;
};

// REQUIRES: CheckCodeLengths accepts `lengths`, every byte of data[0..size)
// has a code, and 1 <= size <= kMaxBlockSize.
// Encodes data[0..size) with `lengths` into `block`, CRC-32 included.
void EncodeBlock(const std::uint8_t* data, std::size_t size, const CodeLengths& lengths,
                 EncodedBlock& block);

// A block record whole, in `block.record`: the head written in front of the
// streams, the CRC-32 behind them. With `sameCode` the record says that
// the block's code is the previous block's instead of carrying it.
struct RecordSpan {
  const std::uint8_t* data;
  std::size_t size;
};
RecordSpan FinishBlockRecord(EncodedBlock& block, bool sameCode);

// A block record as the decoder has read it, streams included.
struct BlockRecord {
  std::uint32_t size = 0;
  std::uint32_t crc = 0;
  CodeLengths lengths = NoCodes();
  int values = 0;  // with a code
  std::array<std::uint32_t, kStreams> streamSizes{};
  ReusedBuffer streams;
};

// REQUIRES: `record`'s lengths are accepted by CheckCodeLengths; with two
// or more values its streams hold streamSizes' bytes, and each stream is at
// least a bit per byte of its segment.
// Decodes the block into out[0..record.size) (grown as needed) and checks
// its streams and its CRC-32. Returns nothing, or a line naming the damage.
std::optional<std::string> DecodeBlock(const BlockRecord& record, ReusedBuffer& out);
