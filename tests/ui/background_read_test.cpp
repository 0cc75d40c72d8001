// The Open command reads off the user-interface thread: a read that takes a
// while shows a progress dialog with the file's name and the bytes read so
// far, the window keeps handling events, Cancel and Escape end the command
// at once even while the read waits for a writer, closing the window ends
// it too, and a cancelled read never reaches the model and leaves no reader
// behind. Real pipes, fed slowly from a thread, by a silent writer or by
// nobody at all, make the reads slow.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/byte_count.h"
#include "model/model_state.h"
#include "progress_watch.h"
#include "tests/support/byte_counts.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/paced_fifo_writer.h"
#include "tests/support/process_counts.h"

namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kNoReadOut{"", "", ""};
const QByteArray kPrevious("ABBCCC");

// The slow writer: 64 KiB every 100 ms for 2 s. The progress dialog is up
// after half a second, long before the writer is done.
constexpr std::size_t kPiece = 64 * 1024;
constexpr std::size_t kPieces = 20;
constexpr auto kPause = 100ms;

bool ModelEmpty() { return MainForest.NodePool.empty() && MainForest.RootList.empty(); }

// The threads and descriptors of this process, less Qt's pooled threads:
// Qt starts and ends those on its own schedule (to convert large images, for
// one), each with the one event descriptor that every Qt thread has. With
// `expected`, counts until the counts are those, for two seconds at most.
// Without, the fewest counted over 50 ms: a thread joined just before
// stays in /proc a moment after its join, and counted then it would be one
// too many.
ProcessCounts CountOurs(std::optional<ProcessCounts> expected = std::nullopt) {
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
  return counts;
}

// After a cancel no reader is left on `fifo`: a writer that comes now finds
// none (ENXIO), so nothing it would write can be taken and lost.
void ExpectNoReaderComes(const std::string& fifo) {
  const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  EXPECT_EQ(fd, -1) << "a reader is still open on " << fifo;
  EXPECT_EQ(errno, ENXIO) << std::strerror(errno);
  if (fd >= 0) close(fd);
}

// After a cancel, the next write of a writer that was there finds no reader
// (EPIPE): the bytes go nowhere instead of to a read nobody sees.
void ExpectNoReaderTakes(int writer) {
  const char byte = 'x';
  EXPECT_EQ(write(writer, &byte, 1), -1) << "a reader took the writer's byte";
  EXPECT_EQ(errno, EPIPE) << std::strerror(errno);
}

// Should the command under test fail to end when it is told to, lets the
// read of `fifo` end by itself after a while, so that the test fails
// instead of waiting for ever: a writer comes, and goes at once.
class Rescue {
 public:
  explicit Rescue(const std::string& fifo) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [fifo] {
      ADD_FAILURE() << "the command was still waiting after 10 s";
      const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
    });
    timer_.start(10000);
  }

 private:
  QTimer timer_;
};

class BackgroundReadTest : public CommandTest {
 protected:
  std::string MakeFifo(const std::string& name = "fifo") {
    const std::string path = Folder() + "/" + name;
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    return path;
  }

  // An Open with Generate enabled and a leaf's read-out on view, so that
  // everything an interrupted Open must empty holds something.
  void OpenPrevious() {
    Open(WriteFile("previous.bin", kPrevious));
    Select("[42]2");
    ASSERT_EQ(ReadOuts(), (std::vector<std::string>{"66", "2", ""}));
    ASSERT_TRUE(GenerateEnabled());
  }

  // What an Open that did not complete leaves: nothing.
  void ExpectEverythingEmpty() {
    EXPECT_EQ(Listing(), "");
    EXPECT_FALSE(GenerateEnabled());
    EXPECT_EQ(ReadOuts(), kNoReadOut);
    EXPECT_TRUE(ModelEmpty());
    EXPECT_EQ(VisibleProgressDialog(), nullptr);
  }

  const IgnoreSigpipe ignoreSigpipe_;
};

// ---------------------------------------------------------------------------
// Cancel, by the button or by Escape, while the read waits for the next
// piece of a slow writer or for a writer that never comes.

enum class Press { kCancelButton, kEscape };
enum class Feed { kSlowWriter, kSilentWriter, kNoWriter };

struct CancelCase {
  const char* name;
  Press press;
  Feed feed;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelDuringRead : public BackgroundReadTest,
                         public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelDuringRead, EmptiesEverythingAtOnceAndLeavesNoReaderBehind) {
  OpenPrevious();
  const std::string fifo = MakeFifo();
  const ProcessCounts before = CountOurs();
  std::unique_ptr<PacedFifoWriter> writer;
  if (GetParam().feed == Feed::kSlowWriter) {
    writer = std::make_unique<PacedFifoWriter>(fifo, MixedBytes(kPiece * kPieces), kPiece, kPause);
  }
  // A writer of the test's own that is there at the cancel and writes
  // nothing before it; with no other writer, a silent one.
  int lateWriter = -1;

  ProgressLook pressedAt{};
  std::size_t writtenAtPress = 0;
  bool windowEnabledDuringRead = true;
  ProgressWatch watch([&](QProgressDialog& dialog) {
    // With a writer, once the dialog shows a piece read; keys go to the
    // window that has the focus, so Escape once the dialog has it.
    if (writer && BytesShown(dialog.labelText()).value_or(0) < kPiece) return false;
    if (GetParam().press == Press::kEscape && QApplication::activeWindow() != &dialog) return false;
    if (GetParam().feed != Feed::kNoWriter) {
      lateWriter = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      EXPECT_GE(lateWriter, 0) << "the read has the pipe open: " << std::strerror(errno);
    }
    windowEnabledDuringRead = Form1->Window()->isEnabled();
    pressedAt = {dialog.labelText(), dialog.minimum(), dialog.maximum(), dialog.value()};
    writtenAtPress = writer ? writer->Written() : 0;
    if (GetParam().press == Press::kCancelButton) {
      ClickCancel(dialog);
    } else {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    return true;
  });
  const Rescue rescue(fifo);
  Open(fifo);
  ASSERT_TRUE(watch.Acted()) << "the progress dialog never showed";
  const qint64 latency = watch.SinceAct();
  std::printf("the Open command ended %lld ms after the press\n", static_cast<long long>(latency));
  // It must end within 200 ms; the bound is generous for a busy machine
  // and a sanitizer's slower run (the read's own part, from the cancel to
  // the join, is bound closely in read_job_test.cpp).
  EXPECT_LT(latency, 2000);

  if (writer) {
    EXPECT_FALSE(writer->Done()) << "the command waited for the writer instead of ending";
  }
  EXPECT_FALSE(windowEnabledDuringRead) << "nothing in the window can be clicked during a read";
  EXPECT_TRUE(Form1->Window()->isEnabled()) << "and everything can afterwards";
  EXPECT_TRUE(pressedAt.label.contains(QFile::decodeName(fifo.c_str())))
      << pressedAt.label.toStdString();
  const std::optional<std::uint64_t> shown = BytesShown(pressedAt.label);
  ASSERT_TRUE(shown.has_value()) << pressedAt.label.toStdString();
  EXPECT_LE(*shown, writtenAtPress) << "no more bytes read than written";
  EXPECT_EQ(pressedAt.maximum, 0) << "a pipe's size is unknown: a busy indicator";
  ExpectEverythingEmpty();

  // The read has ended with the command: no reader is left to take what a
  // writer sends next, and the thread and the descriptor are gone.
  if (lateWriter >= 0) {
    ExpectNoReaderTakes(lateWriter);
    close(lateWriter);
  } else {
    ExpectNoReaderComes(fifo);
  }
  if (writer) writer->Stop();
  const ProcessCounts after = CountOurs(before);
  std::printf("threads %d -> %d, descriptors %d -> %d\n", before.threads, after.threads,
              before.descriptors, after.descriptors);
  EXPECT_EQ(after, before);

  // The window is usable at once.
  const std::string next = WriteFile("next.bin", "hello world");
  Open(next);
  EXPECT_EQ(Listing(), HuffdumpListing(next, 0));
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(next, -1));
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundRead, CancelDuringRead,
    ::testing::Values(
        CancelCase{"ButtonWhileAWriterIsSlow", Press::kCancelButton, Feed::kSlowWriter},
        CancelCase{"EscapeWhileAWriterIsSlow", Press::kEscape, Feed::kSlowWriter},
        CancelCase{"ButtonWhileAWriterIsSilent", Press::kCancelButton, Feed::kSilentWriter},
        CancelCase{"ButtonWhileNoWriterCame", Press::kCancelButton, Feed::kNoWriter},
        CancelCase{"EscapeWhileNoWriterCame", Press::kEscape, Feed::kNoWriter}),
    [](const ::testing::TestParamInfo<CancelCase>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// A slow read left to finish.

TEST_F(BackgroundReadTest, SlowPipeReadToItsEndListsWhatHuffdumpLists) {
  OpenPrevious();
  const std::string fifo = MakeFifo();
  const std::string payload = MixedBytes(kPiece * kPieces + 5);
  PacedFifoWriter writer(fifo, payload, kPiece, kPause);
  // Whether each look found the bytes shown at most what the writer had
  // written by then.
  std::vector<std::uint64_t> shown;
  bool neverAhead = true, blockedByModal = false, cancelEnabled = true;
  ProgressWatch watch([&](QProgressDialog& dialog) {
    const std::uint64_t bytes = BytesShown(dialog.labelText()).value_or(0);
    neverAhead = neverAhead && bytes <= writer.Written();
    if (shown.empty() || shown.back() != bytes) shown.push_back(bytes);
    // The main window must stay closable by the window manager, which Qt
    // refuses for a window that a Qt-modal dialog blocks.
    blockedByModal = blockedByModal || QApplication::activeModalWidget() != nullptr;
    auto* cancel = dialog.findChild<QPushButton*>();
    cancelEnabled = cancelEnabled && cancel != nullptr && cancel->isEnabled();
    return false;
  });
  MessageBoxRecorder recorder;
  Open(fifo);

  EXPECT_TRUE(writer.Done());
  EXPECT_EQ(writer.Finish(), payload.size());
  ASSERT_FALSE(watch.Looks().empty()) << "a two-second read shows the progress dialog";
  EXPECT_TRUE(watch.Looks().front().label.contains(QFile::decodeName(fifo.c_str())));
  EXPECT_TRUE(neverAhead);
  EXPECT_GE(shown.size(), 5u) << "the bytes shown go up as the pieces come";
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_LE(shown.back(), payload.size());
  EXPECT_FALSE(blockedByModal);
  EXPECT_TRUE(cancelEnabled);

  EXPECT_TRUE(recorder.Boxes().empty());
  EXPECT_EQ(VisibleProgressDialog(), nullptr);
  EXPECT_TRUE(Form1->Window()->isEnabled());
  EXPECT_TRUE(GenerateEnabled());
  EXPECT_EQ(ReadOuts(), kNoReadOut);
  const std::string twin = WriteFile("twin.bin", QByteArray::fromStdString(payload));
  EXPECT_EQ(Listing(), HuffdumpListing(twin, 0));
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(twin, -1));
}

// ---------------------------------------------------------------------------
// A keyboard user finds the focus where it was before the read, whether the
// read ended or was cancelled: disabling the window for the read must not
// leave it on nothing.

class FocusAfterRead : public BackgroundReadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FocusAfterRead, ReturnsToTheControlThatHadIt) {
  const bool cancel = GetParam();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  for (const char* name : {"Huff_TV", "STEP_C"}) {
    SCOPED_TRACE(name);
    const std::string fifo = MakeFifo(name);
    PacedFifoWriter writer(fifo, MixedBytes(kPiece * 8), kPiece, kPause);
    QWidget* control = Find(name);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    ProgressWatch watch([&](QProgressDialog& dialog) {
      if (!cancel) return false;
      if (QApplication::activeWindow() != &dialog) return false;
      QTest::keyClick(&dialog, Qt::Key_Escape);
      return true;
    });
    const Rescue rescue(fifo);
    TOpenDialog::SetNextFileName(fifo);
    QTest::keyClick(control, Qt::Key_O, Qt::ControlModifier);

    ASSERT_FALSE(watch.Looks().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Form1->Window(); }));
    EXPECT_EQ(QApplication::focusWidget(), control)
        << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");
  }
}

INSTANTIATE_TEST_SUITE_P(BackgroundRead, FocusAfterRead, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Cancelled" : "ReadToTheEnd";
                         });

// ---------------------------------------------------------------------------
// Whatever would start a command during a read starts nothing: commands run
// one at a time.

struct Interference {
  const char* name;
  std::function<void(QProgressDialog& dialog)> act;
};

void PrintTo(const Interference& c, std::ostream* os) { *os << c.name; }

class CommandsDuringRead : public BackgroundReadTest,
                           public ::testing::WithParamInterface<Interference> {};

TEST_P(CommandsDuringRead, StartNothing) {
  const std::string fifo = MakeFifo();
  const std::string payload = MixedBytes(kPiece * 8);
  PacedFifoWriter writer(fifo, payload, kPiece, kPause);
  // What a second Open would read, if one started.
  const std::string other = WriteFile("other.bin", "zzzz");
  ProgressWatch watch([&](QProgressDialog& dialog) {
    TOpenDialog::SetNextFileName(other);
    GetParam().act(dialog);
    return true;
  });
  Open(fifo);
  // Whatever the act left unused must not answer a later test's dialog.
  TOpenDialog::SetNextCancel();
  Form1->OpenDialog1->Execute();

  ASSERT_TRUE(watch.Acted());
  EXPECT_EQ(writer.Finish(), payload.size());
  const std::string twin = WriteFile("twin.bin", QByteArray::fromStdString(payload));
  EXPECT_EQ(Listing(), HuffdumpListing(twin, 0)) << "only the first file's leaves";
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(twin, -1));
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundRead, CommandsDuringRead,
    ::testing::Values(Interference{"CtrlOOnTheWindow",
                                   [](QProgressDialog&) {
                                     QTest::keyClick(Form1->Window(), Qt::Key_O,
                                                     Qt::ControlModifier);
                                   }},
                      Interference{"CtrlOOnTheProgressDialog",
                                   [](QProgressDialog& dialog) {
                                     QTest::keyClick(&dialog, Qt::Key_O, Qt::ControlModifier);
                                   }},
                      Interference{"ClickOnOpen",
                                   [](QProgressDialog&) {
                                     QTest::mouseClick(
                                         Form1->Window()->findChild<QWidget*>("FileOpen_BT"),
                                         Qt::LeftButton);
                                   }},
                      Interference{"ClickOnGenerate",
                                   [](QProgressDialog&) {
                                     QTest::mouseClick(
                                         Form1->Window()->findChild<QWidget*>("GENERATE_BT"),
                                         Qt::LeftButton);
                                   }}),
    [](const ::testing::TestParamInfo<Interference>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// Closing the window during a read ends the command and lets the window
// close.

class CloseDuringRead : public BackgroundReadTest, public ::testing::WithParamInterface<Feed> {};

TEST_P(CloseDuringRead, EndsTheCommandAndTheWindowCloses) {
  OpenPrevious();
  const std::string fifo = MakeFifo();
  std::unique_ptr<PacedFifoWriter> writer;
  if (GetParam() == Feed::kSlowWriter) {
    writer = std::make_unique<PacedFifoWriter>(fifo, MixedBytes(kPiece * kPieces), kPiece, kPause);
  }
  ProgressWatch watch([&](QProgressDialog&) {
    Form1->Window()->close();
    return true;
  });
  const Rescue rescue(fifo);
  Open(fifo);

  ASSERT_TRUE(watch.Acted());
  std::printf("the Open command ended %lld ms after the close\n",
              static_cast<long long>(watch.SinceAct()));
  if (writer) {
    EXPECT_FALSE(writer->Done()) << "the command waited for the writer";
  }
  EXPECT_FALSE(Form1->Window()->isVisible());
  EXPECT_TRUE(ModelEmpty());
  EXPECT_EQ(Listing(), "");
  EXPECT_EQ(VisibleProgressDialog(), nullptr);
  if (!writer) ExpectNoReaderComes(fifo);
}

INSTANTIATE_TEST_SUITE_P(BackgroundRead, CloseDuringRead,
                         ::testing::Values(Feed::kSlowWriter, Feed::kNoWriter),
                         [](const ::testing::TestParamInfo<Feed>& param) {
                           return param.param == Feed::kSlowWriter ? "WhileAWriterIsSlow"
                                                                   : "WhileNoWriterCame";
                         });

// ---------------------------------------------------------------------------
// A read that fails after the progress dialog has shown: a terminal read
// line by line whose other end goes away (reading it then fails with EIO).

TEST_F(BackgroundReadTest, ReadErrorAfterTheDialogShowsTheErrorBoxAndEmptiesTheModel) {
  OpenPrevious();
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(master, 0) << std::strerror(errno);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string terminal = ptsname(master);

  bool typed = false;
  int masterOpen = master;
  ProgressWatch watch([&](QProgressDialog& dialog) {
    if (!typed) {
      typed = write(master, "abc\n", 4) == 4;
      return false;
    }
    // Once the line is counted, the terminal goes away.
    if (BytesShown(dialog.labelText()).value_or(0) < 4) return false;
    close(masterOpen);
    masterOpen = -1;
    return true;
  });
  struct Seen {
    QString text;
    bool progressVisible;
  };
  std::vector<Seen> boxes;
  ModalAnswerer answerer([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    boxes.push_back({box != nullptr ? box->text() : QString(), VisibleProgressDialog() != nullptr});
    modal->close();
  });
  Open(terminal);
  if (masterOpen >= 0) close(masterOpen);

  ASSERT_TRUE(watch.Acted()) << "the dialog showed, and the line was read";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.toStdString(),
            "ファイル「" + terminal + "」を読み込めませんでした: " + std::strerror(EIO));
  EXPECT_FALSE(boxes[0].progressVisible) << "the progress dialog is gone before the error shows";
  EXPECT_TRUE(ModelEmpty()) << "the line read before the error is not shown as the file's";
  EXPECT_EQ(Listing(), "");
  EXPECT_EQ(ReadOuts(), kNoReadOut);
  EXPECT_TRUE(Form1->Window()->isEnabled());
}

// ---------------------------------------------------------------------------
// Memory that runs out on the read's thread, at once or after the progress
// dialog has shown: the error box says so, as for an error of any command,
// and the window stays, empty and usable, with nothing of the read left.

struct OutOfMemoryCase {
  const char* name;
  bool slowPipe;     // else a regular file read at once
  int blocksBefore;  // block allocations that succeed before they fail
};

void PrintTo(const OutOfMemoryCase& c, std::ostream* os) { *os << c.name; }

class OutOfMemoryDuringRead : public BackgroundReadTest,
                              public ::testing::WithParamInterface<OutOfMemoryCase> {
 protected:
  void TearDown() override {
    FailBlockAllocationsAfter(-1);
    BackgroundReadTest::TearDown();
  }
};

TEST_P(OutOfMemoryDuringRead, ShowsTheErrorBoxAndTheWindowStays) {
  OpenPrevious();
  const ProcessCounts before = CountOurs();
  std::string input;
  std::unique_ptr<PacedFifoWriter> writer;
  if (GetParam().slowPipe) {
    // The first block is full only after the progress dialog has shown.
    input = MakeFifo();
    writer = std::make_unique<PacedFifoWriter>(input, MixedBytes(kPiece * 8), kPiece, 200ms);
  } else {
    input = WriteFile("big.bin", QByteArray::fromStdString(MixedBytes(std::size_t{1} << 20)));
  }
  FailBlockAllocationsAfter(GetParam().blocksBefore);
  ProgressWatch watch;
  MessageBoxRecorder recorder;
  const Rescue rescue(input);
  Open(input);
  FailBlockAllocationsAfter(-1);

  ASSERT_EQ(recorder.Boxes().size(), 1u);
  EXPECT_EQ(recorder.Boxes()[0].icon, QMessageBox::Critical);
  EXPECT_EQ(recorder.Boxes()[0].text.toStdString(), "メモリが不足しています");
  EXPECT_EQ(watch.Looks().empty(), !GetParam().slowPipe);
  EXPECT_TRUE(Form1->Window()->isVisible());
  EXPECT_TRUE(Form1->Window()->isEnabled());
  ExpectEverythingEmpty();
  if (writer) writer->Stop();
  EXPECT_EQ(CountOurs(before), before) << "the read's thread and descriptor are gone";

  const std::string next = WriteFile("next.bin", "hello world");
  Open(next);
  EXPECT_EQ(Listing(), HuffdumpListing(next, 0));
}

INSTANTIATE_TEST_SUITE_P(BackgroundRead, OutOfMemoryDuringRead,
                         ::testing::Values(OutOfMemoryCase{"FirstBlockOfAFile", false, 0},
                                           OutOfMemoryCase{"SecondThreadsBlockOfAFile", false, 1},
                                           OutOfMemoryCase{"AfterTheDialogShowed", true, 1}),
                         [](const ::testing::TestParamInfo<OutOfMemoryCase>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// Quick reads show no dialog at all, not even for a moment.

struct QuickCase {
  const char* name;
  std::size_t size;
};

void PrintTo(const QuickCase& c, std::ostream* os) { *os << c.name; }

class QuickRead : public BackgroundReadTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickRead, ShowsNoProgressDialog) {
  const std::string bytes = MixedBytes(GetParam().size);
  const std::string file = WriteFile("quick.bin", QByteArray::fromStdString(bytes));
  ProgressWatch watch;
  Open(file);
  QTest::qWait(20);  // a dialog shown as the command ends would be seen now

  EXPECT_TRUE(watch.Looks().empty()) << watch.Looks().front().label.toStdString();
  EXPECT_EQ(Listing(), HuffdumpListing(file, 0));
  EXPECT_TRUE(GenerateEnabled());
}

INSTANTIATE_TEST_SUITE_P(BackgroundRead, QuickRead,
                         ::testing::Values(QuickCase{"Empty", 0}, QuickCase{"OneWord", 11},
                                           QuickCase{"OneMegabyte", 1 << 20}),
                         [](const ::testing::TestParamInfo<QuickCase>& param) {
                           return param.param.name;
                         });

}  // namespace
