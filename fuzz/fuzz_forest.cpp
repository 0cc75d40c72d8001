#include "fuzz/fuzz_forest.h"

#include "model/census.h"
#include "model/model_state.h"

ByteCounts ReadCounts(FuzzReader& reader) {
  ByteCounts counts{};
  const int shift = reader.Byte() % 41;
  while (!reader.Done()) {
    const std::uint8_t value = reader.Byte();
    const std::uint64_t count = reader.Bytes(2);
    counts[value] += count << shift;
    // A value given again adds up; keep the total below 2^64 all the same.
    if (counts[value] > (std::uint64_t{0xffff} << shift)) counts[value] = 0xffffULL << shift;
  }
  return counts;
}

void OpenCounts(const ByteCounts& counts) {
  ResetModel(MainForest);
  BuildLeaves(MainForest, counts);
}
