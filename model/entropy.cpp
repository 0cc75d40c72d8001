#include "model/entropy.h"

#include <cmath>

double EntropyOf(const Count* counts, std::size_t n) {
  long double total = 0;
  for (std::size_t i = 0; i < n; ++i) total += static_cast<long double>(counts[i]);
  if (total == 0) return 0;
  long double entropy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (counts[i] == 0) continue;
    const long double p = static_cast<long double>(counts[i]) / total;
    entropy -= p * std::log2(p);
  }
  return static_cast<double>(entropy);
}
