// Feeding a named pipe from the test: a writer thread that sends a payload in
// uneven pieces, and the guard that keeps the test process alive when the
// reader goes away first.
#pragma once

#include <cstddef>
#include <string>
#include <thread>

// While it lives, SIGPIPE is ignored, so that a write into a pipe whose
// reader has gone away fails with EPIPE instead of killing the test process
// (and every test after it). The previous disposition is restored on
// destruction. Process-wide: hold one at a time.
class IgnoreSigpipe {
 public:
  IgnoreSigpipe();
  ~IgnoreSigpipe();
  IgnoreSigpipe(const IgnoreSigpipe&) = delete;
  IgnoreSigpipe& operator=(const IgnoreSigpipe&) = delete;

 private:
  void (*previous_)(int);
};

// Writes `payload` into the FIFO at `path` from a thread started by the
// constructor, in pieces of many sizes, then closes it. `path` must already be
// a FIFO. Opening it for writing waits for a reader, so the thread is released
// by the reader under test, or by Finish() when no reader ever came. Hold an
// IgnoreSigpipe while it runs: a reader may close before the payload is out.
class FifoWriter {
 public:
  FifoWriter(std::string path, std::string payload);
  // Finish()es.
  ~FifoWriter();
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;

  // Waits for the writer thread to end and returns the number of bytes the
  // reader took: the payload's size when it was read to its end. Safe to call
  // more than once.
  std::size_t Finish();

 private:
  void Write();

  std::string path_;
  std::string payload_;
  std::size_t written_ = 0;
  std::thread thread_;
};
