/*
 * Fills the window before a read is interrupted, then checks that nothing of the read remains in
 * the window, the model, the pipe or the process. A test takes CountOurs() before its Open and
 * hands the result back afterwards as the expected counts. The pipe checks probe from the writer's
 * side, where the error tells whether a reader is left.
 */
#include "background_read_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "model/model_state.h"
#include "progress_watch.h"

bool ModelEmpty() { return MainForest.NodePool.empty() && MainForest.RootList.empty(); }

ProcessCounts CountOurs(std::optional<ProcessCounts> expected) {
  const auto count = [] {
    ProcessCounts counts = CountThisProcess();
    const int pooled = ThreadsNamed("Thread (pooled)");
    counts.threads -= pooled;
    counts.descriptors -= pooled;
    return counts;
  };
  ProcessCounts counts = count();
  if (!expected) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < end) {
      QTest::qWait(2);
      const ProcessCounts now = count();
      // Each field keeps its own minimum, so the two may come from different samples.
      counts.threads = std::min(counts.threads, now.threads);
      counts.descriptors = std::min(counts.descriptors, now.descriptors);
    }
    return counts;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!(counts == *expected) && std::chrono::steady_clock::now() < deadline) {
    QTest::qWait(2);
    counts = count();
  }
  // After a timeout these still differ, so the caller's comparison reports them.
  return counts;
}

void ExpectNoReaderComes(const std::string& fifo) {
  // Without O_NONBLOCK this open would wait for a reader instead of failing.
  const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  EXPECT_EQ(fd, -1) << "a reader is still open on " << fifo;
  EXPECT_EQ(errno, ENXIO) << std::strerror(errno);
  if (fd >= 0) close(fd);
}

void ExpectNoReaderTakes(int writer) {
  const char byte = 'x';
  // Needs SIGPIPE ignored, as ignoreSigpipe_ arranges; otherwise the signal would end the process.
  EXPECT_EQ(write(writer, &byte, 1), -1) << "a reader took the writer's byte";
  EXPECT_EQ(errno, EPIPE) << std::strerror(errno);
}

Rescue::Rescue(const std::string& fifo) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [fifo] {
    ADD_FAILURE() << "the command was still waiting after 10 s";
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) close(fd);
  });
  timer_.start(10000);
}

std::string BackgroundReadTest::MakeFifo(const std::string& name) {
  const std::string path = Folder() + "/" + name;
  EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
  return path;
}

void BackgroundReadTest::OpenPrevious() {
  Open(WriteFile("previous.bin", kPrevious));
  Select("[42]2");
  // B is 0x42, so 66, and occurs twice in ABBCCC; no code yet before Generate.
  ASSERT_EQ(ReadOuts(), (std::vector<std::string>{"66", "2", ""}));
  ASSERT_TRUE(GenerateEnabled());
}

void BackgroundReadTest::ExpectEverythingEmpty() {
  EXPECT_EQ(Listing(), "");
  EXPECT_FALSE(GenerateEnabled());
  EXPECT_EQ(ReadOuts(), kNoReadOut);
  EXPECT_TRUE(ModelEmpty());
  EXPECT_EQ(VisibleProgressDialog(), nullptr);
}
