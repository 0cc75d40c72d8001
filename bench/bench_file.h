// A large scratch file for the throughput benchmarks: created once with
// deterministic content, warmed into the page cache, deleted when done.
#pragma once

#include <cstdint>
#include <string>

class BenchFile {
 public:
  // Writes `size` bytes of SampleContent (fixed seed, so every run and every
  // machine reads the same bytes) to a new file in $TMPDIR, or /tmp when it
  // is unset, flushes it to disk so that write-back does not disturb the
  // timings, and reads it back once so it sits in the page cache.
  // Throws std::system_error when the file cannot be made.
  explicit BenchFile(std::uint64_t size);
  ~BenchFile();  // Deletes the file.

  BenchFile(const BenchFile&) = delete;
  BenchFile& operator=(const BenchFile&) = delete;

  const std::string& path() const { return path_; }
  std::uint64_t size() const { return size_; }

 private:
  std::string path_;
  std::uint64_t size_;
};
