// Fuzz target for the length-limited code (package-merge). For a few
// symbols its total is compared with the best of every admissible set of
// lengths, found by exhaustive search; for any number of symbols the lengths
// must fill the code space exactly (Kraft's sum 1), keep the limit, give a
// longer code to no more frequent symbol, cost no less than a Huffman code
// and exactly as much when the limit does not bind, and never cost more
// under a looser limit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <stdexcept>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_forest.h"
#include "model/length_limit.h"

namespace {

// Up to this many symbols the exhaustive search is cheap.
constexpr std::size_t kSmall = 9;

// The least sum of count x length over all prefix codes whose lengths are
// 1..limit. The cheapest assignment of a multiset of lengths gives the
// shortest to the most frequent, so only non-decreasing length sequences
// against the counts in descending order need trying.
WideCount ExhaustiveBest(std::vector<Count> counts, int limit) {
  std::sort(counts.begin(), counts.end(), std::greater<Count>());
  const std::size_t n = counts.size();
  WideCount best = ~WideCount{0};
  // room: the code space left, in units of 2^-limit.
  std::function<void(std::size_t, int, std::uint64_t, WideCount)> search =
      [&](std::size_t i, int least, std::uint64_t room, WideCount cost) {
        if (i == n) {
          best = std::min(best, cost);
          return;
        }
        for (int length = least; length <= limit; ++length) {
          const std::uint64_t width = std::uint64_t{1} << (limit - length);
          if (width > room) continue;
          search(i + 1, length, room - width,
                 cost + static_cast<WideCount>(counts[i]) * static_cast<unsigned>(length));
        }
      };
  search(0, 1, std::uint64_t{1} << limit, 0);
  return best;
}

// Whether the sum of 2^-length is exactly 1, worked out level by level from
// the deepest without fractions: two codes of one level pair up into one of
// the level above.
bool KraftSumIsOne(const std::vector<int>& lengths) {
  const int deepest = *std::max_element(lengths.begin(), lengths.end());
  std::vector<std::size_t> perLevel(static_cast<std::size_t>(deepest) + 1, 0);
  for (const int length : lengths) ++perLevel[static_cast<std::size_t>(length)];
  std::size_t carry = 0;
  for (int level = deepest; level > 0; --level) {
    carry += perLevel[static_cast<std::size_t>(level)];
    if (carry % 2 != 0) return false;
    carry /= 2;
  }
  return carry + perLevel[0] == 1;
}

// An optimal unlimited code's total: the sum of the Huffman merges' weights.
WideCount HuffmanBits(const std::vector<Count>& counts) {
  std::priority_queue<WideCount, std::vector<WideCount>, std::greater<WideCount>> queue(
      counts.begin(), counts.end());
  WideCount bits = 0;
  while (queue.size() > 1) {
    const WideCount a = queue.top();
    queue.pop();
    const WideCount b = queue.top();
    queue.pop();
    bits += a + b;
    queue.push(a + b);
  }
  return bits;
}

void CheckLengths(const std::vector<Count>& counts, int limit, const std::vector<int>& lengths) {
  FUZZ_REQUIRE(lengths.size() == counts.size(), "one length per count");
  if (counts.size() <= 1) {
    FUZZ_REQUIRE(std::all_of(lengths.begin(), lengths.end(), [](int l) { return l == 0; }),
                 "a lone symbol gets length 0");
    return;
  }
  for (const int length : lengths) {
    FUZZ_REQUIRE(length >= 1 && length <= limit, "every length is 1..limit");
  }
  FUZZ_REQUIRE(KraftSumIsOne(lengths), "the lengths fill the code space exactly");
  for (std::size_t i = 0; i < counts.size(); ++i) {
    for (std::size_t j = 0; j < counts.size(); ++j) {
      FUZZ_REQUIRE(!(counts[i] < counts[j] && lengths[i] < lengths[j]),
                   "no less frequent symbol has a shorter code");
    }
  }
}

}  // namespace

// Input: the symbol count (a byte below 160: up to kSmall symbols, checked
// by exhaustive search; else two more bytes: up to 300), the limit above the
// least feasible one, the width of each count in bytes, then the counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzReader reader(data, size);
  const std::uint8_t pick = reader.Byte();
  const std::size_t n = pick < 160 ? pick % (kSmall + 1) : reader.Bytes(2) % 301;
  const int slack = reader.Byte();
  const int width = 1 + reader.Byte() % 8;
  std::vector<Count> counts(n);
  for (Count& count : counts) count = reader.Bytes(width);

  const int least = LeastFeasibleLength(n);
  if (least > 0) {
    bool threw = false;
    try {
      LimitedCodeLengths(counts, least - 1);
    } catch (const std::invalid_argument&) {
      threw = true;
    }
    FUZZ_REQUIRE(threw, "a limit below the least feasible one is refused");
  }

  // Mostly limits that bind: up to n - 1 is where the choice matters.
  const int limit = least + (slack < 200 ? slack % (static_cast<int>(n) + 1) : slack);
  const std::vector<int> lengths = LimitedCodeLengths(counts, limit);
  CheckLengths(counts, limit, lengths);
  if (n <= 1) return 0;
  const WideCount bits = EncodedBits(counts, lengths);

  const WideCount optimum = HuffmanBits(counts);
  FUZZ_REQUIRE(bits >= optimum, "no prefix code beats a Huffman code");
  if (limit >= static_cast<int>(n) - 1) {
    FUZZ_REQUIRE(bits == optimum, "a limit that does not bind costs nothing");
  }
  if (n <= kSmall) {
    FUZZ_REQUIRE(bits == ExhaustiveBest(counts, std::min(limit, static_cast<int>(n) - 1)),
                 "the total equals the exhaustive search's best");
  }
  const std::vector<int> looser = LimitedCodeLengths(counts, limit + 1);
  CheckLengths(counts, limit + 1, looser);
  FUZZ_REQUIRE(EncodedBits(counts, looser) <= bits, "a looser limit never costs more");
  return 0;
}
