#include "lesson/coding_practice.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "lesson/message_coding.h"
#include "model/utf8.h"

namespace {

// The seed, the task's number and its kind mixed into one starting state,
// so that encoding and decoding tasks of one seed are not the same words.
std::uint64_t StartingState(std::uint32_t seed, int number, ExercisePractice kind) {
  return (static_cast<std::uint64_t>(seed) << 32) ^
         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(number)) << 1) ^
         (kind == ExercisePractice::kDecoding ? 1U : 0U);
}

std::vector<int> LeafSymbols(const ForestSnapshot& tree) {
  std::vector<int> symbols;
  for (const SnapshotNode& node : tree.nodes) {
    if (node.IsLeaf()) symbols.push_back(node.symbol);
  }
  std::sort(symbols.begin(), symbols.end());
  return symbols;
}

// The index of the character that byte `offset` of `text` belongs to:
// every byte that does not continue a UTF-8 sequence starts one.
std::size_t CharacterAt(std::string_view text, std::size_t offset) {
  std::size_t characters = 0;
  for (std::size_t i = 1; i <= offset && i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) ++characters;
  }
  return characters;
}

}  // namespace

bool CanPractise(const ForestSnapshot& tree) { return tree.roots.size() == 1 && tree.leaves >= 2; }

PracticeTask DrawPracticeTask(const ForestSnapshot& tree, ExercisePractice kind, std::uint32_t seed,
                              int number) {
  assert(CanPractise(tree) && kind != ExercisePractice::kNone);
  const std::vector<int> leaves = LeafSymbols(tree);
  SplitMix64 random(StartingState(seed, number, kind));
  const std::size_t length =
      static_cast<std::size_t>(kMinPracticeWord) +
      static_cast<std::size_t>(random.Below(kMaxPracticeWord - kMinPracticeWord + 1));
  PracticeTask task;
  task.kind = kind;
  for (std::size_t i = 0; i < length; ++i) {
    const int symbol = leaves[static_cast<std::size_t>(random.Below(leaves.size()))];
    task.symbols.push_back(symbol);
    if (tree.unit == SymbolUnit::kCharacters) {
      task.word += EncodeUtf8(symbol);
    } else {
      task.word += static_cast<char>(symbol);
    }
  }
  task.bits = EncodeMessage(tree, task.word).bits;
  return task;
}

PracticeCheck CheckEncoding(const PracticeTask& task, std::string_view typed) {
  PracticeCheck check;
  check.wanted = task.bits.size();
  std::size_t character = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if ((static_cast<unsigned char>(c) & 0xC0U) == 0x80U) continue;  // within a character
    if (c != ' ' && c != '\t') {
      const std::size_t item = check.typed++;
      if (item >= task.bits.size() || c != task.bits[item])
        check.wrong.push_back({item, character});
    }
    ++character;
  }
  check.right = check.wrong.empty() && check.typed == check.wanted;
  return check;
}

PracticeCheck CheckDecoding(const PracticeTask& task, std::string_view typed, SymbolUnit unit) {
  PracticeCheck check;
  check.wanted = task.symbols.size();
  const std::string text(typed);
  const std::vector<int> symbols = MessageSymbols(text, unit);
  check.typed = symbols.size();
  // Where each typed symbol starts in the text, to find its character: a
  // byte that is not part of a well-formed character stands for itself.
  std::size_t offset = 0;
  for (std::size_t item = 0; item < symbols.size(); ++item) {
    if (item >= task.symbols.size() || symbols[item] != task.symbols[item]) {
      check.wrong.push_back({item, CharacterAt(typed, offset)});
    }
    const std::optional<Utf8Character> character =
        unit == SymbolUnit::kCharacters ? DecodeUtf8At(typed, offset) : std::nullopt;
    offset += character ? character->length : 1;
  }
  check.right = check.wrong.empty() && check.typed == check.wanted;
  return check;
}

std::string CaretLine(const PracticeCheck& check) {
  std::string line;
  for (const WrongPlace& place : check.wrong) {
    if (line.size() <= place.character) line.resize(place.character + 1, ' ');
    line[place.character] = '^';
  }
  return line;
}
