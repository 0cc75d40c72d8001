// Figures of a code's lengths: how many symbols have each length, Kraft's
// sum as an exact fraction, and what every length limit costs. Numbers only;
// the windows and huffdump word them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/huff_node.h"
#include "model/length_limit.h"

// How many symbols have one code length.
struct LengthBin {
  int length = 0;
  std::size_t symbols = 0;
};

// REQUIRES: every length >= 0.
// One bin per length that some symbol has, ascending by length.
std::vector<LengthBin> LengthHistogram(const std::vector<int>& lengths);

// Kraft's sum, the sum of 2^-length, as a reduced fraction
// numerator / 2^denominatorLog2. Lengths go up to 255, so the numerator is a
// number of up to 264 bits, held as 32-bit limbs, least significant first.
struct KraftFraction {
  std::vector<std::uint32_t> numerator;
  int denominatorLog2 = 0;
};

// REQUIRES: every length in 0..4095.
// Kraft's sum of `lengths`, reduced (the numerator odd, or the fraction
// 0/1 or an integer over 2^0). Nothing for fewer than two symbols, where a
// code has no sum to speak of.
std::optional<KraftFraction> KraftSum(const std::vector<int>& lengths);

// The fraction in decimal, "numerator/denominator": "1/1" for a complete
// code, "3/4" for lengths {1, 2}.
std::string FractionText(const KraftFraction& fraction);

// What one length limit costs against the unlimited optimum.
struct LimitCost {
  int maxLength = 0;
  WideCount bits = 0;       // The optimal limited code's sum of count x length.
  WideCount extraBits = 0;  // bits minus the unlimited optimum's.
  // extraBits in percent of the unlimited optimum (0 when that is 0).
  long double extraPercent = 0;
};

// REQUIRES: no count is 0.
// One entry per limit L from the least that works (at least 1) up to
// `longest`, ascending, each with the optimal length-limited code of
// `counts` (LimitedCodeLengths). Empty for fewer than two symbols or when
// `longest` is below the least limit.
std::vector<LimitCost> LimitCosts(const std::vector<Count>& counts, int longest);
