// census_bench: how fast the census counts a large file in the page cache,
// next to yardsticks written apart from it, with the ratios, in one run.
//
//   census_bench [--file_mib=N] [--repeats=N]
//
// Writes a scratch file of N MiB (default 1024) of pseudo-random bytes in
// $TMPDIR (or /tmp), reads it once so that it sits in the page cache, and
// times each of these as the best of --repeats rounds (default 3):
//   - every count path of this CPU on a 256 KiB block in memory, and over the
//     file in 256 KiB fread blocks;
//   - TakeCensus on the file, as the Open command runs it;
//   - the whole `huffdump --codes FILE` process;
//   - a plain four-table count over 256 KiB fread blocks, written here;
//   - the naive fgetc loop, on the first sixteenth of the file;
//   - `cat FILE > /dev/null`.
// Rates are in GB/s (10^9 bytes per second).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_flags.h"
#include "model/byte_count_paths.h"
#include "model/census.h"
#include "model/model_state.h"

extern char** environ;

namespace {

constexpr std::size_t kMiB = std::size_t{1024} * 1024;
constexpr std::size_t kBlock = std::size_t{256} * 1024;

using Counts = std::array<std::uint64_t, 256>;

// A read buffer on a cache line, as the census reads into, so that every way
// of counting gets the same memory.
struct FreeBuffer {
  void operator()(unsigned char* p) const { std::free(p); }
};
using BlockBuffer = std::unique_ptr<unsigned char[], FreeBuffer>;

BlockBuffer NewBlockBuffer() {
  return BlockBuffer(static_cast<unsigned char*>(std::aligned_alloc(64, kBlock)));
}

// The file's bytes: a xorshift64 sequence, the same on every machine.
void Fill(unsigned char* p, std::size_t n, std::uint64_t& state) {
  for (std::size_t i = 0; i < n; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    p[i] = static_cast<unsigned char>(state >> 56);
  }
}

// A scratch file that is removed when the object goes.
class ScratchFile {
 public:
  explicit ScratchFile(std::size_t bytes) {
    const char* dir = std::getenv("TMPDIR");
    path_ = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/census_bench_XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0) {
      path_.clear();
      return;
    }
    std::vector<unsigned char> chunk(kMiB);
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (std::size_t done = 0; done < bytes && ok_; done += chunk.size()) {
      Fill(chunk.data(), chunk.size(), state);
      ok_ = write(fd, chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
    }
    ok_ = close(fd) == 0 && ok_;
  }
  ~ScratchFile() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  bool ok() const { return ok_ && !path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool ok_ = true;
};

// Runs argv with its standard output sent to /dev/null; true on exit status 0.
bool RunQuietly(std::vector<std::string> argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// The yardstick: a good plain scalar count, written here so that the census
// is not measured against itself. Four sub-tables let increments of one value
// in neighbouring bytes proceed independently; 64-bit loads feed them.
Counts FourTableCount(const std::string& path) {
  Counts counts{};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return counts;
  const BlockBuffer block = NewBlockBuffer();
  std::size_t got;
  do {
    got = std::fread(block.get(), 1, kBlock, f);
    std::uint32_t t[4][256] = {};
    std::size_t i = 0;
    for (; i + 8 <= got; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, block.get() + i, sizeof w);
      for (int half = 0; half < 2; ++half, w >>= 32) {
        ++t[0][w & 0xFF];
        ++t[1][(w >> 8) & 0xFF];
        ++t[2][(w >> 16) & 0xFF];
        ++t[3][(w >> 24) & 0xFF];
      }
    }
    for (; i < got; ++i) ++t[0][block[i]];
    for (int v = 0; v < 256; ++v) counts[v] += t[0][v] + t[1][v] + t[2][v] + t[3][v];
  } while (got == kBlock);
  std::fclose(f);
  return counts;
}

// The naive loop: fgetc and feof for every byte, over the first `limit` bytes.
Counts NaiveCount(const std::string& path, std::size_t limit) {
  Counts counts{};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return counts;
  for (std::size_t i = 0; i < limit; ++i) {
    const int c = std::fgetc(f);
    if (std::feof(f) || c == EOF) break;
    ++counts[static_cast<unsigned char>(c)];
  }
  std::fclose(f);
  return counts;
}

// A count path over the file in fread blocks.
Counts PathCount(CountPath path, const std::string& name) {
  ByteCounts counts{};
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f == nullptr) return counts;
  const BlockBuffer block = NewBlockBuffer();
  std::size_t got;
  do {
    got = std::fread(block.get(), 1, kBlock, f);
    CountBlockWith(path, block.get(), got, counts);
  } while (got == kBlock);
  std::fclose(f);
  return counts;
}

// TakeCensus on the file; the leaves' counts by byte value.
Counts CensusCount(const std::string& path) {
  Counts counts{};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return counts;
  ResetModel(MainForest);
  TakeCensus(MainForest, f);
  for (std::int32_t i = 0; i < MainForest.UsedSlots; ++i)
    counts[MainForest.NodePool[i].chr] = MainForest.NodePool[i].cnt;
  ResetModel(MainForest);
  return counts;
}

// One thing timed: how many bytes one run handles, and the run.
struct Measurement {
  std::string what;
  std::size_t bytes;
  std::function<void()> run;
  double best = 1e300;  // The shortest wall time seen, in seconds.

  double Rate() const { return static_cast<double>(bytes) / best / 1e9; }
};

// Runs every measurement in turn, `repeats` rounds, keeping each one's
// shortest time: taking turns lets a busy spell of the machine slow all of
// them alike rather than one.
void RunRounds(std::vector<Measurement>& all, int repeats) {
  for (int r = 0; r < repeats; ++r) {
    for (Measurement& m : all) {
      const auto start = std::chrono::steady_clock::now();
      m.run();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      if (took.count() < m.best) m.best = took.count();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long fileMiB = Flag(argc, argv, "--file_mib", 1024);
  const int repeats = static_cast<int>(Flag(argc, argv, "--repeats", 3));
  if (fileMiB < 16 || repeats < 1) {
    std::fprintf(stderr, "usage: census_bench [--file_mib=N (at least 16)] [--repeats=N]\n");
    return 2;
  }
  const std::size_t bytes = static_cast<std::size_t>(fileMiB) * kMiB;
  const std::size_t naiveBytes = bytes / 16;
  const ScratchFile file(bytes);
  if (!file.ok() || !RunQuietly({"cat", file.path()})) {
    std::fprintf(stderr, "census_bench: cannot write and read back a scratch file\n");
    return 1;
  }
  const std::string& path = file.path();

  // Before anything is timed: every way of counting agrees, or no rate means
  // anything.
  const Counts expected = FourTableCount(path);
  bool agree = CensusCount(path) == expected;
  for (const CountPath p : AvailableCountPaths()) agree = agree && PathCount(p, path) == expected;
  if (!agree) {
    std::fprintf(stderr, "census_bench: the counts differ from the four-table count\n");
    return 1;
  }

  std::printf(
      "census_bench: %ld MiB file in the page cache, best of %d rounds; this CPU counts "
      "with the %s path\n",
      fileMiB, repeats, CountPathName(ChosenCountPath()));

  const BlockBuffer block = NewBlockBuffer();
  std::uint64_t state = 1;
  Fill(block.get(), kBlock, state);
  ByteCounts sink{};
  bool ran = true;
  std::vector<Measurement> all;
  for (const CountPath p : AvailableCountPaths()) {
    all.push_back({std::string(CountPathName(p)) + " path, 256 KiB block in memory", bytes, [&, p] {
                     for (std::size_t done = 0; done < bytes; done += kBlock) {
                       CountBlockWith(p, block.get(), kBlock, sink);
                     }
                   }});
  }
  for (const CountPath p : AvailableCountPaths()) {
    all.push_back({std::string(CountPathName(p)) + " path, file in fread blocks", bytes,
                   [&, p] { PathCount(p, path); }});
  }
  const std::size_t censusAt = all.size();
  all.push_back({"TakeCensus", bytes, [&] { CensusCount(path); }});
  const std::size_t huffdumpAt = all.size();
  all.push_back({"huffdump --codes FILE (whole process)", bytes, [&] {
                   ran = RunQuietly({HUFFDUMP_PATH, "--codes", path}) && ran;
                 }});
  const std::size_t fourTableAt = all.size();
  all.push_back(
      {"four-table count, fread blocks (yardstick)", bytes, [&] { FourTableCount(path); }});
  const std::size_t naiveAt = all.size();
  all.push_back({"naive fgetc loop (first " + std::to_string(fileMiB / 16) + " MiB)", naiveBytes,
                 [&] { NaiveCount(path, naiveBytes); }});
  const std::size_t catAt = all.size();
  all.push_back({"cat FILE > /dev/null", bytes, [&] { ran = RunQuietly({"cat", path}) && ran; }});
  RunRounds(all, repeats);
  if (!ran) {
    std::fprintf(stderr, "census_bench: huffdump or cat did not exit with status 0\n");
    return 1;
  }
  for (const Measurement& m : all) std::printf("  %-44s %7.2f GB/s\n", m.what.c_str(), m.Rate());

  const double census = all[censusAt].Rate();
  const double huffdump = all[huffdumpAt].Rate();
  const double fourTable = all[fourTableAt].Rate();
  const double naive = all[naiveAt].Rate();
  const double cat = all[catAt].Rate();
  std::printf("ratios\n");
  std::printf("  %-44s %7.2f\n", "huffdump / four-table count", huffdump / fourTable);
  std::printf("  %-44s %7.2f\n", "huffdump / cat", huffdump / cat);
  std::printf("  %-44s %7.2f\n", "TakeCensus / four-table count", census / fourTable);
  std::printf("  %-44s %7.2f\n", "TakeCensus / naive fgetc loop", census / naive);
  return 0;
}
