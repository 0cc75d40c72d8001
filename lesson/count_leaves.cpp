/*
 * Converts a table of counts to and from the census forms. BuildCountLeaves picks the conversion
 * by unit and hands its result to the matching leaf builder, so the leaves come from the same code
 * as a real census's.
 */
#include "lesson/count_leaves.h"

#include <algorithm>
#include <cstddef>

#include "model/byte_values.h"
#include "model/census.h"

ByteCounts ByteCountsOf(const std::vector<LessonCount>& counts) {
  ByteCounts bytes{};
  for (const LessonCount& c : counts) {
    if (c.symbol >= 0 && c.symbol < static_cast<int>(kByteValues)) {
      // Assigned rather than added, so {65, 2} followed by {65, 5} leaves 5.
      bytes[static_cast<std::size_t>(c.symbol)] = c.count;
    }
  }
  return bytes;
}

CharacterCounts CharacterCountsOf(const std::vector<LessonCount>& counts) {
  CharacterCounts characters;
  for (const LessonCount& c : counts) {
    // Must come before the cast below, which would turn a negative symbol into a huge index.
    if (c.symbol < 0) continue;
    if (c.symbol < static_cast<int>(kByteValues)) {
      characters.low[static_cast<std::size_t>(c.symbol)] = c.count;
    } else {
      characters.high[c.symbol] = c.count;
    }
  }
  return characters;
}

std::vector<LessonCount> LessonCountsOf(const std::vector<HuffNode>& leaves) {
  std::vector<LessonCount> counts;
  for (const HuffNode& leaf : leaves) {
    if (leaf.chr >= 0) counts.push_back({leaf.chr, leaf.cnt});
  }
  std::sort(counts.begin(), counts.end(),
            [](const LessonCount& a, const LessonCount& b) { return a.symbol < b.symbol; });
  return counts;
}

void BuildCountLeaves(Forest& forest, const std::vector<LessonCount>& counts, SymbolUnit unit) {
  if (unit == SymbolUnit::kBytes) {
    BuildLeaves(forest, ByteCountsOf(counts));
  } else {
    BuildCharacterLeaves(forest, CharacterCountsOf(counts));
  }
}
