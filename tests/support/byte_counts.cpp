#include "tests/support/byte_counts.h"

Counts CountsOf(const std::string& bytes) {
  Counts counts;
  for (const char c : bytes) ++counts[static_cast<unsigned char>(c)];
  return counts;
}

std::uint64_t CountOf(const Counts& counts, int value) {
  const auto found = counts.find(value);
  return found == counts.end() ? 0 : found->second;
}

std::uint64_t Sum(const Counts& counts) {
  std::uint64_t sum = 0;
  for (const auto& entry : counts) sum += entry.second;
  return sum;
}

std::string MixedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // A fixed linear congruential sequence: its top byte takes every value.
  std::uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}
