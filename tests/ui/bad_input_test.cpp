// The window's Open command against inputs that are not plain readable
// files, the table huffdump is tested against too (special_files.h): names
// that cannot be opened, files that cannot be read, inputs that hold no
// bytes, pipes, files that change while they are read and special files
// whose size says nothing about their content. A name that cannot be opened
// ends the command quietly; a read error is shown in the error box; every
// input that can be read has every byte read counted. Whatever the input,
// the model is never left half-filled and the window stays usable.
#include <unistd.h>

#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/model_state.h"
#include "tests/support/byte_counts.h"
#include "tests/support/changing_file.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/special_files.h"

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
                          public ::testing::WithParamInterface<std::tuple<SpecialFile, Before>> {
 protected:
  static const SpecialFile& Case() { return std::get<0>(GetParam()); }
  // 0 when the name cannot be opened, else the reason the error box gives.
  static int ReadError() { return Case().kind == SpecialKind::kCannotRead ? Case().error : 0; }
  static const Before& Previous() { return std::get<1>(GetParam()); }
};

TEST_P(WindowOpenFailure, EmptiesTheModelAndLeavesTheWindowUsable) {
  const std::string path = Case().make(Folder()).path;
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
    if (ReadError() == 0) {
      EXPECT_TRUE(recorder.Boxes().empty());
      EXPECT_EQ(Listing(), items) << "the old items stay on view";
    } else {
      ASSERT_EQ(recorder.Boxes().size(), 1u);
      EXPECT_EQ(recorder.Boxes()[0].icon, QMessageBox::Critical);
      EXPECT_EQ(recorder.Boxes()[0].text.toStdString(),
                "ファイル「" + path + "」を読み込めませんでした: " + std::strerror(ReadError()));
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
    EXPECT_EQ(recorder.Boxes().size(), ReadError() == 0 ? 0u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, WindowOpenFailure,
    ::testing::Combine(::testing::ValuesIn(SpecialFilesOf({SpecialKind::kCannotOpen,
                                                           SpecialKind::kCannotRead})),
                       ::testing::ValuesIn(kBefores)),
    [](const ::testing::TestParamInfo<std::tuple<SpecialFile, Before>>& param) {
      return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
    });

// ---------------------------------------------------------------------------
// Inputs that open and read to their end but are no plain file, or hold
// nothing: every byte read is counted, and the window lists what huffdump
// lists for a plain file of the same bytes.

class WindowReadToEnd : public CommandTest, public ::testing::WithParamInterface<SpecialFile> {};

TEST_P(WindowReadToEnd, ListsEveryByteRead) {
  const IgnoreSigpipe ignoreSigpipe;
  // A complete tree first, so Generate starts disabled and the old items
  // must go.
  Open(WriteFile("previous.bin", kPrevious));
  ClickGenerate();
  ASSERT_FALSE(GenerateEnabled());

  SpecialInput source = GetParam().make(Folder());
  if (HasFatalFailure() || IsSkipped()) return;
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

INSTANTIATE_TEST_SUITE_P(BadInput, WindowReadToEnd,
                         ::testing::ValuesIn(SpecialFilesOf({SpecialKind::kHoldsBytes})),
                         [](const ::testing::TestParamInfo<SpecialFile>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// A special file whose size reads 0 and whose content describes its reader,
// the window's being this process, with numbers that change from one reading
// to the next.

class WindowReaderDependent : public CommandTest,
                              public ::testing::WithParamInterface<SpecialFile> {};

TEST_P(WindowReaderDependent, IsCountedInFull) {
  const SpecialInput input = GetParam().make(Folder());
  if (HasFatalFailure()) return;
  const Counts mine = CountsOf(input.bytes);
  ASSERT_GT(CountOf(mine, '\n'), 10u);

  MessageBoxRecorder recorder;
  Open(input.path);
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

INSTANTIATE_TEST_SUITE_P(BadInput, WindowReaderDependent,
                         ::testing::ValuesIn(SpecialFilesOf({SpecialKind::kDescribesItsReader})),
                         [](const ::testing::TestParamInfo<SpecialFile>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// A file that grows or shrinks while the window reads it. The file is made
// of blocks, block k filled with byte value k, so the leaves show exactly
// which prefix of the content was read; whatever the timing, it must be one
// prefix, counted in full, at least as long as the file was at its shortest
// while the window read it and at most as long as at its longest.

class WindowChangingFile : public CommandTest, public ::testing::WithParamInterface<SpecialFile> {};

TEST_P(WindowChangingFile, ShowsOnePrefixCountedInFull) {
  MessageBoxRecorder recorder;
  // Made just before the Open, which so meets a file already changing.
  SpecialInput input = GetParam().make(Folder());
  if (HasFatalFailure()) return;
  Open(input.path);
  const ChangingBlockFile::Sizes sizes = input.changing->Stop();

  const std::uint64_t startSize = sizes.start;
  const std::uint64_t endSize = sizes.end;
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
                         ::testing::ValuesIn(SpecialFilesOf({SpecialKind::kChangesWhileRead})),
                         [](const ::testing::TestParamInfo<SpecialFile>& param) {
                           return param.param.name;
                         });

}  // namespace
