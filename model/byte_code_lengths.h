// A code length for each of the 256 byte values: what a tree gives its
// leaves, and all that an encoder and a decoder need to agree on a
// canonical prefix code.
#pragma once

#include <array>

#include "model/byte_values.h"

// A byte value that does not occur has no code.
constexpr int kNoCode = -1;

// lengths[v] is the code length of byte value v, or kNoCode.
using CodeLengths = std::array<int, kByteValues>;

// A CodeLengths with no codes at all.
inline CodeLengths NoCodes() {
  CodeLengths lengths;
  lengths.fill(kNoCode);
  return lengths;
}
