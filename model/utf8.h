// Strict UTF-8: what counts as one character, and back. Overlong forms,
// surrogates (U+D800..U+DFFF) and anything above U+10FFFF are not UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Utf8Character {
  std::int32_t codePoint = 0;
  std::size_t length = 0;  // 1 to 4 bytes.
};

// The length of the character a byte starts: 1 below 0x80, 2 for C2..DF,
// 3 for E0..EF, 4 for F0..F4, and 0 for a byte no well-formed character
// starts with (a continuation byte, C0, C1, F5..FF). A byte with a length
// still starts a bad sequence when the bytes after it do not fit
// (DecodeUtf8At).
std::size_t Utf8LengthOf(unsigned char lead);

// The length of the UTF-8 form of `codePoint`: 1 below U+0080, 2 below
// U+0800, 3 below U+10000, 4 above.
// REQUIRES: 0 <= codePoint <= 0x10FFFF.
std::size_t Utf8LengthOfCodePoint(std::int32_t codePoint);

// REQUIRES: pos < text.size().
// The character that starts at `pos`, or nothing when the bytes there are
// not a well-formed character (truncated, overlong, a surrogate, too large,
// or a continuation byte).
std::optional<Utf8Character> DecodeUtf8At(std::string_view text, std::size_t pos);

// The offset of the first byte that does not start a well-formed character,
// or nothing when the whole text is UTF-8.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);

// REQUIRES: 0 <= codePoint <= 0x10FFFF and not a surrogate.
std::string EncodeUtf8(std::int32_t codePoint);
