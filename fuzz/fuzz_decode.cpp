// Fuzz target for the decoder on arbitrary bytes: it must never crash, read
// out of bounds or hang, and it may succeed only on a file the encoder would
// write: encoding the decoded bytes again with the file's own code lengths
// must give the input back, byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "coding/container.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A file of one value may claim any length at all; decoding it is then
  // only filling memory, so lengths are kept small here.
  constexpr std::uint64_t kMaxOriginal = std::uint64_t{1} << 20;
  std::vector<std::uint8_t> decoded;
  if (DecodeContainer(data, size, decoded, kMaxOriginal)) return 0;

  std::string damage;
  const auto header = ReadContainerHeader(data, size, damage);
  FUZZ_REQUIRE(header.has_value(), "a decoded file has a readable header");
  FUZZ_REQUIRE(decoded.size() == header->originalLength, "the decoded length is the header's");
  const std::vector<std::uint8_t> again =
      EncodeContainer(decoded.data(), decoded.size(), header->lengths);
  FUZZ_REQUIRE(again == std::vector<std::uint8_t>(data, data + size),
               "a decoded file encodes back to itself");
  return 0;
}
