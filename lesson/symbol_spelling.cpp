/*
 * Writes a symbol's value as text and reads such text back, keeping no state between calls.
 * Reading tries the whole text as one character first, then the two hex forms, told apart by
 * prefix and length.
 */
#include "lesson/symbol_spelling.h"

#include <cstdio>

#include "model/symbol_text.h"
#include "model/utf8.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of `digits`, all hexadecimal, or nothing.
std::optional<std::int32_t> HexValue(std::string_view digits) {
  std::int32_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    // Callers pass two to six digits, so the largest result, 0xFFFFFF, fits; "1F" gives 1, then 1
    // * 16 + 15 = 31.
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

std::string SpelledSymbol(std::int32_t value, SymbolUnit unit) {
  const SymbolUnit shownAs = value > 0xFF ? SymbolUnit::kCharacters : unit;
  if (ShowsAsCharacter(value, shownAs)) return EncodeUtf8(value);
  // Enough for two prefix characters, eight hex digits and the ending null.
  char text[16];
  if (shownAs == SymbolUnit::kBytes) {
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
  } else {
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(value));
  }
  return text;
}

std::optional<SymbolSpelling> ReadSymbolSpelling(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The character must fill the text: "U+0041" starts with a one-byte U, 1 of 6 bytes, so it falls
  // through to the hex forms.
  if (const auto character = DecodeUtf8At(text, 0); character && character->length == text.size()) {
    return SymbolSpelling{character->codePoint, false};
  }
  if (text.size() >= 6 && text.size() <= 8 && (text[0] == 'U' || text[0] == 'u') &&
      text[1] == '+') {
    const auto value = HexValue(text.substr(2));
    if (!value || *value > 0x10FFFF || (*value >= 0xD800 && *value <= 0xDFFF)) return std::nullopt;
    return SymbolSpelling{*value, false};
  }
  if (text.size() == 4 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (const auto value = HexValue(text.substr(2))) return SymbolSpelling{*value, true};
  }
  return std::nullopt;
}

std::optional<std::int32_t> ReadSpelledSymbol(std::string_view text) {
  const std::optional<SymbolSpelling> spelling = ReadSymbolSpelling(text);
  if (!spelling) return std::nullopt;
  // With the byte flag dropped, "A", "U+0041" and "0x41" all give 65.
  return spelling->value;
}
