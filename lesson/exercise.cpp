#include "lesson/exercise.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <numeric>

namespace {

// The largest count drawn: small enough to count by hand, large enough for
// every letter to have its own count.
std::uint64_t LargestCount(const ExerciseSettings& settings) {
  const auto n = static_cast<std::uint64_t>(settings.symbols);
  return settings.counts == ExerciseCounts::kAllDifferent ? std::max<std::uint64_t>(12, 2 * n)
                                                          : std::max<std::uint64_t>(4, n / 2 + 2);
}

// The seed and settings mixed into one starting state, so that the two
// ways of drawing do not share their first values.
std::uint64_t StartingState(const ExerciseSettings& settings) {
  return (static_cast<std::uint64_t>(settings.seed) << 16) ^
         (static_cast<std::uint64_t>(settings.symbols) << 8) ^
         (settings.counts == ExerciseCounts::kWithTies ? 1U : 0U);
}

// True when every merge of the tree of `counts` takes two roots of counts
// that differ from each other and from every other root's: whichever way
// equal counts are ordered, the same two roots merge, the lesser on the 0
// side, so every tie rule builds the same tree.
bool NoMergeMeetsATie(std::vector<Count> roots) {
  std::sort(roots.begin(), roots.end());
  while (roots.size() > 1) {
    if (roots[0] == roots[1] || (roots.size() > 2 && roots[1] == roots[2])) return false;
    const Count joined = roots[0] + roots[1];
    roots.erase(roots.begin(), roots.begin() + 2);
    roots.insert(std::upper_bound(roots.begin(), roots.end(), joined), joined);
  }
  return true;
}

bool ParseNumber(const std::string& text, std::uint64_t limit, std::uint64_t& value) {
  if (text.empty() || text.size() > 10) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value <= limit;
}

}  // namespace

std::uint64_t SplitMix64::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t SplitMix64::Below(std::uint64_t bound) {
  assert(bound > 0);
  // Values from the top partial run of `bound` would make the low results
  // more likely: draw again.
  const std::uint64_t limit = ~0ULL - (~0ULL % bound);
  std::uint64_t value = Next();
  while (value >= limit) value = Next();
  return value % bound;
}

std::vector<Count> ExerciseCountsOf(const ExerciseSettings& settings) {
  assert(settings.symbols >= kMinExerciseSymbols && settings.symbols <= kMaxExerciseSymbols);
  const auto n = static_cast<std::size_t>(settings.symbols);
  const std::uint64_t largest = LargestCount(settings);
  SplitMix64 random(StartingState(settings));
  std::vector<Count> counts;
  if (settings.counts == ExerciseCounts::kAllDifferent) {
    // The first n places of a shuffle of 1..largest (Fisher–Yates, from the
    // front), drawn again until no merge meets a tie. Even for 26 letters
    // about one draw in 250 is kept: the loop ends after a few hundred.
    std::vector<Count> pool(static_cast<std::size_t>(largest));
    do {
      std::iota(pool.begin(), pool.end(), Count{1});
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + static_cast<std::size_t>(random.Below(pool.size() - i));
        std::swap(pool[i], pool[j]);
      }
      counts.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n));
    } while (!NoMergeMeetsATie(counts));
    return counts;
  }
  for (std::size_t i = 0; i < n; ++i) counts.push_back(1 + random.Below(largest));
  std::vector<Count> sorted = counts;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
    // No tie drawn: one letter takes another's count.
    const std::size_t from = static_cast<std::size_t>(random.Below(n));
    const std::size_t to = (from + 1 + static_cast<std::size_t>(random.Below(n - 1))) % n;
    counts[to] = counts[from];
  }
  return counts;
}

std::string ExerciseMessage(const std::vector<Count>& counts) {
  std::string message;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    message.append(static_cast<std::size_t>(counts[i]), static_cast<char>('A' + i));
  }
  return message;
}

std::optional<ExerciseSettings> ParseExerciseSpec(const std::string& text) {
  ExerciseSettings settings;
  const std::size_t colon = text.find(':');
  std::uint64_t seed = 0;
  if (!ParseNumber(text.substr(0, colon), kMaxExerciseSeed, seed)) return std::nullopt;
  settings.seed = static_cast<std::uint32_t>(seed);
  if (colon != std::string::npos) {
    std::uint64_t symbols = 0;
    if (!ParseNumber(text.substr(colon + 1), kMaxExerciseSymbols, symbols) ||
        symbols < static_cast<std::uint64_t>(kMinExerciseSymbols)) {
      return std::nullopt;
    }
    settings.symbols = static_cast<int>(symbols);
  }
  return settings;
}
