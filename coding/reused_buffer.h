// A buffer that a coder writes into again and again: allocated once, grown
// only when a larger size is asked for, and never filled with zeros, so
// that its pages are touched by the coder's own writes and only once over
// the life of a stream. On a machine where a first touch of a page costs
// more than coding it, this is what keeps the coder fast.
#pragma once

#include <cstddef>
#include <cstdint>

class ReusedBuffer {
 public:
  ReusedBuffer() = default;
  ~ReusedBuffer();
  ReusedBuffer(const ReusedBuffer&) = delete;
  ReusedBuffer& operator=(const ReusedBuffer&) = delete;
  ReusedBuffer(ReusedBuffer&& other) noexcept;
  ReusedBuffer& operator=(ReusedBuffer&& other) noexcept;

  // Makes data()[0..size) writable. The content is kept only up to `keep`
  // bytes (at most the old capacity); the rest is unspecified.
  void Reserve(std::size_t size, std::size_t keep = 0);

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t capacity() const { return capacity_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t capacity_ = 0;
};
