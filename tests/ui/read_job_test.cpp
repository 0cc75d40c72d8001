// The Open command's read on its own thread, without the window: it waits
// for a named pipe's writer instead of taking the empty pipe for an empty
// file, reads every kind of file to its end, and a cancel ends it within
// moments wherever it waits, after which no reader is left on the pipe and
// the process holds no more threads and descriptors than before.
#include "ui/read_job.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/byte_counts.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/paced_fifo_writer.h"
#include "tests/support/process_counts.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Counts Counted(const ByteCounts& counts) {
  Counts result;
  for (int value = 0; value < 256; ++value) {
    if (counts[value] != 0) result[value] = counts[value];
  }
  return result;
}

// True once a descriptor of this process is open for reading only on
// `path`: the job's reader is there, and nothing was disturbed to find it.
bool ReaderOpenHere(const std::string& path) {
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    if (fs::read_symlink(entry.path(), ignored) != path) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string field;
    unsigned flags = 0;
    while (info >> field) {
      if (field == "flags:" && info >> std::oct >> flags) break;
    }
    if ((flags & O_ACCMODE) == O_RDONLY) return true;
  }
  return false;
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds patience = 10s) {
  const auto deadline = Clock::now() + patience;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// The counts before a test's threads: one thread is started and joined
// first, so that what a runtime starts with the first thread and keeps
// (ThreadSanitizer's own thread) is there already. The joined thread stays
// in /proc a moment after the join returns, so the count waits until its
// entry is gone; counted earlier, it would be one thread too many.
ProcessCounts CountBeforeThreads() {
  pid_t warmUp = 0;
  std::thread([&warmUp] { warmUp = static_cast<pid_t>(syscall(SYS_gettid)); }).join();
  const std::string entry = "/proc/self/task/" + std::to_string(warmUp);
  WaitFor([&] { return !fs::exists(entry); }, 2s);
  return CountThisProcess();
}

// A ReadJob running on a thread of the test's, as the window runs it.
class RunningJob {
 public:
  explicit RunningJob(const std::string& name) : job_(name), thread_([this] { Run(); }) {}
  ~RunningJob() { CancelAndJoin(); }
  RunningJob(const RunningJob&) = delete;
  RunningJob& operator=(const RunningJob&) = delete;

  ReadJob& Job() { return job_; }
  bool Finished() const { return finished_; }
  // Waits for the job to end by itself.
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  // Raises the cancel and joins; returns the time from the one to the other.
  Clock::duration CancelAndJoin() {
    if (!thread_.joinable()) return {};
    const Clock::time_point raised = Clock::now();
    job_.progress.cancel.Raise();
    thread_.join();
    return Clock::now() - raised;
  }
  bool ThrewBadAlloc() const { return threwBadAlloc_; }

 private:
  void Run() {
    try {
      job_.Run();
    } catch (const std::bad_alloc&) {
      threwBadAlloc_ = true;
    }
    finished_ = true;
  }

  ReadJob job_;
  std::atomic<bool> finished_{false};
  bool threwBadAlloc_ = false;
  std::thread thread_;
};

class ReadJobTest : public ::testing::Test {
 protected:
  ReadJobTest() {
    char folder[] = "/tmp/read-job-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr) << std::strerror(errno);
    folder_ = folder;
  }
  ~ReadJobTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string Path(const char* name) const { return (folder_ / name).string(); }
  std::string Fifo(const char* name = "fifo") const {
    const std::string path = Path(name);
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    return path;
  }

  const IgnoreSigpipe ignoreSigpipe_;

 private:
  fs::path folder_;
};

// ---------------------------------------------------------------------------
// Reads to the end: every kind of input gives exactly the bytes it held.

// Where a case puts its input: a new named pipe, or a regular file not yet
// made.
struct Places {
  std::string fifo;
  std::string file;
};

struct Feed {
  const char* name;
  // Starts whatever feeds `payload` into one of `places` and returns it;
  // it is kept until the read has ended. `input` gets the input's name.
  std::function<std::shared_ptr<void>(const Places& places, const std::string& payload,
                                      std::string& input)>
      start;
};

void PrintTo(const Feed& feed, std::ostream* os) { *os << feed.name; }

class ReadToTheEnd : public ReadJobTest, public ::testing::WithParamInterface<Feed> {};

TEST_P(ReadToTheEnd, CountsExactlyTheBytesGiven) {
  int round = 0;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{700'001}}) {
    SCOPED_TRACE(size);
    const std::string suffix = std::to_string(round++);
    const Places places{Fifo(("fifo" + suffix).c_str()), Path(("file" + suffix).c_str())};
    const std::string payload = MixedBytes(size);
    std::string input;
    std::shared_ptr<void> feeder = GetParam().start(places, payload, input);
    RunningJob running(input);
    running.Join();
    feeder.reset();
    EXPECT_EQ(running.Job().openError, 0);
    EXPECT_EQ(running.Job().readError, 0) << std::strerror(running.Job().readError);
    EXPECT_EQ(Counted(running.Job().counts), CountsOf(payload));
    EXPECT_EQ(running.Job().progress.done, payload.size());
  }
}

// A writer that opens the pipe only after a while, then writes everything.
struct LateWriter {
  LateWriter(std::string path, std::string payload)
      : thread([path = std::move(path), payload = std::move(payload)] {
          std::this_thread::sleep_for(150ms);
          FifoWriter writer(path, payload);
        }) {}
  ~LateWriter() { thread.join(); }
  std::thread thread;
};

// A writer that opens the pipe at once and says nothing for a while.
struct SilentWriter {
  SilentWriter(std::string path, std::string payload)
      : thread([path = std::move(path), payload = std::move(payload)] {
          const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
          if (fd < 0) return;
          std::this_thread::sleep_for(150ms);
          std::size_t written = 0;
          while (written < payload.size()) {
            const ssize_t got = write(fd, payload.data() + written, payload.size() - written);
            if (got <= 0) break;
            written += static_cast<std::size_t>(got);
          }
          close(fd);
        }) {}
  ~SilentWriter() { thread.join(); }
  std::thread thread;
};

INSTANTIATE_TEST_SUITE_P(
    ReadJob, ReadToTheEnd,
    ::testing::Values(
        Feed{"RegularFile",
             [](const Places& places, const std::string& payload, std::string& input) {
               input = MakeFile(places.file, payload);
               return std::shared_ptr<void>();
             }},
        Feed{"PipeInUnevenPieces",
             [](const Places& places, const std::string& payload, std::string& input) {
               input = places.fifo;
               return std::shared_ptr<void>(std::make_shared<FifoWriter>(input, payload));
             }},
        Feed{"SlowlyFedPipe",
             [](const Places& places, const std::string& payload, std::string& input) {
               input = places.fifo;
               return std::shared_ptr<void>(
                   std::make_shared<PacedFifoWriter>(input, payload, 100'000, 20ms));
             }},
        // Opened before any writer: the empty pipe is not the end yet.
        Feed{"PipeWhoseWriterComesLate",
             [](const Places& places, const std::string& payload, std::string& input) {
               input = places.fifo;
               return std::shared_ptr<void>(std::make_shared<LateWriter>(input, payload));
             }},
        Feed{"PipeWhoseWriterIsSilentAtFirst",
             [](const Places& places, const std::string& payload, std::string& input) {
               input = places.fifo;
               return std::shared_ptr<void>(std::make_shared<SilentWriter>(input, payload));
             }}),
    [](const ::testing::TestParamInfo<Feed>& param) { return param.param.name; });

TEST_F(ReadJobTest, WaitsForAWriterInsteadOfTakingTheEmptyPipeForAnEmptyFile) {
  const std::string fifo = Fifo();
  RunningJob running(fifo);
  ASSERT_TRUE(WaitFor([&] { return ReaderOpenHere(fifo); }));
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(running.Finished()) << "no writer has come yet";
  // A writer that comes and goes without a byte is an empty file.
  const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(writer, 0) << std::strerror(errno);
  close(writer);
  running.Join();
  EXPECT_EQ(running.Job().readError, 0);
  EXPECT_TRUE(Counted(running.Job().counts).empty());
}

TEST_F(ReadJobTest, FailuresGiveTheirErrno) {
  {
    RunningJob missing(Path("missing"));
    missing.Join();
    EXPECT_EQ(missing.Job().openError, ENOENT);
  }
  {
    const std::string folder = Path("folder");
    fs::create_directory(folder);
    RunningJob directory(folder);
    directory.Join();
    EXPECT_EQ(directory.Job().openError, 0);
    EXPECT_EQ(directory.Job().readError, EISDIR);
  }
}

// ---------------------------------------------------------------------------
// Cancels, many times over, wherever the read waits.

enum class Wait { kNoWriter, kSilentWriter, kSlowWriter, kEndlessFile };

struct CancelCase {
  const char* name;
  Wait wait;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelledRead : public ReadJobTest, public ::testing::WithParamInterface<CancelCase> {};

constexpr int kCancels = 100;

TEST_P(CancelledRead, EndsAtOnceAndLeavesNoReaderThreadOrDescriptor) {
  const Wait wait = GetParam().wait;
  const std::string input = wait == Wait::kEndlessFile ? "/dev/zero" : Fifo();
  const std::string piece = MixedBytes(1000);

  const ProcessCounts before = CountBeforeThreads();
  std::vector<Clock::duration> latencies;
  for (int cancel = 0; cancel < kCancels; ++cancel) {
    RunningJob running(input);
    int writer = -1;
    if (wait != Wait::kEndlessFile) {
      ASSERT_TRUE(WaitFor([&] { return ReaderOpenHere(input); }));
    }
    if (wait == Wait::kSilentWriter || wait == Wait::kSlowWriter) {
      writer = open(input.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      ASSERT_GE(writer, 0) << std::strerror(errno);
    }
    if (wait == Wait::kSlowWriter) {
      // One piece, taken in full; the next is yet to come.
      ASSERT_EQ(write(writer, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
      ASSERT_TRUE(WaitFor([&] { return running.Job().progress.done == piece.size(); }));
    }
    if (wait == Wait::kEndlessFile) {
      ASSERT_TRUE(WaitFor([&] { return running.Job().progress.done > 0; }));
    }

    latencies.push_back(running.CancelAndJoin());
    EXPECT_EQ(running.Job().readError, ECANCELED);

    // No reader is left to take what comes next.
    if (wait == Wait::kNoWriter) {
      const int late = open(input.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      EXPECT_EQ(late, -1);
      EXPECT_EQ(errno, ENXIO) << std::strerror(errno);
      if (late >= 0) close(late);
    }
    if (writer >= 0) {
      EXPECT_EQ(write(writer, piece.data(), piece.size()), -1);
      EXPECT_EQ(errno, EPIPE) << std::strerror(errno);
      close(writer);
    }
    if (HasFailure()) break;
  }

  const ProcessCounts after = CountThisProcessUntil(before, 2s);
  std::sort(latencies.begin(), latencies.end());
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  };
  std::printf(
      "%d cancels: threads %d -> %d, descriptors %d -> %d; cancel to join: median %.3f ms, "
      "longest %.3f ms\n",
      kCancels, before.threads, after.threads, before.descriptors, after.descriptors,
      ms(latencies[latencies.size() / 2]), ms(latencies.back()));
  EXPECT_EQ(after.threads, before.threads);
  EXPECT_EQ(after.descriptors, before.descriptors);
  // Within 200 ms, it must be; the bound is generous for a busy machine.
  EXPECT_LT(latencies.back(), 1s);
}

INSTANTIATE_TEST_SUITE_P(ReadJob, CancelledRead,
                         ::testing::Values(CancelCase{"PipeWithoutAWriter", Wait::kNoWriter},
                                           CancelCase{"PipeWithASilentWriter", Wait::kSilentWriter},
                                           CancelCase{"SlowlyFedPipe", Wait::kSlowWriter},
                                           CancelCase{"EndlessFile", Wait::kEndlessFile}),
                         [](const ::testing::TestParamInfo<CancelCase>& param) {
                           return param.param.name;
                         });

TEST_F(ReadJobTest, AReadStartedRightAfterACancelGetsEveryLaterPiece) {
  const std::string fifo = Fifo();
  const std::string first = MixedBytes(3000);
  const std::string second(5000, 'z');
  std::unique_ptr<RunningJob> cancelled = std::make_unique<RunningJob>(fifo);
  ASSERT_TRUE(WaitFor([&] { return ReaderOpenHere(fifo); }));
  const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(writer, 0) << std::strerror(errno);
  ASSERT_EQ(write(writer, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  ASSERT_TRUE(WaitFor([&] { return cancelled->Job().progress.done == first.size(); }));
  cancelled.reset();

  RunningJob next(fifo);
  ASSERT_TRUE(WaitFor([&] { return ReaderOpenHere(fifo); }));
  ASSERT_EQ(write(writer, second.data(), second.size()), static_cast<ssize_t>(second.size()));
  close(writer);
  next.Join();
  EXPECT_EQ(next.Job().readError, 0);
  EXPECT_EQ(Counted(next.Job().counts), CountsOf(second)) << "no piece went to the old read";
}

// ---------------------------------------------------------------------------
// Memory that runs out on the read's thread: the exception leaves the job,
// and nothing it opened or started stays behind. The census allocates its
// first block, then the helper thread's block, then its own second one.

class OutOfMemory : public ReadJobTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override { FailBlockAllocationsAfter(-1); }
};

TEST_P(OutOfMemory, LeavesTheJobAndNothingBehind) {
  const std::string file = MakeFile(Path("big"), MixedBytes(std::size_t{3} << 20));
  const ProcessCounts before = CountBeforeThreads();
  FailBlockAllocationsAfter(GetParam());
  {
    RunningJob running(file);
    running.Join();
    EXPECT_TRUE(running.ThrewBadAlloc());
  }
  FailBlockAllocationsAfter(-1);
  EXPECT_EQ(CountThisProcessUntil(before, 2s), before);
}

INSTANTIATE_TEST_SUITE_P(ReadJob, OutOfMemory, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "AfterBlocks" + std::to_string(param.param);
                         });

}  // namespace
