// A symbol as a pupil writes it in an answer and as the answer's report
// writes it back: the character itself where there is one to see, else its
// code, U+XXXX for a character and 0xNN for a byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/symbol_unit.h"

// The symbol `value` of a forest of `unit` as a pupil would write it: the
// character's UTF-8 where ShowsAsCharacter() says it can be seen ("a",
// "も"); otherwise "U+" and four to six uppercase hex digits for a
// character ("U+0020"), "0x" and two for a byte ("0x0A"). A value above
// 0xFF, which no byte has, is spelled as a character in either unit.
std::string SpelledSymbol(std::int32_t value, SymbolUnit unit);

// A symbol as written, and whether it was written as a byte ("0x41").
struct SymbolSpelling {
  std::int32_t value = 0;
  bool byte = false;
};

// The symbol written `text`: one character (a space too), "U+" (or "u+")
// with 4 to 6 hex digits up to U+10FFFF (not a surrogate), or "0x" (or
// "0X") with two hex digits, a byte. Nothing for anything else.
std::optional<SymbolSpelling> ReadSymbolSpelling(std::string_view text);

// The value of ReadSymbolSpelling(text), whatever way it was written.
std::optional<std::int32_t> ReadSpelledSymbol(std::string_view text);
