#include "tests/support/changing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

Counts PrefixCounts(std::uint64_t length) {
  Counts counts;
  for (std::size_t k = 0; length > 0; ++k) {
    const std::uint64_t n = std::min<std::uint64_t>(length, kBlock);
    counts[static_cast<int>(k)] = n;
    length -= n;
  }
  return counts;
}

void WriteBlock(int fd, std::size_t k) {
  const std::string block(kBlock, static_cast<char>(k));
  ASSERT_EQ(pwrite(fd, block.data(), block.size(), static_cast<off_t>(k * kBlock)),
            static_cast<ssize_t>(block.size()));
}

BlockChanger::BlockChanger(int fd, std::size_t startBlocks, int direction)
    : fd_(fd), direction_(direction), blocks_(startBlocks) {
  thread_ = std::thread([this] { Change(); });
  while (!changed_) std::this_thread::yield();
}

BlockChanger::~BlockChanger() { Stop(); }

std::size_t BlockChanger::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  return blocks_;
}

void BlockChanger::Change() {
  while (!stop_ && (direction_ > 0 ? blocks_ < kMaxBlocks : blocks_ > 0)) {
    bool ok = true;
    if (direction_ > 0) {
      WriteBlock(fd_, blocks_);
      ++blocks_;
    } else {
      --blocks_;
      ok = ftruncate(fd_, static_cast<off_t>(blocks_ * kBlock)) == 0;
    }
    changed_ = true;  // Also on failure: the constructor waits for it.
    ASSERT_TRUE(ok) << std::strerror(errno);
    // Paced, so that the changes go on while the reader runs rather than
    // being over before it starts. The outcome does not depend on it.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
}

ChangingBlockFile::ChangingBlockFile(const std::string& path, std::size_t startBlocks,
                                     int direction)
    : startBlocks_(startBlocks) {
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    // A fatal failure, which a constructor cannot end on itself.
    [&] { FAIL() << path << ": " << std::strerror(errno); }();
    return;
  }
  for (std::size_t k = 0; k < startBlocks; ++k) WriteBlock(fd_, k);
  changer_ = std::make_unique<BlockChanger>(fd_, startBlocks, direction);
}

ChangingBlockFile::~ChangingBlockFile() { Stop(); }

ChangingBlockFile::Sizes ChangingBlockFile::Stop() {
  if (changer_) {
    sizes_ = {startBlocks_ * kBlock, changer_->Stop() * kBlock};
    changer_.reset();
  }
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  return sizes_;
}
