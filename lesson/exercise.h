// Exercises made from a seed: counts for the letters A, B, C, … drawn by a
// generator of our own, so that the same seed and settings give the same
// counts with every compiler and standard library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/huff_node.h"

constexpr int kMinExerciseSymbols = 3;
constexpr int kMaxExerciseSymbols = 26;
constexpr int kDefaultExerciseSymbols = 8;
// The seeds the window offers; the library takes any 32-bit seed.
constexpr std::uint32_t kMaxExerciseSeed = 99999999;

enum class ExerciseCounts {
  // No two letters occur equally often, and no merge meets a tie: the two
  // least counts of every merge differ from each other and from every other
  // root's, so every tie rule builds the same tree.
  kAllDifferent,
  kWithTies,  // At least two letters occur equally often.
};

// What the window offers beside the exercise's tree: nothing more, or
// tasks drawn from the same seed to code a word or decode a bit string.
enum class ExercisePractice {
  kNone,
  kEncoding,  // 符号化の練習
  kDecoding,  // 復号の練習
};

struct ExerciseSettings {
  std::uint32_t seed = 0;
  int symbols = kDefaultExerciseSymbols;  // kMinExerciseSymbols..kMaxExerciseSymbols.
  ExerciseCounts counts = ExerciseCounts::kAllDifferent;
  // Does not change the counts drawn.
  ExercisePractice practice = ExercisePractice::kNone;
};

// SplitMix64: a 64-bit state stepped by a fixed odd constant and mixed.
// Fully specified by its arithmetic, so its output is the same everywhere.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // A value in [0, bound) without modulo bias. REQUIRES: bound > 0.
  std::uint64_t Below(std::uint64_t bound);

 private:
  std::uint64_t state_;
};

// REQUIRES: settings.symbols within kMinExerciseSymbols..kMaxExerciseSymbols.
// The count of each letter, A first: each at least 1 and small enough to
// count by hand; all different with no merge meeting a tie, or with at
// least one count shared.
std::vector<Count> ExerciseCountsOf(const ExerciseSettings& settings);

// The message whose letters have `counts` (A first): each letter written as
// many times as it counts, letter after letter ("AAABBC" for 3, 2, 1).
std::string ExerciseMessage(const std::vector<Count>& counts);

// Reads "SEED" or "SEED:N" (the command line's form). Nothing when it is not
// a seed of at most kMaxExerciseSeed and, when given, a number of symbols
// within range. Counts are drawn all different.
std::optional<ExerciseSettings> ParseExerciseSpec(const std::string& text);
