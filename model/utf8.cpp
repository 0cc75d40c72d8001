#include "model/utf8.h"

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8LengthOf(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

std::optional<Utf8Character> DecodeUtf8At(std::string_view text, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = at(0);
  const std::size_t length = Utf8LengthOf(lead);
  if (length == 1) return Utf8Character{lead, 1};
  if (length == 0) return std::nullopt;
  // The allowed range of the second byte keeps out overlong forms,
  // surrogates and values above U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  std::int32_t value = lead & (0x7F >> length);
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (text.size() - pos < length) return std::nullopt;
  if (at(1) < low || at(1) > high) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if (!Continuation(at(i))) return std::nullopt;
    value = (value << 6) | (at(i) & 0x3F);
  }
  return Utf8Character{value, length};
}

std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // ASCII runs are the common case and need no decoding.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const std::optional<Utf8Character> c = DecodeUtf8At(text, pos);
    if (!c) return pos;
    pos += c->length;
  }
  return std::nullopt;
}

std::size_t Utf8LengthOfCodePoint(std::int32_t codePoint) {
  return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

std::string EncodeUtf8(std::int32_t codePoint) {
  const auto cp = static_cast<std::uint32_t>(codePoint);
  const std::size_t length = Utf8LengthOfCodePoint(codePoint);
  std::string out;
  if (length == 1) {
    out += static_cast<char>(cp);
  } else if (length == 2) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (length == 3) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}
