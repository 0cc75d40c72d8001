// The encoded format's version 2: a header, then blocks of up to the block
// size of original bytes, each with its own code (or the previous block's),
// its four streams and its own CRC-32, then an end record with the total
// length and the CRC-32 of the whole. docs/encoded-format.md describes it
// byte by byte. All integers are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/byte_values.h"

constexpr int kBlockFormatVersion = 2;

// Magic number, version, block size (4 bytes).
constexpr std::size_t kStreamHeaderSize = 4 + 1 + 4;
constexpr std::size_t kBlockSizeAt = 5;

constexpr std::size_t kMinBlockSize = std::size_t{64} << 10;
constexpr std::size_t kMaxBlockSize = std::size_t{64} << 20;
constexpr std::size_t kDefaultBlockSize = std::size_t{1} << 20;

// The first byte of every record.
enum RecordKind : std::uint8_t {
  kEndRecord = 0,      // total length (8 bytes), CRC-32 of the whole (4)
  kBlockWithCode = 1,  // a block that carries its code
  kBlockSameCode = 2,  // a block coded with the previous block's code
};

// A block record: kind, original length (4 bytes); with kBlockWithCode the
// bitmap of values with codes (32 bytes) and one length byte per value;
// with two or more values, the four streams' lengths (4 bytes each) and the
// streams; last, the CRC-32 of the block's original bytes (4 bytes).
constexpr std::size_t kBlockLengthBytes = 4;
constexpr std::size_t kBitmapBytes = kByteValues / 8;
constexpr std::size_t kStreamLengthBytes = 4;
constexpr std::size_t kCrcBytes = 4;
// The longest part of a block record before its streams.
constexpr std::size_t kMaxBlockHead =
    1 + kBlockLengthBytes + kBitmapBytes + kByteValues + 4 * kStreamLengthBytes;

constexpr std::size_t kEndRecordSize = 1 + 8 + 4;
