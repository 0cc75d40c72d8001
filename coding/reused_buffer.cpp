#include "coding/reused_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Sizes are rounded up to whole 2 MiB pages, so that a buffer can be backed
// by huge pages where the system offers them.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Small buffers are not rounded up to a whole huge page.
constexpr std::size_t kRoundFrom = kHugePage / 2;

std::size_t Rounded(std::size_t size) {
  if (size < kRoundFrom) return size;
  return (size + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

ReusedBuffer::~ReusedBuffer() { ::operator delete (data_, std::align_val_t{kHugePage}); }

ReusedBuffer::ReusedBuffer(ReusedBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)) {}

ReusedBuffer& ReusedBuffer::operator=(ReusedBuffer&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(capacity_, other.capacity_);
  return *this;
}

void ReusedBuffer::Reserve(std::size_t size, std::size_t keep) {
  if (size <= capacity_) return;
  const std::size_t capacity = Rounded(std::max(size, capacity_ + capacity_ / 2));
  auto* grown = static_cast<std::uint8_t*>(::operator new (capacity, std::align_val_t{kHugePage}));
  if (keep > 0) std::memcpy(grown, data_, std::min(keep, capacity_));
  ::operator delete (data_, std::align_val_t{kHugePage});
  data_ = grown;
  capacity_ = capacity;
}
