// How a leaf's symbol is named to a reader: its code as the listing writes
// it, and beside it the character, where there is one to see.
#pragma once

#include <cstdint>
#include <string>

#include "model/symbol_unit.h"

// True when the symbol stands for a character that can be seen: a byte of
// printable ASCII other than the space, or, in a forest of characters, a
// code point that is neither a control character, a space, nor one of the
// characters that draw nothing (joiners, marks of direction, variation
// selectors, private use). Everything else is shown by its code only.
bool ShowsAsCharacter(std::int32_t value, SymbolUnit unit);

// The symbol as narration names it: "'r'(72)", "'も'(U+3082)", or "(0A)"
// when it has no visible character or `drawable` says the font lacks it.
std::string SymbolName(std::int32_t value, SymbolUnit unit, bool drawable = true);

// The UTF-8 text of the symbol's character, quoted: "'も'".
std::string QuotedCharacter(std::int32_t value);
