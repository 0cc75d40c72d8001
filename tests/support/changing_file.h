// A file that grows or shrinks while a reader under test reads it. The file
// is made of blocks, block k filled with byte value k, so the counts of what
// was read show exactly which prefix of the content that was.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "tests/support/byte_counts.h"

// The size of one block. Block k lies at offset k * kBlock.
constexpr std::size_t kBlock = 64 * 1024;
// The number of blocks at which a growing file stops growing, and a bound on
// the blocks any block file holds (block values stay below 256).
constexpr std::size_t kMaxBlocks = 256;

// The counts of the first `length` bytes of a block file: kBlock of each
// value below length / kBlock, then the rest of the last, partial block.
Counts PrefixCounts(std::uint64_t length);

// Writes block `k` at its place in the file open for writing at `fd`. Fails
// the running test (fatally, within this call) when the write falls short.
void WriteBlock(int fd, std::size_t k);

// Changes the block file at `fd` from a thread, one block at a time, every
// 300 microseconds, until Stop() or until there is nothing left to change.
class BlockChanger {
 public:
  // `fd` is open for reading and writing and holds blocks 0 to
  // startBlocks - 1; the caller keeps it open until Stop() and closes it.
  // `direction` +1 appends blocks up to kMaxBlocks; -1 cuts the file back a
  // block at a time down to nothing. There must be at least one change to
  // make. Returns once the first change has been tried, so that a reader
  // started afterwards meets a file that is already changing. A change that
  // fails fails the running test and ends the changes.
  BlockChanger(int fd, std::size_t startBlocks, int direction);
  // Stop()s.
  ~BlockChanger();
  BlockChanger(const BlockChanger&) = delete;
  BlockChanger& operator=(const BlockChanger&) = delete;

  // Ends the changes and returns the number of blocks the file was left
  // with. Safe to call more than once.
  std::size_t Stop();

 private:
  void Change();

  const int fd_;
  const int direction_;
  std::size_t blocks_;  // Written by the thread only until it is joined.
  std::atomic<bool> stop_{false};
  std::atomic<bool> changed_{false};
  std::thread thread_;
};

// A block file that changes from the moment it is made:
// a reader started afterwards meets a file that is already changing.
class ChangingBlockFile {
 public:
  // Makes `path` with `startBlocks` blocks and starts changing it in
  // `direction` (+1 grows, -1 shrinks; see BlockChanger). Fails the running
  // test when the file cannot be made.
  ChangingBlockFile(const std::string& path, std::size_t startBlocks, int direction);
  // Stop()s.
  ~ChangingBlockFile();
  ChangingBlockFile(const ChangingBlockFile&) = delete;
  ChangingBlockFile& operator=(const ChangingBlockFile&) = delete;

  // The file's size when the changes started and when they ended.
  struct Sizes {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
  };
  // Ends the changes and closes the file. Safe to call more than once.
  Sizes Stop();

 private:
  int fd_ = -1;
  std::size_t startBlocks_;
  std::unique_ptr<BlockChanger> changer_;
  Sizes sizes_;
};
