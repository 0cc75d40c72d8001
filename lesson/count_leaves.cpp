#include "lesson/count_leaves.h"

#include <cstddef>

#include "model/byte_values.h"
#include "model/census.h"
#include "model/character_census.h"

void BuildCountLeaves(Forest& forest, const std::vector<LessonCount>& counts, SymbolUnit unit) {
  if (unit == SymbolUnit::kBytes) {
    ByteCounts bytes{};
    for (const LessonCount& c : counts) {
      if (c.symbol >= 0 && c.symbol < static_cast<int>(kByteValues)) {
        bytes[static_cast<std::size_t>(c.symbol)] = c.count;
      }
    }
    BuildLeaves(forest, bytes);
    return;
  }
  CharacterCounts characters;
  for (const LessonCount& c : counts) {
    if (c.symbol < 0) continue;
    if (c.symbol < static_cast<int>(kByteValues)) {
      characters.low[static_cast<std::size_t>(c.symbol)] = c.count;
    } else {
      characters.high[c.symbol] = c.count;
    }
  }
  BuildCharacterLeaves(forest, characters);
}
