#include "model/byte_count.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "model/byte_count_paths.h"

namespace {

// Large enough that the stdio layer hands reads straight to the kernel, small
// enough to stay in the L2 cache while it is counted.
constexpr std::size_t kBlockSize = std::size_t{256} * 1024;

// A block buffer that starts on a cache line. Large allocations from malloc
// start 16 bytes into a page, and reading into and counting from such a
// buffer was measurably slower.
struct FreeBuffer {
  void operator()(unsigned char* p) const { std::free(p); }
};
using BlockBuffer = std::unique_ptr<unsigned char[], FreeBuffer>;

// Block allocations left before they fail; negative: no failures.
std::atomic<int> allocationsBeforeFailure{-1};

BlockBuffer NewBlockBuffer() {
  int left = allocationsBeforeFailure.load();
  while (left > 0 && !allocationsBeforeFailure.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) throw std::bad_alloc();
  void* p = std::aligned_alloc(64, kBlockSize);
  if (p == nullptr) throw std::bad_alloc();
  return BlockBuffer(static_cast<unsigned char*>(p));
}

struct Block {
  std::size_t got;
  int readErrno;
};

// One read of up to a block. A short read is the end of what is counted.
Block ReadBlock(std::FILE* stream, unsigned char* buffer) {
  errno = 0;
  const std::size_t got = std::fread(buffer, 1, kBlockSize, stream);
  return {got, errno};
}

// CountBytes's result after the short read.
int EndStatus(std::FILE* stream, int readErrno) {
  if (std::ferror(stream)) return readErrno != 0 ? readErrno : EIO;
  return 0;
}

// Reads and counts block after block on this thread.
int CountHere(std::FILE* stream, CountPath path, unsigned char* buffer, ByteCounts& counts) {
  for (;;) {
    const Block block = ReadBlock(stream, buffer);
    CountBlockWith(path, buffer, block.got, counts);
    if (block.got < kBlockSize) return EndStatus(stream, block.readErrno);
  }
}

// What the reading thread shares with the thread that helps it count.
struct Helper {
  std::mutex mutex;
  std::condition_variable changed;
  bool idle = true;    // The helper has no block and can take the next one.
  bool ended = false;  // No more blocks come.
  std::size_t size = 0;
  BlockBuffer block = NewBlockBuffer();
};

// The helping thread: counts each block it is handed until told to end.
void HelpCount(Helper& h, CountPath path, ByteCounts& counts) {
  std::unique_lock<std::mutex> lock(h.mutex);
  for (;;) {
    h.changed.wait(lock, [&] { return !h.idle || h.ended; });
    if (h.idle) return;
    lock.unlock();
    CountBlockWith(path, h.block.get(), h.size, counts);
    lock.lock();
    h.idle = true;
  }
}

// Reads on this thread, as CountHere does, and hands each block to a second
// thread when that one is idle, else counts it here. The reads, their order
// and the stop at the first short read are those of CountHere, so exactly the
// same bytes are counted however the file changes meanwhile; only some of the
// counting moves, and each thread counts blocks it did not have to wait for.
// Returns false, having read nothing, when no thread can be started.
bool CountWithAHelper(std::FILE* stream, CountPath path, ByteCounts& counts, int& status) {
  Helper h;
  ByteCounts helped{};
  std::thread helper;
  try {
    helper = std::thread(HelpCount, std::ref(h), path, std::ref(helped));
  } catch (const std::system_error&) {
    return false;
  }
  // Whatever happens here, the helper is told to end and is waited for.
  struct EndAndJoin {
    Helper& h;
    std::thread& helper;
    ~EndAndJoin() {
      {
        const std::lock_guard<std::mutex> lock(h.mutex);
        h.ended = true;
      }
      h.changed.notify_one();
      helper.join();
    }
  };
  {
    const EndAndJoin guard{h, helper};
    // This thread's buffer and the helper's are swapped at each hand-over.
    BlockBuffer mine = NewBlockBuffer();
    for (;;) {
      const Block block = ReadBlock(stream, mine.get());
      bool handed = false;
      {
        const std::lock_guard<std::mutex> lock(h.mutex);
        if (h.idle) {
          std::swap(mine, h.block);
          h.size = block.got;
          h.idle = false;
          handed = true;
        }
      }
      if (handed) {
        h.changed.notify_one();
      } else {
        CountBlockWith(path, mine.get(), block.got, counts);
      }
      if (block.got < kBlockSize) {
        status = EndStatus(stream, block.readErrno);
        break;
      }
    }
  }
  for (int v = 0; v < kByteValues; ++v) counts[v] += helped[v];
  return true;
}

}  // namespace

void FailBlockAllocationsAfter(int successes) { allocationsBeforeFailure = successes; }

int CountBytes(std::FILE* stream, ByteCounts& counts) {
  const CountPath path = ChosenCountPath();
  const BlockBuffer buffer = NewBlockBuffer();
  // A stream of at most one block is counted here: a thread would cost more
  // than it saves.
  const Block first = ReadBlock(stream, buffer.get());
  CountBlockWith(path, buffer.get(), first.got, counts);
  if (first.got < kBlockSize) return EndStatus(stream, first.readErrno);
  int status = 0;
  if (CountWithAHelper(stream, path, counts, status)) return status;
  return CountHere(stream, path, buffer.get(), counts);
}
