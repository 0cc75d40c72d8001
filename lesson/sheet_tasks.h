// The worksheet's two coding tasks: a short word to code with the key's
// tree, and a bit string to decode, with their answers. Drawn from the
// key's own symbols and counts, so that the same exercise, file or table of
// counts always gets the same tasks. Standard library only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lesson/answer_key.h"
#include "model/symbol_unit.h"

struct SheetTask {
  std::vector<int> symbols;        // The word, symbol by symbol.
  std::vector<std::string> codes;  // Each symbol's code, in the same order.
  std::string bits;                // The codes one after the other.
};

struct SheetTasks {
  SheetTask encode;  // The pupil is given the word and writes its bits.
  SheetTask decode;  // The pupil is given the bits and writes the word.
};

// The number of symbols in each task's word.
inline constexpr std::size_t kSheetTaskLength = 4;

// The tasks for `key`: two words of kSheetTaskLength symbols each, drawn
// with a generator seeded by the key's symbols and counts, from the symbols
// a pupil can see (every symbol when none can be seen); the two words
// differ whenever the key has more than one symbol. Nothing for a key of
// fewer than two symbols, whose one code is empty.
std::optional<SheetTasks> SheetTasksOf(const AnswerKey& key, SymbolUnit unit);

// A word as the sheet writes it: the characters one after another when
// every one can be seen ("ABBA", "すもも"), else each as a pupil spells it,
// apart by spaces ("a U+0020 b").
std::string SheetWordText(const std::vector<int>& symbols, SymbolUnit unit);
