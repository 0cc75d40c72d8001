#include "coding/code_lengths.h"

#include "model/canonical_code.h"

std::vector<int> ValuesWithCodes(const CodeLengths& lengths) {
  std::vector<int> values;
  for (int v = 0; v < kByteValues; ++v) {
    if (lengths[static_cast<std::size_t>(v)] != kNoCode) values.push_back(v);
  }
  return values;
}

std::optional<std::string> CheckCodeLengths(const CodeLengths& lengths) {
  // Lengths 0..kMaxCodeLength: one slot per byte value's worth.
  static_assert(kMaxCodeLength == 255, "a length is one byte");
  std::array<int, kMaxCodeLength + 1> perLength{};
  int values = 0;
  for (const int length : lengths) {
    if (length == kNoCode) continue;
    if (length < 0 || length > kMaxCodeLength) return "a code length is out of range";
    ++perLength[static_cast<std::size_t>(length)];
    ++values;
  }
  if (values == 0) return std::nullopt;
  if (values == 1) {
    if (perLength[0] == 1) return std::nullopt;
    return "a lone byte value must have code length 0";
  }
  if (perLength[0] != 0) return "code length 0 beside other byte values";
  // Codes still free at the current length, as in a walk down the levels
  // of the code tree. Once more are free than values are left to take
  // them, the space can no longer be filled, so the count stays small
  // whatever the lengths.
  long free = 1;
  int left = values;
  for (int length = 1; length <= kMaxCodeLength; ++length) {
    free = 2 * free - perLength[static_cast<std::size_t>(length)];
    left -= perLength[static_cast<std::size_t>(length)];
    if (free < 0) return "code lengths overfill the code space";
    if (free > left) return "code lengths leave part of the code space unused";
  }
  return std::nullopt;
}

std::array<CodeBits, kByteValues> CanonicalCodeBits(const CodeLengths& lengths) {
  const std::vector<int> values = ValuesWithCodes(lengths);
  std::vector<int> valueLengths;
  valueLengths.reserve(values.size());
  for (const int v : values) valueLengths.push_back(lengths[static_cast<std::size_t>(v)]);
  const std::vector<std::string> texts = CanonicalCodes(valueLengths).value();
  std::array<CodeBits, kByteValues> codes{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    CodeBits& code = codes[static_cast<std::size_t>(values[i])];
    code.length = static_cast<int>(texts[i].size());
    for (int b = 0; b < code.length; ++b) {
      if (texts[i][static_cast<std::size_t>(b)] == '1') {
        code.words[static_cast<std::size_t>(b / 64)] |= std::uint64_t{1} << (63 - b % 64);
      }
    }
  }
  return codes;
}
