/*
 * Owns one page-aligned block that grows on request and never shrinks, with moves handing the
 * block over instead of copying it.
 */
#include "coding/reused_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Page-aligned, so that the buffer's pages are its own.
constexpr std::size_t kAlignment = 4096;

}  // namespace

ReusedBuffer::~ReusedBuffer() { ::operator delete (data_, std::align_val_t{kAlignment}); }

ReusedBuffer::ReusedBuffer(ReusedBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)) {}

// The old block goes to `other`, which frees it later.
ReusedBuffer& ReusedBuffer::operator=(ReusedBuffer&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(capacity_, other.capacity_);
  return *this;
}

void ReusedBuffer::Reserve(std::size_t size, std::size_t keep) {
  if (size <= capacity_) return;
  // Growing by at least half keeps reallocations few: from 4096, a request for 5000 gives 6144.
  const std::size_t capacity = std::max(size, capacity_ + capacity_ / 2);
  auto* grown = static_cast<std::uint8_t*>(::operator new (capacity, std::align_val_t{kAlignment}));
  // Skipped for zero, as `data_` may still be null.
  if (keep > 0) std::memcpy(grown, data_, std::min(keep, capacity_));
  ::operator delete (data_, std::align_val_t{kAlignment});
  data_ = grown;
  capacity_ = capacity;
}
