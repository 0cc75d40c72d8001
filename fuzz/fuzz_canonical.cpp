// Fuzz target for canonical codes. Lengths that break Kraft's inequality
// must be refused; for all others each code must have its symbol's length,
// no code may be a prefix of another, and the codes must be handed out in
// order of (length, symbol): each one is, read as a binary fraction, exactly
// the sum of 2^-length over the symbols before it in that order. That sum is
// kept exactly, as lengths reach 255 bits.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "model/canonical_code.h"

namespace {

// A sum of powers 2^-length, length 0..255, kept exactly as bits, most
// significant first: a 16-bit integer part (room for far more terms than an
// input holds), then the places 2^-1 to 2^-256.
class ExactSum {
 public:
  // Adds 2^-length.
  void AddPower(int length) {
    for (std::size_t i = kInteger + static_cast<std::size_t>(length) - 1;; --i) {
      if (bits_[i] == 0) {
        bits_[i] = 1;
        return;
      }
      bits_[i] = 0;
      if (i == 0) return;
    }
  }
  bool AtMostOne() const {
    const bool whole = std::any_of(bits_.begin(), bits_.begin() + kInteger - 1,
                                   [](std::uint8_t b) { return b != 0; });
    if (whole) return false;
    if (bits_[kInteger - 1] == 0) return true;
    return std::all_of(bits_.begin() + kInteger, bits_.end(),
                       [](std::uint8_t b) { return b == 0; });
  }
  // The first `length` binary places as '0'/'1' text.
  std::string Places(std::size_t length) const {
    std::string text;
    for (std::size_t k = 0; k < length; ++k) text += bits_[kInteger + k] != 0 ? '1' : '0';
    return text;
  }
  // Whether the integer part and every place after the first `length` are 0.
  bool ZeroBeyond(std::size_t length) const {
    return std::all_of(bits_.begin(), bits_.begin() + kInteger,
                       [](std::uint8_t b) { return b == 0; }) &&
           std::all_of(bits_.begin() + kInteger + static_cast<std::ptrdiff_t>(length), bits_.end(),
                       [](std::uint8_t b) { return b == 0; });
  }

 private:
  static constexpr std::size_t kInteger = 16;
  std::array<std::uint8_t, kInteger + 256> bits_{};
};

}  // namespace

// Input: a length per byte, in one of two readings chosen by the first
// byte: the byte itself (0..255), or a short length 1..16 (most sets that
// fit Kraft's inequality are made of short lengths).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 1024) return 0;
  const bool shortLengths = data[0] % 2 == 0;
  std::vector<int> lengths;
  for (std::size_t i = 1; i < size; ++i) {
    lengths.push_back(shortLengths ? 1 + data[i] % 16 : data[i]);
  }

  ExactSum kraft;
  for (const int length : lengths) kraft.AddPower(length);
  const auto codes = CanonicalCodes(lengths);
  if (!kraft.AtMostOne()) {
    FUZZ_REQUIRE(!codes, "lengths over Kraft's sum of 1 have no codes");
    return 0;
  }
  FUZZ_REQUIRE(codes.has_value(), "lengths within Kraft's sum of 1 have codes");
  FUZZ_REQUIRE(codes->size() == lengths.size(), "one code per length");

  std::vector<std::size_t> order(lengths.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return lengths[a] != lengths[b] ? lengths[a] < lengths[b] : a < b;
  });
  ExactSum before;
  for (const std::size_t symbol : order) {
    const std::string& code = (*codes)[symbol];
    const auto length = static_cast<std::size_t>(lengths[symbol]);
    FUZZ_REQUIRE(code.size() == length, "a code has its symbol's length");
    FUZZ_REQUIRE(code.find_first_not_of("01") == std::string::npos, "a code is '0'/'1' text");
    FUZZ_REQUIRE(before.ZeroBeyond(length) && before.Places(length) == code,
                 "a code is the sum of 2^-length over the symbols before it");
    before.AddPower(static_cast<int>(length));
  }

  // Prefix-free, checked directly: sorted as text, a code that is a prefix
  // of another stands right before one of them.
  std::vector<std::string> sorted = *codes;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    FUZZ_REQUIRE(sorted[i].compare(0, sorted[i - 1].size(), sorted[i - 1]) != 0,
                 "no code is a prefix of another");
  }
  return 0;
}
