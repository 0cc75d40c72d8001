// The Open command reads off the user-interface thread: a read that takes a
// while shows a progress dialog with the file's name and the bytes read so
// far and goes on to its end, the focus returns where it was, commands
// during the read start nothing, and a quick read shows no dialog at all.
// Real pipes, fed slowly from a thread, make the reads slow.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "background_read_fixture.h"
#include "modal_answerer.h"
#include "progress_watch.h"
#include "tests/support/byte_counts.h"
#include "tests/support/paced_fifo_writer.h"

namespace {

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
