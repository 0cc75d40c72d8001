#include "lesson/sheet_tasks.h"

#include <cstdint>

#include "lesson/symbol_spelling.h"
#include "model/symbol_text.h"

namespace {

// A small generator whose sequence is fixed for a seed on every platform
// (splitmix64), unlike the standard library's distributions.
class TaskRandom {
 public:
  explicit TaskRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

 private:
  std::uint64_t state_;
};

// FNV-1a over each row's symbol and count.
std::uint64_t SeedOf(const AnswerKey& key) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  const auto mix = [&hash](std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) {
      hash ^= (value >> shift) & 0xFFU;
      hash *= 0x100000001B3ULL;
    }
  };
  for (const AnswerRow& row : key.rows) {
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(row.symbol)));
    mix(row.count);
  }
  return hash;
}

SheetTask DrawTask(const AnswerKey& key, const std::vector<std::size_t>& choices,
                   TaskRandom& random) {
  SheetTask task;
  for (std::size_t i = 0; i < kSheetTaskLength; ++i) {
    const AnswerRow& row = key.rows[choices[random.Below(choices.size())]];
    task.symbols.push_back(row.symbol);
    task.codes.push_back(row.code);
    task.bits += row.code;
  }
  return task;
}

}  // namespace

std::optional<SheetTasks> SheetTasksOf(const AnswerKey& key, SymbolUnit unit) {
  if (key.rows.size() < 2) return std::nullopt;
  std::vector<std::size_t> choices;
  for (std::size_t i = 0; i < key.rows.size(); ++i) {
    if (ShowsAsCharacter(key.rows[i].symbol, unit)) choices.push_back(i);
  }
  if (choices.empty()) {
    for (std::size_t i = 0; i < key.rows.size(); ++i) choices.push_back(i);
  }
  TaskRandom random(SeedOf(key));
  SheetTasks tasks;
  tasks.encode = DrawTask(key, choices, random);
  tasks.decode = DrawTask(key, choices, random);
  // Redrawn until the pupil decodes a word other than the one coded; with
  // two symbols or more to choose from, 16 tries alike are rare, and then
  // the last symbol is swapped for another.
  for (int tries = 0; tries < 16 && tasks.decode.symbols == tasks.encode.symbols; ++tries) {
    tasks.decode = DrawTask(key, choices, random);
  }
  if (tasks.decode.symbols == tasks.encode.symbols) {
    // A symbol other than the word's last, among those to choose from if
    // there is one, else among all.
    std::size_t other = 0;
    while (key.rows[other].symbol == tasks.encode.symbols.back()) ++other;
    for (const std::size_t choice : choices) {
      if (key.rows[choice].symbol != tasks.encode.symbols.back()) other = choice;
    }
    tasks.decode.symbols.back() = key.rows[other].symbol;
    tasks.decode.codes.back() = key.rows[other].code;
    tasks.decode.bits.clear();
    for (const std::string& code : tasks.decode.codes) tasks.decode.bits += code;
  }
  return tasks;
}

std::string SheetWordText(const std::vector<int>& symbols, SymbolUnit unit) {
  bool visible = true;
  for (const int symbol : symbols) visible = visible && ShowsAsCharacter(symbol, unit);
  std::string text;
  for (const int symbol : symbols) {
    if (!visible && !text.empty()) text += ' ';
    text += SpelledSymbol(symbol, unit);
  }
  return text;
}
