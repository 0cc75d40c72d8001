// The container: one encoded file, with everything needed to decode it and
// to check the result. docs/encoded-format.md describes the layout byte by
// byte. The CRC-32 is the value of zlib's crc32 (see coding/crc32.h); the
// container and its CRC-32 are the only parts of the coder that use zlib.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "coding/code_lengths.h"
#include "coding/stream_encoder.h"

constexpr std::array<std::uint8_t, 4> kContainerMagic = {'H', 'U', 'F', 'D'};
constexpr int kContainerVersion = 1;
// Magic, version, original length, CRC-32, the bitmap of values with codes.
constexpr std::size_t kFixedHeaderSize = 4 + 1 + 8 + 4 + kByteValues / 8;

// REQUIRES: every byte of data[0..size) has a code in `lengths`.
// Throws std::invalid_argument when CheckCodeLengths rejects `lengths`.
//
// The encoded file: always the same bytes for the same input and lengths.
std::vector<std::uint8_t> EncodeContainer(const std::uint8_t* data, std::size_t size,
                                          const CodeLengths& lengths);

// What a container's header says.
struct ContainerHeader {
  std::uint64_t originalLength = 0;
  std::uint32_t crc = 0;
  CodeLengths lengths = NoCodes();
  // Where the first bit stream starts, and each stream's length in bytes
  // (all 0 when fewer than two values have codes).
  std::size_t streamsOffset = 0;
  std::array<std::uint64_t, kStreams> streamSizes{};
};

// Reads and checks the header of the encoded file data[0..size): the magic
// number, the version, the code lengths, and that the streams' lengths fit
// the file and can hold the original length. On damage, returns nothing and
// sets `damage` to one line naming it.
std::optional<ContainerHeader> ReadContainerHeader(const std::uint8_t* data, std::size_t size,
                                                   std::string& damage);

// Decodes the encoded file data[0..size) into `out` (replacing its
// content) and checks its length and CRC-32. Returns nothing on success,
// else one line naming the damage; `out` then holds nothing useful. A file
// whose original length exceeds `maxOriginal` is refused unread. Never
// reads outside the file, and takes time in proportion to the file's
// length, or to its original length for a file of one byte value.
std::optional<std::string> DecodeContainer(
    const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out,
    std::uint64_t maxOriginal = std::numeric_limits<std::uint64_t>::max());
