// The code lengths that huffdump --encode uses: the tree's own, exactly as
// the code table shows them, or those of the optimal length-limited code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "coding/code_lengths.h"
#include "model/byte_count.h"
#include "tools/tree_code_lengths.h"

// The counts of the byte values in data[0..size), with the census's count
// path; a large input is counted in two halves on two threads.
ByteCounts CountBytesOf(const std::uint8_t* data, std::size_t size);

// REQUIRES: maxLength >= LeastFeasibleLength(number of values that occur).
// The lengths of the optimal code with no code longer than maxLength, as
// `huffdump --max-length` shows them. The model is not touched.
CodeLengths LimitedCodeLengthsOf(const ByteCounts& counts, int maxLength);

// A length limit below the least that the byte values to code allow.
struct LengthLimitTooShort : std::runtime_error {
  LengthLimitTooShort(int limit_, std::size_t values_, int least_);
  int limit;
  std::size_t values;
  int least;
};

// The lengths that --encode gives one block: TreeCodeLengths of its counts,
// or with `maxLength` LimitedCodeLengthsOf them; throws LengthLimitTooShort
// when the limit is below the least that the block's values allow. Safe to
// call on several threads at once.
CodeLengths BlockCodeLengths(const std::uint8_t* data, std::size_t size,
                             std::optional<int> maxLength);
