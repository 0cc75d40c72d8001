// One text counted twice, as bytes and as characters: the symbols of both
// trees in one table, and names that never let a byte pass for a character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/code_figures.h"
#include "model/huff_node.h"

struct UnitRow {
  std::int32_t value = 0;  // Byte value or code point.
  // A value below 0x80 is both a byte and the character of the same code
  // point, and is counted alike in both; any other byte, and any character
  // from U+0080 up, belongs to one side only.
  bool isByte = false;
  bool isCharacter = false;
  Count count = 0;
  std::optional<int> leftLength;  // Nothing when the left tree lacks it.
  std::optional<int> rightLength;
};

// REQUIRES: `left` and `right` are the figures of the same text, one of its
// bytes and the other of its characters (either way round).
//
// Every symbol of either tree, once: first those of both (below 0x80), then
// the left tree's own, then the right tree's own, each by ascending value.
std::vector<UnitRow> JoinUnits(const CodeFigures& left, const CodeFigures& right);

// The symbol of `row` as the table names it: a byte as its two hex digits
// in brackets, "[E3]"; a character as "U+" and at least four hex digits,
// with the character quoted beside it when it can be seen, "U+3042 'あ'";
// a symbol of both as both, "[61] U+0061 'a'".
std::string UnitRowName(const UnitRow& row);
