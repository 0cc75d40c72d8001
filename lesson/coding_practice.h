// 符号化の練習 and 復号の練習 without a window: a word drawn from a seed
// among a complete tree's leaves, to be coded (its bits typed) or decoded
// (its text typed from its bits), and a typed answer checked bit by bit or
// symbol by symbol. The same seed, task number and tree give the same task
// with every compiler and standard library (the exercises' own generator).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/exercise.h"
#include "model/forest_snapshot.h"

// The length of a drawn word, in symbols.
constexpr int kMinPracticeWord = 3;
constexpr int kMaxPracticeWord = 6;

struct PracticeTask {
  ExercisePractice kind = ExercisePractice::kEncoding;
  std::vector<int> symbols;  // The word's symbols (leaves' byte values or code points), in order.
  std::string word;          // The word as text: its bytes, or UTF-8 for a tree of characters.
  std::string bits;          // The word's code: the leaves' codes one after another.
};

// True when the tree on view can be practised on: complete (one root) with
// at least two leaves, so that every symbol has a code of at least one bit.
bool CanPractise(const ForestSnapshot& tree);

// REQUIRES: CanPractise(tree); kind is not kNone.
// Task `number` (0 first) of `kind` drawn from `seed`: a word of
// kMinPracticeWord to kMaxPracticeWord symbols, each drawn evenly among the
// tree's leaves (in the order of their symbols), and its code.
PracticeTask DrawPracticeTask(const ForestSnapshot& tree, ExercisePractice kind, std::uint32_t seed,
                              int number);

// A wrong place of a typed answer: which bit or symbol of the answer it is
// (0 first), and at which character of the typed text it stands, so that a
// mark can be put under it.
struct WrongPlace {
  std::size_t item = 0;
  std::size_t character = 0;
};

struct PracticeCheck {
  bool right = false;
  // Bits or symbols typed (spaces between bits not counted) and wanted.
  std::size_t typed = 0;
  std::size_t wanted = 0;
  // Every typed bit or symbol that is not the answer's at its place: a
  // different one, a character that is not a bit, or one past the answer's
  // end. Missing ones at the end are typed < wanted.
  std::vector<WrongPlace> wrong;
};

// Checks the bits typed for an encoding task: '0' and '1', with spaces
// (and tabs) allowed between them to group them; every other character is a
// wrong bit. Right when exactly the task's bits were typed.
PracticeCheck CheckEncoding(const PracticeTask& task, std::string_view typed);

// Checks the text typed for a decoding task, symbol by symbol as the tree
// of `unit` reads it (its bytes, or its characters). Right when exactly the
// task's word was typed.
PracticeCheck CheckDecoding(const PracticeTask& task, std::string_view typed, SymbolUnit unit);

// The marks under a typed answer: a '^' under every wrong character and a
// space under every other, without trailing spaces; empty when none is
// wrong. One mark per character of the typed text, so that in a font of
// fixed width the marks stand under the characters they mark.
std::string CaretLine(const PracticeCheck& check);
