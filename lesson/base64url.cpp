/*
 * Converts bytes to unpadded URL-safe Base64 and back. The encoder cuts each three bytes into four
 * 6-bit values and then writes a tail of one or two bytes; the decoder shifts 6-bit values into a
 * buffer and writes a byte whenever eight bits are held. It refuses text the encoder could not
 * have written, so no two accepted texts give the same bytes.
 */
#include "lesson/base64url.h"

#include <cstdint>

namespace {

// A character's position is its value, so the order must agree with SextetOf().
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The 6-bit value of `c`, or -1 for a character outside the alphabet.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::size_t Base64UrlLength(std::size_t bytes) {
  // For 5 bytes: 1 * 4 for the full group, then 2 + 1 for the tail, 7 in all.
  return bytes / 3 * 4 + (bytes % 3 == 0 ? 0 : bytes % 3 + 1);
}

std::string EncodeBase64Url(std::string_view bytes) {
  std::string text;
  text.reserve(Base64UrlLength(bytes.size()));
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group =
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
        static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[group >> shift & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2)
      group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    if (rest == 2) text += kAlphabet[group >> 6 & 63];
  }
  return text;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  // A lone last character holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int held = 0;  // How many bits of `bits` are not yet written.
  for (const char c : text) {
    const int sextet = SextetOf(c);
    if (sextet < 0) return std::nullopt;
    // At most 12 bits are unwritten here, so the mask drops only bits already written.
    bits = (bits << 6 | static_cast<std::uint32_t>(sextet)) & 0xFFFFFF;
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes += static_cast<char>(bits >> held & 0xFF);
    }
  }
  // The 2 or 4 bits left over after the last byte are padding and must be 0.
  if ((bits & ((1u << held) - 1)) != 0) return std::nullopt;
  return bytes;
}
