/*
 * Turns byte counts into code lengths, the tree's own or those under a limit: BlockCodeLengths
 * counts a block, and CodeLengthsFor checks that the limit is feasible before LimitedCodeLengthsOf
 * runs.
 */
#include "coding/block_code.h"

#include <string>
#include <vector>

#include "model/block_tree.h"
#include "model/byte_count_paths.h"
#include "model/length_limit.h"

CodeLengths LimitedCodeLengthsOf(const ByteCounts& counts, int maxLength) {
  std::vector<Count> present;
  std::vector<std::size_t> values;
  for (std::size_t v = 0; v < 256; ++v) {
    if (counts[v] == 0) continue;
    present.push_back(counts[v]);
    values.push_back(v);
  }
  // LimitedCodeLengths sees just the values that occur; `values` leads its results back to their
  // places: with bytes 65 and 90 alone present, limited[1] becomes lengths[90].
  const std::vector<int> limited = LimitedCodeLengths(present, maxLength);
  CodeLengths lengths = NoCodes();
  for (std::size_t i = 0; i < values.size(); ++i) lengths[values[i]] = limited[i];
  return lengths;
}

LengthLimitTooShort::LengthLimitTooShort(int limit_, std::size_t values_, int least_)
    : std::runtime_error("a code length limit of " + std::to_string(limit_) + " is too short for " +
                         std::to_string(values_) + " byte values; the least that works is " +
                         std::to_string(least_)),
      limit(limit_),
      values(values_),
      least(least_) {}

CodeLengths CodeLengthsFor(const ByteCounts& counts, std::optional<int> maxLength) {
  if (!maxLength) return TreeCodeLengths(counts);
  std::size_t values = 0;
  for (const Count c : counts) values += c != 0 ? 1 : 0;
  // Checked here because LimitedCodeLengthsOf requires a feasible limit: codes of at most 2 bits
  // number four at best, so 5 values need 3.
  const int least = LeastFeasibleLength(values);
  if (*maxLength < least) throw LengthLimitTooShort(*maxLength, values, least);
  return LimitedCodeLengthsOf(counts, *maxLength);
}

CodeLengths BlockCodeLengths(const std::uint8_t* data, std::size_t size,
                             std::optional<int> maxLength) {
  ByteCounts counts{};
  CountBlockWith(ChosenCountPath(), data, size, counts);
  return CodeLengthsFor(counts, maxLength);
}
