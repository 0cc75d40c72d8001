#include "tools/file_code_lengths.h"

#include <string>
#include <thread>
#include <vector>

#include "model/byte_count_paths.h"
#include "model/length_limit.h"

ByteCounts CountBytesOf(const std::uint8_t* data, std::size_t size) {
  const CountPath path = ChosenCountPath();
  ByteCounts counts{};
  // Below this a second thread costs more than it saves.
  constexpr std::size_t kTwoThreadsFrom = std::size_t{1} << 20;
  if (size < kTwoThreadsFrom) {
    CountBlockWith(path, data, size, counts);
    return counts;
  }
  const std::size_t half = size / 2;
  ByteCounts first{};
  std::thread helper([&first, path, data, half] { CountBlockWith(path, data, half, first); });
  CountBlockWith(path, data + half, size - half, counts);
  helper.join();
  for (std::size_t v = 0; v < 256; ++v) counts[v] += first[v];
  return counts;
}

CodeLengths LimitedCodeLengthsOf(const ByteCounts& counts, int maxLength) {
  std::vector<Count> present;
  std::vector<std::size_t> values;
  for (std::size_t v = 0; v < 256; ++v) {
    if (counts[v] == 0) continue;
    present.push_back(counts[v]);
    values.push_back(v);
  }
  const std::vector<int> limited = LimitedCodeLengths(present, maxLength);
  CodeLengths lengths = NoCodes();
  for (std::size_t i = 0; i < values.size(); ++i) lengths[values[i]] = limited[i];
  return lengths;
}

LengthLimitTooShort::LengthLimitTooShort(int limit_, std::size_t values_, int least_)
    : std::runtime_error("--max-length " + std::to_string(limit_) + " is too short for " +
                         std::to_string(values_) + " byte values; the least that works is " +
                         std::to_string(least_)),
      limit(limit_),
      values(values_),
      least(least_) {}

CodeLengths BlockCodeLengths(const std::uint8_t* data, std::size_t size,
                             std::optional<int> maxLength) {
  ByteCounts counts{};
  CountBlockWith(ChosenCountPath(), data, size, counts);
  if (maxLength) {
    std::size_t values = 0;
    for (const Count c : counts) values += c != 0 ? 1 : 0;
    const int least = LeastFeasibleLength(values);
    if (*maxLength < least) throw LengthLimitTooShort(*maxLength, values, least);
    return LimitedCodeLengthsOf(counts, *maxLength);
  }
  return TreeCodeLengths(counts);
}
