// Fuzz target for the coder's round trip: any bytes encode and decode back to
// themselves, with the tree's own code lengths and with a length limit taken
// from the input's first byte, and the encoded file is always the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "coding/block_code.h"
#include "coding/container.h"
#include "fuzz/fuzz_check.h"
#include "model/block_tree.h"
#include "model/length_limit.h"

namespace {

void CheckRoundTrip(const std::uint8_t* data, std::size_t size, const CodeLengths& lengths) {
  const std::vector<std::uint8_t> encoded = EncodeContainer(data, size, lengths);
  FUZZ_REQUIRE(EncodeContainer(data, size, lengths) == encoded, "encoding is deterministic");
  std::vector<std::uint8_t> decoded;
  FUZZ_REQUIRE(!DecodeContainer(encoded.data(), encoded.size(), decoded),
               "an encoded file decodes");
  FUZZ_REQUIRE(decoded == std::vector<std::uint8_t>(data, data + size), "decoding gives the input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteCounts counts{};
  for (std::size_t i = 0; i < size; ++i) ++counts[data[i]];
  CheckRoundTrip(data, size, TreeCodeLengths(counts));

  const auto values = static_cast<std::size_t>(
      std::count_if(counts.begin(), counts.end(), [](Count c) { return c != 0; }));
  // Limits from the least that works up to beyond the tree's longest code.
  const int least = LeastFeasibleLength(values);
  const int limit = size == 0 ? least : least + data[0] % 16;
  CheckRoundTrip(data, size, LimitedCodeLengthsOf(counts, limit));
  return 0;
}
