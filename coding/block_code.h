// Which code lengths a block is coded with: the tree's own, exactly as the
// code table shows them, or, under a length limit, those of the optimal
// code with no longer code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "model/byte_code_lengths.h"
#include "model/byte_count.h"

// REQUIRES: maxLength >= LeastFeasibleLength(number of values that occur).
// The lengths of the optimal code with no code longer than maxLength, the
// same as the code table's limited code. The model is not touched.
CodeLengths LimitedCodeLengthsOf(const ByteCounts& counts, int maxLength);

// A length limit below the least that the byte values to code allow.
struct LengthLimitTooShort : std::runtime_error {
  LengthLimitTooShort(int limit_, std::size_t values_, int least_);
  int limit;
  std::size_t values;
  int least;
};

// The lengths a block with these counts is coded with: TreeCodeLengths of
// them, or with `maxLength` LimitedCodeLengthsOf them. Throws
// LengthLimitTooShort when the limit is below the least that the values
// that occur allow. Safe to call on several threads at once.
CodeLengths CodeLengthsFor(const ByteCounts& counts, std::optional<int> maxLength);

// CodeLengthsFor the counts of data[0..size), counted with the census's
// count path.
CodeLengths BlockCodeLengths(const std::uint8_t* data, std::size_t size,
                             std::optional<int> maxLength);
