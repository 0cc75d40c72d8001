#include "bench/bench_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include "bench/sample_content.h"

namespace {

constexpr std::uint64_t kSeed = 0x4875666656696577ULL;
constexpr std::size_t kChunk = 1 << 20;

// Paths of the files that exist right now, so that an interrupted run
// (Ctrl-C) does not leave gigabytes behind. Fixed-size C strings because the
// signal handler may only call async-signal-safe functions.
constexpr int kMaxLiveFiles = 4;
char liveFiles[kMaxLiveFiles][4096];

void RemoveLiveFilesAndDie(int sig) {
  for (auto& path : liveFiles) {
    if (path[0] != '\0') unlink(path);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void TrackLive(const std::string& path, bool live) {
  static bool handlersInstalled = false;
  if (!handlersInstalled) {
    std::signal(SIGINT, RemoveLiveFilesAndDie);
    std::signal(SIGTERM, RemoveLiveFilesAndDie);
    handlersInstalled = true;
  }
  for (auto& slot : liveFiles) {
    if (live && slot[0] == '\0' && path.size() < sizeof slot) {
      std::memcpy(slot, path.c_str(), path.size() + 1);
      return;
    }
    if (!live && path == slot) {
      slot[0] = '\0';
      return;
    }
  }
}

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, const unsigned char* p, std::size_t n, const std::string& path) {
  while (n > 0) {
    const ssize_t done = write(fd, p, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      Fail("writing " + path);
    }
    p += done;
    n -= static_cast<std::size_t>(done);
  }
}

void ReadAll(const std::string& path, unsigned char* buffer) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("opening " + path);
  for (;;) {
    const ssize_t got = read(fd, buffer, kChunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int saved = errno;
      close(fd);
      errno = saved;
      Fail("reading " + path);
    }
    if (got == 0) break;
  }
  close(fd);
}

}  // namespace

BenchFile::BenchFile(std::uint64_t size) : size_(size) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern =
      std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/huff_census_bench-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) Fail("creating a file like " + pattern);
  path_ = name.data();
  TrackLive(path_, true);

  const std::unique_ptr<unsigned char[]> chunk(new unsigned char[kChunk]);
  try {
    SampleContent content(kSeed);
    for (std::uint64_t left = size; left > 0;) {
      const std::size_t n = left < kChunk ? static_cast<std::size_t>(left) : kChunk;
      content.Fill(chunk.get(), n);
      WriteAll(fd, chunk.get(), n, path_);
      left -= n;
    }
    if (fdatasync(fd) != 0) Fail("flushing " + path_);
  } catch (...) {
    close(fd);
    unlink(path_.c_str());
    TrackLive(path_, false);
    throw;
  }
  close(fd);
  try {
    ReadAll(path_, chunk.get());
  } catch (...) {
    unlink(path_.c_str());
    TrackLive(path_, false);
    throw;
  }
}

BenchFile::~BenchFile() {
  unlink(path_.c_str());
  TrackLive(path_, false);
}
