// Unaligned big- and little-endian loads and stores. The bit streams are read
// and written eight bytes at a time, most significant bit first, so a big-
// endian 64-bit word is one step of the stream; the container's integer
// fields are little-endian.
#pragma once

#include <cstdint>
#include <cstring>

inline std::uint64_t LoadBigEndian64(const std::uint8_t* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}

inline void StoreBigEndian64(std::uint8_t* p, std::uint64_t word) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  std::memcpy(p, &word, sizeof word);
}

// `bytes` bytes (at most 8), least significant first.
inline std::uint64_t LoadLittleEndian(const std::uint8_t* p, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes; i-- > 0;) value = value << 8 | p[i];
  return value;
}

inline void StoreLittleEndian(std::uint8_t* p, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
