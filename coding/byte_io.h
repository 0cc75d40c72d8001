// Where the stream coders read their input and write their output: a file,
// a pipe or memory. Failures are exceptions of the implementation's own
// kind; the coders let them through once their threads have stopped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes into p[0..size); returns how many, 0 only at
  // the end of the input.
  virtual std::size_t Read(std::uint8_t* p, std::size_t size) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of p[0..size).
  virtual void Write(const std::uint8_t* p, std::size_t size) = 0;
};

// Reads bytes held in memory, which must outlive it.
class MemorySource : public ByteSource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}
  std::size_t Read(std::uint8_t* p, std::size_t size) override {
    const std::size_t n = std::min(size, left_);
    if (n > 0) std::memcpy(p, data_, n);
    data_ += n;
    left_ -= n;
    return n;
  }

 private:
  const std::uint8_t* data_;
  std::size_t left_;
};

// Appends to a vector.
class VectorSink : public ByteSink {
 public:
  explicit VectorSink(std::vector<std::uint8_t>& out) : out_(out) {}
  void Write(const std::uint8_t* p, std::size_t size) override {
    out_.insert(out_.end(), p, p + size);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

// Reads until p[0..size) is full or the input ends; returns the bytes read.
inline std::size_t ReadFull(ByteSource& source, std::uint8_t* p, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const std::size_t n = source.Read(p + got, size - got);
    if (n == 0) break;
    got += n;
  }
  return got;
}
