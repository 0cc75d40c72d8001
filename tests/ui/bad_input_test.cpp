// The window's Open command against inputs that are not plain readable
// files: names that cannot be opened, files that cannot be read, inputs that
// hold no bytes, pipes, files that change while they are read and special
// files whose size says nothing about their content. A name that cannot be
// opened ends the command quietly; a read error is shown in the error box;
// every input that can be read has every byte read counted. Whatever the
// input, the model is never left half-filled and the window stays usable.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/model_state.h"

namespace fs = std::filesystem;

namespace {

using Counts = std::map<int, std::uint64_t>;

const std::vector<std::string> kNoReadOut{"", "", ""};
// The file open in the window before the bad input is tried.
const QByteArray kPrevious("ABBCCC");

bool ModelEmpty() { return NodePool.empty() && RootList.empty(); }

Counts CountsOf(const std::string& bytes) {
  Counts counts;
  for (const char c : bytes) ++counts[static_cast<unsigned char>(c)];
  return counts;
}

std::uint64_t Sum(const Counts& counts) {
  std::uint64_t sum = 0;
  for (const auto& entry : counts) sum += entry.second;
  return sum;
}

std::uint64_t CountOf(const Counts& counts, int value) {
  const auto found = counts.find(value);
  return found == counts.end() ? 0 : found->second;
}

// The byte values and counts that the window shows after an Open, read from
// the labels "[hh]count" of the top-level items as a user reads them.
Counts LeafCounts(QTreeWidget* tree) {
  static const QRegularExpression leaf(QStringLiteral("^\\[([0-9A-F]{2})\\]([0-9]+)$"));
  Counts counts;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QString label = tree->topLevelItem(i)->text(0);
    const QRegularExpressionMatch match = leaf.match(label);
    if (!match.hasMatch()) {
      ADD_FAILURE() << "not a leaf's label: " << label.toStdString();
      continue;
    }
    const int value = match.captured(1).toInt(nullptr, 16);
    EXPECT_EQ(counts.count(value), 0u) << "listed twice: " << label.toStdString();
    counts[value] = match.captured(2).toULongLong();
  }
  return counts;
}

// The count of the one tree on view once Generate has completed it: the
// root's, or the only leaf's when the input held one byte value.
std::uint64_t RootCount(QTreeWidget* tree) {
  static const QRegularExpression root(QStringLiteral("^\\[(ROOT|[0-9A-F]{2})\\]([0-9]+)$"));
  if (tree->topLevelItemCount() != 1) {
    ADD_FAILURE() << tree->topLevelItemCount() << " trees on view, not one";
    return 0;
  }
  const QRegularExpressionMatch match = root.match(tree->topLevelItem(0)->text(0));
  if (!match.hasMatch()) {
    ADD_FAILURE() << "not a root's label: " << tree->topLevelItem(0)->text(0).toStdString();
    return 0;
  }
  return match.captured(2).toULongLong();
}

std::string MakeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The whole content of `path` as this process reads it.
std::string ReadWhole(const std::string& path) {
  std::string bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(got));
  close(fd);
  return bytes;
}

// Special files are tested for being read past the size they report; one
// that reported its real size would test nothing.
void ExpectSizeReadsZero(const std::string& path) {
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0) << path << ": " << std::strerror(errno);
  ASSERT_EQ(st.st_size, 0) << path << " no longer reports size 0; this case tests nothing";
}

// ---------------------------------------------------------------------------
// Names that cannot be opened, and a file that opens but cannot be read.
// Both empty the model and the read-outs and leave Generate as it was; a
// name that cannot be opened leaves the old items on view and shows nothing,
// a read error clears the view and names the file and the reason in the
// error box. Either way no item on view may lead into the emptied model.

struct FailureCase {
  const char* name;
  // Makes the input in the test's folder and returns the name to open.
  std::function<std::string(const std::string& folder)> make;
  int readError;                   // 0: the name cannot be opened; else the reason the box gives
  bool needsUnprivileged = false;  // only a user bound by file modes fails to open it
};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WindowOpenFailure : public CommandTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WindowOpenFailure, EmptiesTheModelAndLeavesTheWindowUsable) {
  const std::string path = GetParam().make(Folder());
  if (GetParam().needsUnprivileged && geteuid() == 0) {
    if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
      std::fclose(probe);
      // The window runs inside this process, which cannot give up root for
      // one test and take it back; huffdump's test checks the same case as
      // an unprivileged user.
      GTEST_SKIP() << "running as root, which reads " << path
                   << " whatever its mode: a missing read permission cannot be observed";
    }
  }

  struct Before {
    const char* name;
    bool generate;
    QString selected;  // the item of 0x41, selected before the bad Open
    std::vector<std::string> readOuts;
  };
  const Before befores[] = {
      {"after an Open: Generate enabled", false, "[41]1", {"65", "1", ""}},
      {"after a complete tree: Generate disabled", true, "00[41]1", {"65", "1", "00"}},
  };
  for (const Before& before : befores) {
    SCOPED_TRACE(before.name);
    TearDown();
    SetUp();
    Open(WriteFile("previous.bin", kPrevious));
    if (before.generate) ClickGenerate();
    Select(before.selected);
    ASSERT_EQ(ReadOuts(), before.readOuts);
    const std::string items = Listing();
    const bool enabled = GenerateEnabled();

    MessageBoxRecorder recorder;
    Open(path);

    EXPECT_TRUE(ModelEmpty());
    EXPECT_EQ(ReadOuts(), kNoReadOut);
    EXPECT_EQ(GenerateEnabled(), enabled) << "a failed Open leaves the button as it was";
    if (GetParam().readError == 0) {
      EXPECT_TRUE(recorder.Boxes().empty());
      EXPECT_EQ(Listing(), items) << "the old items stay on view";
    } else {
      ASSERT_EQ(recorder.Boxes().size(), 1u);
      EXPECT_EQ(recorder.Boxes()[0].icon, QMessageBox::Critical);
      EXPECT_EQ(
          recorder.Boxes()[0].text.toStdString(),
          "ファイル「" + path + "」を読み込めませんでした: " + std::strerror(GetParam().readError));
      EXPECT_EQ(Listing(), "") << "no part of an unread file is shown";
    }

    // Nothing on view leads anywhere now, whatever is clicked.
    for (QTreeWidgetItemIterator it(Tree()); *it != nullptr; ++it) {
      Select((*it)->text(0));
      EXPECT_EQ(ReadOuts(), kNoReadOut) << (*it)->text(0).toStdString();
    }
    const std::string shown = Listing();
    ClickGenerate();
    EXPECT_EQ(Listing(), shown);
    EXPECT_TRUE(ModelEmpty());

    // And the next file opens as if nothing had happened.
    const std::string next = WriteFile("next.bin", "hello world");
    Open(next);
    ClickGenerate();
    EXPECT_EQ(Listing(), HuffdumpListing(next, -1));
    EXPECT_FALSE(GenerateEnabled());
    EXPECT_EQ(recorder.Boxes().size(), GetParam().readError == 0 ? 0u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, WindowOpenFailure,
    ::testing::Values(
        FailureCase{"Missing", [](const std::string& d) { return d + "/missing.bin"; }, 0},
        FailureCase{"NoReadPermission",
                    [](const std::string& d) {
                      const std::string path = MakeFile(d + "/locked.bin", "abracadabra");
                      fs::permissions(path, fs::perms::owner_write);
                      return path;
                    },
                    0, true},
        FailureCase{"FileUsedAsFolder",
                    [](const std::string& d) { return MakeFile(d + "/plain", "abc") + "/inner"; },
                    0},
        FailureCase{"DanglingSymlink",
                    [](const std::string& d) {
                      fs::create_symlink(d + "/nowhere", d + "/link");
                      return d + "/link";
                    },
                    0},
        // Opens fine, but its offset 0 is the unmapped first page of this
        // process's address space: the first read fails with EIO.
        FailureCase{"ReadFailsAfterOpen", [](const std::string&) { return "/proc/self/mem"; },
                    EIO}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// Inputs that open and read to their end but are no plain file, or hold
// nothing: every byte read is counted, and the window lists what huffdump
// lists for a plain file of the same bytes.

// Keeps the test process alive when the window stops reading a pipe before
// the writer is done: the write then fails instead of killing every test.
class IgnoreSigpipe {
 public:
  IgnoreSigpipe() { previous_ = std::signal(SIGPIPE, SIG_IGN); }
  ~IgnoreSigpipe() { std::signal(SIGPIPE, previous_); }
  IgnoreSigpipe(const IgnoreSigpipe&) = delete;
  IgnoreSigpipe& operator=(const IgnoreSigpipe&) = delete;

 private:
  void (*previous_)(int);
};

// Writes `payload` into the FIFO at `path` in uneven pieces from a thread,
// then closes it. Opening for writing waits for a reader, so the thread is
// released by the window's Open, or by Finish() when no reader came.
class FifoWriter {
 public:
  FifoWriter(std::string path, std::string payload)
      : path_(std::move(path)), payload_(std::move(payload)), thread_([this] { Write(); }) {}
  ~FifoWriter() { Finish(); }
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;

  // Returns the number of bytes the reader took.
  std::size_t Finish() {
    if (thread_.joinable()) {
      // A reader that opens and closes at once lets a writer still waiting
      // in open() go on; its writes then fail and it stops.
      const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
      thread_.join();
    }
    return written_;
  }

 private:
  void Write() {
    const int fd = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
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

  std::string path_;
  std::string payload_;
  std::size_t written_ = 0;
  std::thread thread_;
};

std::string MixedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

// An input to open and the bytes it must be found to hold.
struct Source {
  std::string path;
  std::string bytes;
  std::unique_ptr<FifoWriter> writer;  // for a pipe: what feeds it
};

Source Pipe(const std::string& folder, std::string payload) {
  Source source{folder + "/fifo", payload, nullptr};
  EXPECT_EQ(mkfifo(source.path.c_str(), 0600), 0) << std::strerror(errno);
  source.writer = std::make_unique<FifoWriter>(source.path, std::move(payload));
  return source;
}

struct ReadCase {
  const char* name;
  std::function<Source(const std::string& folder)> make;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class WindowReadToEnd : public CommandTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(WindowReadToEnd, ListsEveryByteRead) {
  const IgnoreSigpipe ignoreSigpipe;
  // A complete tree first, so Generate starts disabled and the old items
  // must go.
  Open(WriteFile("previous.bin", kPrevious));
  ClickGenerate();
  ASSERT_FALSE(GenerateEnabled());

  Source source = GetParam().make(Folder());
  MessageBoxRecorder recorder;
  Open(source.path);
  if (source.writer) {
    EXPECT_EQ(source.writer->Finish(), source.bytes.size()) << "the pipe was read to its end";
  }

  EXPECT_TRUE(recorder.Boxes().empty());
  EXPECT_TRUE(GenerateEnabled()) << "an Open that read a file enables Generate";
  EXPECT_EQ(ReadOuts(), kNoReadOut);
  EXPECT_EQ(ModelEmpty(), source.bytes.empty());
  EXPECT_EQ(LeafCounts(Tree()), CountsOf(source.bytes));
  const std::string twin = WriteFile("twin.bin", QByteArray::fromStdString(source.bytes));
  EXPECT_EQ(Listing(), HuffdumpListing(twin, 0));

  ClickGenerate();
  EXPECT_TRUE(recorder.Boxes().empty());
  EXPECT_EQ(Listing(), HuffdumpListing(twin, -1));
  if (source.bytes.empty()) {
    // Nothing to merge: the click changed nothing.
    EXPECT_EQ(Listing(), "");
    EXPECT_TRUE(ModelEmpty());
    EXPECT_TRUE(GenerateEnabled());
  } else {
    EXPECT_EQ(RootCount(Tree()), source.bytes.size());
    EXPECT_FALSE(GenerateEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, WindowReadToEnd,
    ::testing::Values(
        ReadCase{"EmptyFile",
                 [](const std::string& d) {
                   return Source{MakeFile(d + "/empty.bin", ""), "", nullptr};
                 }},
        ReadCase{"NullDevice",
                 [](const std::string&) {
                   return Source{"/dev/null", "", nullptr};
                 }},
        ReadCase{"PipeClosedAtOnce", [](const std::string& d) { return Pipe(d, ""); }},
        ReadCase{"PipeOneWord", [](const std::string& d) { return Pipe(d, "abracadabra"); }},
        // Several times the pipe's buffer, so the writer has to wait for the
        // window again and again.
        ReadCase{"PipeMegabyte",
                 [](const std::string& d) { return Pipe(d, MixedBytes((1 << 20) + 3)); }},
        // The kernel's version line is the same for every reader, so this
        // process's own reading gives the exact bytes expected.
        ReadCase{"SpecialFileOfSizeZero",
                 [](const std::string&) {
                   const std::string path = "/proc/version";
                   ExpectSizeReadsZero(path);
                   Source source{path, ReadWhole(path), nullptr};
                   EXPECT_FALSE(source.bytes.empty());
                   return source;
                 }}),
    [](const ::testing::TestParamInfo<ReadCase>& param) { return param.param.name; });

using WindowBadInput = CommandTest;

TEST_F(WindowBadInput, PerProcessSpecialFileIsCountedInFull) {
  // /proc/self/status describes the process that reads it, the window's
  // being this one, and some of its numbers change from one reading to the
  // next. What stays is the layout: every line "Name:\tvalue".
  const std::string path = "/proc/self/status";
  ExpectSizeReadsZero(path);
  const Counts mine = CountsOf(ReadWhole(path));
  ASSERT_GT(CountOf(mine, '\n'), 10u);

  MessageBoxRecorder recorder;
  Open(path);
  const Counts shown = LeafCounts(Tree());
  ClickGenerate();

  EXPECT_TRUE(recorder.Boxes().empty());
  // Same fields, one line each: a reader that stopped at the reported size
  // 0 would show nothing, one that lost a piece would miss some of these.
  EXPECT_EQ(CountOf(shown, '\n'), CountOf(mine, '\n'));
  EXPECT_EQ(CountOf(shown, ':'), CountOf(mine, ':'));
  EXPECT_GT(Sum(shown), Sum(mine) / 2);
  EXPECT_EQ(RootCount(Tree()), Sum(shown)) << "the counts add up";
}

// ---------------------------------------------------------------------------
// A file that grows or shrinks while the window reads it. The file is made
// of blocks, block k filled with byte value k, so the leaves show exactly
// which prefix of the content was read; whatever the timing, it must be one
// prefix, counted in full, at least as long as the file was at its shortest
// while the window read it and at most as long as at its longest.

constexpr std::size_t kBlock = 64 * 1024;
constexpr std::size_t kMaxBlocks = 256;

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

struct ChangingCase {
  const char* name;
  std::size_t startBlocks;
  int direction;  // +1: blocks are appended; -1: the file is cut back a block at a time
};

void PrintTo(const ChangingCase& c, std::ostream* os) { *os << c.name; }

class WindowChangingFile : public CommandTest,
                           public ::testing::WithParamInterface<ChangingCase> {};

TEST_P(WindowChangingFile, ShowsOnePrefixCountedInFull) {
  const std::string path = Folder() + "/changing.bin";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  for (std::size_t k = 0; k < GetParam().startBlocks; ++k) WriteBlock(fd, k);

  std::atomic<bool> stop{false};
  std::atomic<bool> changed{false};
  std::size_t blocks = GetParam().startBlocks;
  std::thread changer([&] {
    while (!stop && (GetParam().direction > 0 ? blocks < kMaxBlocks : blocks > 0)) {
      bool ok = true;
      if (GetParam().direction > 0) {
        WriteBlock(fd, blocks);
        ++blocks;
      } else {
        --blocks;
        ok = ftruncate(fd, static_cast<off_t>(blocks * kBlock)) == 0;
      }
      changed = true;  // also on failure: the test thread waits for it
      ASSERT_TRUE(ok) << std::strerror(errno);
      // Paced, so that the changes go on while the window reads rather than
      // being over before it starts. The outcome does not depend on it.
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  });
  // Open only once the file has begun to change.
  while (!changed) std::this_thread::yield();
  MessageBoxRecorder recorder;
  Open(path);
  stop = true;
  changer.join();
  close(fd);

  const std::uint64_t startSize = GetParam().startBlocks * kBlock;
  const std::uint64_t endSize = blocks * kBlock;
  EXPECT_TRUE(recorder.Boxes().empty());
  EXPECT_TRUE(GenerateEnabled());
  const Counts shown = LeafCounts(Tree());
  if (shown.empty()) {
    // Nothing was left by the time the window opened the file.
    EXPECT_EQ(endSize, 0u);
    EXPECT_TRUE(ModelEmpty());
    return;
  }
  const std::uint64_t total = Sum(shown);
  EXPECT_GE(total, std::min(startSize, endSize));
  EXPECT_LE(total, std::max(startSize, endSize));
  EXPECT_EQ(shown, PrefixCounts(total));

  ClickGenerate();
  EXPECT_EQ(RootCount(Tree()), total) << "the counts add up";
  EXPECT_FALSE(GenerateEnabled());
}

INSTANTIATE_TEST_SUITE_P(BadInput, WindowChangingFile,
                         ::testing::Values(ChangingCase{"Growing", 64, +1},
                                           ChangingCase{"Shrinking", kMaxBlocks, -1}),
                         [](const ::testing::TestParamInfo<ChangingCase>& param) {
                           return param.param.name;
                         });

}  // namespace
