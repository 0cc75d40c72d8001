// An Open whose read fails on its own thread: a read error after the
// progress dialog has shown, and memory that runs out, at once or later. The
// error box says what happened, the progress dialog is gone, and the window
// stays, empty and usable.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "background_read_fixture.h"
#include "modal_answerer.h"
#include "model/byte_count.h"
#include "progress_watch.h"
#include "tests/support/byte_counts.h"
#include "tests/support/paced_fifo_writer.h"

namespace {

using namespace std::chrono_literals;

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

}  // namespace
