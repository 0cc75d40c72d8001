#include "tests/support/fifo_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <utility>

IgnoreSigpipe::IgnoreSigpipe() { previous_ = std::signal(SIGPIPE, SIG_IGN); }

IgnoreSigpipe::~IgnoreSigpipe() { std::signal(SIGPIPE, previous_); }

FifoWriter::FifoWriter(std::string path, std::string payload)
    : path_(std::move(path)), payload_(std::move(payload)), thread_([this] { Write(); }) {}

FifoWriter::~FifoWriter() { Finish(); }

std::size_t FifoWriter::Finish() {
  if (thread_.joinable()) {
    // A reader that opens and closes at once lets a writer still waiting in
    // open() go on; its writes then fail and it stops.
    const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) close(fd);
    thread_.join();
  }
  return written_;
}

void FifoWriter::Write() {
  const int fd = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  // Uneven pieces, so the reader sees reads of many sizes.
  std::size_t piece = 1;
  while (written_ < payload_.size()) {
    const std::size_t n = std::min(piece, payload_.size() - written_);
    const ssize_t got = write(fd, payload_.data() + written_, n);
    if (got <= 0) break;
    written_ += static_cast<std::size_t>(got);
    piece = piece * 3 % 70001 + 1;
  }
  close(fd);
}
