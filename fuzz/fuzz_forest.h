// Builds a model from a fuzz input read as counts rather than as file
// contents, so that a short input can stand for a large file: every byte
// value, wide counts and many equal counts are all within reach.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/byte_count.h"

// Reads bytes off the front of a fuzz input; past its end every read is 0.
class FuzzReader {
 public:
  FuzzReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return used_ < size_ ? data_[used_++] : 0; }
  std::uint64_t Bytes(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  bool Done() const { return used_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

// Reads a shift byte and then (byte value, 16-bit count) triples to the end
// of the input: the count of that value is raised by count << shift. The
// shift is at most 40, so the 256 counts add up to less than 2^64, as those
// of any real file do.
ByteCounts ReadCounts(FuzzReader& reader);

// Resets the model and builds its starting forest from `counts`, as the
// census does for a file with those counts.
void OpenCounts(const ByteCounts& counts);
