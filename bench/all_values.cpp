#include "bench/all_values.h"

#include "model/byte_count.h"
#include "model/census.h"
#include "model/model_state.h"

void OpenAllValues() {
  ByteCounts counts{};
  unsigned state = 12345;
  for (int v = 0; v < 256; ++v) {
    state = state * 1103515245u + 12345u;
    counts[static_cast<std::size_t>(v)] = 1 + (state >> 16) % 200;
  }
  ResetModel(MainForest);
  BuildLeaves(MainForest, counts);
}
