#include "model/code_stats.h"

#include <algorithm>
#include <map>

std::vector<LengthBin> LengthHistogram(const std::vector<int>& lengths) {
  std::map<int, std::size_t> bins;
  for (const int length : lengths) ++bins[length];
  std::vector<LengthBin> histogram;
  histogram.reserve(bins.size());
  for (const auto& [length, symbols] : bins) histogram.push_back({length, symbols});
  return histogram;
}

namespace {

using Limbs = std::vector<std::uint32_t>;

// Adds 2^bit to `number`, growing it as needed.
void AddPowerOfTwo(Limbs& number, int bit) {
  std::size_t limb = static_cast<std::size_t>(bit) / 32;
  std::uint64_t carry = std::uint64_t{1} << (bit % 32);
  while (carry != 0) {
    if (limb >= number.size()) number.resize(limb + 1, 0);
    const std::uint64_t sum = std::uint64_t{number[limb]} + carry;
    number[limb] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
    ++limb;
  }
}

bool IsZero(const Limbs& number) {
  return std::all_of(number.begin(), number.end(), [](std::uint32_t limb) { return limb == 0; });
}

void HalveInPlace(Limbs& number) {
  for (std::size_t i = 0; i < number.size(); ++i) {
    number[i] >>= 1;
    if (i + 1 < number.size()) number[i] |= (number[i + 1] & 1u) << 31;
  }
}

std::string DecimalOf(Limbs number) {
  std::string text;
  do {
    // Long division by 10 from the top limb down.
    std::uint64_t remainder = 0;
    for (std::size_t i = number.size(); i-- > 0;) {
      const std::uint64_t part = (remainder << 32) | number[i];
      number[i] = static_cast<std::uint32_t>(part / 10);
      remainder = part % 10;
    }
    text.insert(text.begin(), static_cast<char>('0' + remainder));
  } while (!IsZero(number));
  return text;
}

}  // namespace

std::optional<KraftFraction> KraftSum(const std::vector<int>& lengths) {
  if (lengths.size() < 2) return std::nullopt;
  KraftFraction fraction;
  fraction.denominatorLog2 = *std::max_element(lengths.begin(), lengths.end());
  // Each 2^-l is 2^(D - l) / 2^D.
  for (const int length : lengths)
    AddPowerOfTwo(fraction.numerator, fraction.denominatorLog2 - length);
  while (fraction.denominatorLog2 > 0 && !fraction.numerator.empty() &&
         (fraction.numerator[0] & 1u) == 0) {
    HalveInPlace(fraction.numerator);
    --fraction.denominatorLog2;
  }
  return fraction;
}

std::string FractionText(const KraftFraction& fraction) {
  Limbs denominator;
  AddPowerOfTwo(denominator, fraction.denominatorLog2);
  return DecimalOf(fraction.numerator) + "/" + DecimalOf(denominator);
}

std::vector<LimitCost> LimitCosts(const std::vector<Count>& counts, int longest) {
  std::vector<LimitCost> costs;
  const std::size_t n = counts.size();
  if (n < 2) return costs;
  // A limit of n - 1 never binds: that is the unlimited optimum.
  const int unbound = static_cast<int>(std::min<std::size_t>(n - 1, 4096));
  const WideCount optimum = EncodedBits(counts, LimitedCodeLengths(counts, unbound));
  for (int limit = std::max(1, LeastFeasibleLength(n)); limit <= longest; ++limit) {
    LimitCost cost;
    cost.maxLength = limit;
    cost.bits = limit >= unbound ? optimum : EncodedBits(counts, LimitedCodeLengths(counts, limit));
    cost.extraBits = cost.bits - optimum;
    if (optimum != 0) {
      cost.extraPercent =
          static_cast<long double>(cost.extraBits) * 100 / static_cast<long double>(optimum);
    }
    costs.push_back(cost);
  }
  return costs;
}
