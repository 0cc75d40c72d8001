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
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/model_state.h"
#include "tests/support/byte_counts.h"
#include "tests/support/changing_file.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kNoReadOut{"", "", ""};
// The file open in the window before the bad input is tried.
const QByteArray kPrevious("ABBCCC");

bool ModelEmpty() { return MainForest.NodePool.empty() && MainForest.RootList.empty(); }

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

// What the window held before the bad input was tried.
struct Before {
  const char* name;
  bool generate;
  QString selected;  // the item of 0x41, selected before the bad Open
  std::vector<std::string> readOuts;
};

const Before kBefores[] = {
    {"AfterAnOpen", false, "[41]1", {"65", "1", ""}},
    {"AfterACompleteTree", true, "00[41]1", {"65", "1", "00"}},
};

void PrintTo(const Before& b, std::ostream* os) { *os << b.name; }

class WindowOpenFailure : public CommandTest,
                          public ::testing::WithParamInterface<std::tuple<FailureCase, Before>> {
 protected:
  static const FailureCase& Case() { return std::get<0>(GetParam()); }
  static const Before& Previous() { return std::get<1>(GetParam()); }
};

TEST_P(WindowOpenFailure, EmptiesTheModelAndLeavesTheWindowUsable) {
  const std::string path = Case().make(Folder());
  if (Case().needsUnprivileged && geteuid() == 0) {
    if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
      std::fclose(probe);
      // The window runs inside this process, which cannot give up root for
      // one test and take it back; huffdump's test checks the same case as
      // an unprivileged user.
      GTEST_SKIP() << "running as root, which reads " << path
                   << " whatever its mode: a missing read permission cannot be observed";
    }
  }

  {
    const Before& before = Previous();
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
    if (Case().readError == 0) {
      EXPECT_TRUE(recorder.Boxes().empty());
      EXPECT_EQ(Listing(), items) << "the old items stay on view";
    } else {
      ASSERT_EQ(recorder.Boxes().size(), 1u);
      EXPECT_EQ(recorder.Boxes()[0].icon, QMessageBox::Critical);
      EXPECT_EQ(
          recorder.Boxes()[0].text.toStdString(),
          "ファイル「" + path + "」を読み込めませんでした: " + std::strerror(Case().readError));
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
    EXPECT_EQ(recorder.Boxes().size(), Case().readError == 0 ? 0u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, WindowOpenFailure,
    ::testing::Combine(
        ::testing::Values(
            FailureCase{"Missing", [](const std::string& d) { return d + "/missing.bin"; }, 0},
            FailureCase{"NoReadPermission",
                        [](const std::string& d) {
                          const std::string path = MakeFile(d + "/locked.bin", "abracadabra");
                          fs::permissions(path, fs::perms::owner_write);
                          return path;
                        },
                        0, true},
            FailureCase{
                "FileUsedAsFolder",
                [](const std::string& d) { return MakeFile(d + "/plain", "abc") + "/inner"; }, 0},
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
        ::testing::ValuesIn(kBefores)),
    [](const ::testing::TestParamInfo<std::tuple<FailureCase, Before>>& param) {
      return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
    });

// ---------------------------------------------------------------------------
// Inputs that open and read to their end but are no plain file, or hold
// nothing: every byte read is counted, and the window lists what huffdump
// lists for a plain file of the same bytes.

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
  if (IsSkipped()) return;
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
                 [](const std::string& d) {
                   return Source{NullDevice(d + "/null"), "", nullptr};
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

  // Open only once the file has begun to change.
  BlockChanger changer(fd, GetParam().startBlocks, GetParam().direction);
  MessageBoxRecorder recorder;
  Open(path);
  const std::size_t blocks = changer.Stop();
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
