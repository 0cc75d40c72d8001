// A request to stop that reaches a thread however it waits: a flag to test
// between steps, and a descriptor that becomes readable, to poll() beside
// the descriptors the thread waits on.
#pragma once

#include <atomic>

class CancelSignal {
 public:
  // Throws std::system_error when no descriptor can be made.
  CancelSignal();
  ~CancelSignal();
  CancelSignal(const CancelSignal&) = delete;
  CancelSignal& operator=(const CancelSignal&) = delete;

  // From any thread, any number of times.
  void Raise() noexcept;
  bool Raised() const noexcept { return raised_.load(); }
  // Readable (POLLIN) from the first Raise on, for ever.
  int Descriptor() const noexcept { return fd_; }

 private:
  int fd_;
  std::atomic<bool> raised_{false};
};
