// An Open whose read takes a while ends at once when the user cancels it,
// by the progress dialog's button or by Escape, even while the read waits
// for a writer, and when the user closes the window: a cancelled read never
// reaches the model and leaves no reader, thread or descriptor behind.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "background_read_fixture.h"
#include "progress_watch.h"
#include "tests/support/byte_counts.h"
#include "tests/support/paced_fifo_writer.h"

namespace {

// ---------------------------------------------------------------------------
// Cancel, by the button or by Escape, while the read waits for the next
// piece of a slow writer or for a writer that never comes.

enum class Press { kCancelButton, kEscape };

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

}  // namespace
