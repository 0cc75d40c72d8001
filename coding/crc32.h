// The CRC-32 of ISO 3309, gzip and PNG: the same value as zlib's crc32,
// taken with carry-less multiplication where the CPU has it (chosen at run
// time), and by zlib's crc32 elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of `crc`'s bytes followed by data[0..size), where `crc` is the
// CRC-32 of the bytes before (0 for none): crc32_z(crc, data, size).
std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size);

// The CRC-32 of two pieces one after the other, from the CRC-32 of each and
// the length of the second: crc32_combine64(first, second, secondSize).
std::uint32_t Crc32Combine(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize);
