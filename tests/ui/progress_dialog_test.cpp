// The progress dialog of work run off the user-interface thread, with work
// whose progress the test sets by hand: what the dialog shows for a known
// and an unknown size, that work ending before the delay shows no dialog at
// any moment, that Cancel ends the wait and the work with it, and that what
// the work throws reaches the caller.
#include <QApplication>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <thread>

#include "main_window_fixture.h"
#include "platform/background_work.h"
#include "progress_watch.h"

namespace {

using namespace std::chrono_literals;

// Work that does nothing but wait, until the test lets it end or the wait
// is cancelled; `progress` is what the test says it has done.
struct HeldWork {
  std::shared_ptr<WorkProgress> progress = std::make_shared<WorkProgress>();
  std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

  std::function<void()> Work() const {
    return [progress = progress, release = release, ended = ended] {
      while (!*release && !progress->cancel.Raised()) std::this_thread::sleep_for(1ms);
      *ended = true;
    };
  }
};

const char kSubject[] = "/tmp/標本.bin";

using ProgressDialogTest = MainWindowTest;

struct ShownCase {
  const char* name;
  std::uint64_t total, done;
  // The bar's share filled, in thousandths; -1 for a busy indicator.
  int permille;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ProgressShown : public ProgressDialogTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ProgressShown, NameBytesAndShareOrABusyIndicator) {
  HeldWork work;
  work.progress->total = GetParam().total;
  work.progress->done = GetParam().done;
  std::optional<ProgressLook> seen;
  QString title;
  ProgressWatch watch([&](QProgressDialog& dialog) {
    if (BytesShown(dialog.labelText()) != GetParam().done) return false;
    seen = ProgressLook{dialog.labelText(), dialog.minimum(), dialog.maximum(), dialog.value()};
    title = dialog.windowTitle();
    *work.release = true;
    return true;
  });

  EXPECT_TRUE(RunWithProgress(*Form1, kSubject, *work.progress, work.Work()));

  ASSERT_TRUE(seen.has_value()) << "the dialog never showed the bytes done";
  EXPECT_TRUE(seen->label.contains(QString::fromUtf8(kSubject))) << seen->label.toStdString();
  EXPECT_EQ(title, Form1->Window()->windowTitle());
  if (GetParam().permille < 0) {
    EXPECT_EQ(seen->minimum, 0);
    EXPECT_EQ(seen->maximum, 0);
  } else {
    ASSERT_GT(seen->maximum, seen->minimum);
    const int permille =
        static_cast<int>(1000LL * (seen->value - seen->minimum) / (seen->maximum - seen->minimum));
    EXPECT_EQ(permille, GetParam().permille);
  }
  EXPECT_FALSE(work.progress->cancel.Raised());
}

INSTANTIATE_TEST_SUITE_P(
    ProgressDialog, ProgressShown,
    ::testing::Values(ShownCase{"AQuarterOfAKnownSize", 4'000'000, 1'000'000, 250},
                      ShownCase{"NothingYet", 5'368'709'120, 0, 0},
                      // A file that grew while it was read.
                      ShownCase{"MoreThanTheSizeSaid", 1000, 5000, 1000},
                      ShownCase{"UnknownSize", 0, 123'456, -1}),
    [](const ::testing::TestParamInfo<ShownCase>& param) { return param.param.name; });

class QuickWork : public ProgressDialogTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(QuickWork, ThatEndsBeforeTheDelayShowsNoDialogAtAnyMoment) {
  auto progress = std::make_shared<WorkProgress>();
  progress->total = GetParam();
  // Half the delay, with progress all the way, as a read of a file of a
  // known size reports it.
  auto work = [progress] {
    for (int step = 1; step <= 50; ++step) {
      progress->done = 4096u * static_cast<unsigned>(step);
      std::this_thread::sleep_for(std::chrono::milliseconds(kProgressDelayMs / 100));
    }
  };
  ProgressWatch watch;

  EXPECT_TRUE(RunWithProgress(*Form1, kSubject, *progress, work));
  QTest::qWait(20);

  EXPECT_TRUE(watch.Looks().empty()) << watch.Looks().front().label.toStdString();
  EXPECT_TRUE(Form1->Window()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(ProgressDialog, QuickWork,
                         ::testing::Values(std::uint64_t{4096 * 50}, std::uint64_t{0}),
                         [](const ::testing::TestParamInfo<std::uint64_t>& param) {
                           return param.param == 0 ? "UnknownSize" : "KnownSize";
                         });

TEST_F(ProgressDialogTest, CancelEndsTheWaitAndTheWorkBeforeItReturns) {
  HeldWork work;
  bool windowEnabled = true;
  ProgressWatch watch([&](QProgressDialog& dialog) {
    windowEnabled = Form1->Window()->isEnabled();
    ClickCancel(dialog);
    return true;
  });

  EXPECT_FALSE(RunWithProgress(*Form1, kSubject, *work.progress, work.Work()));

  ASSERT_TRUE(watch.Acted());
  EXPECT_FALSE(windowEnabled) << "the window's controls are disabled during the wait";
  EXPECT_TRUE(Form1->Window()->isEnabled()) << "and enabled after it";
  EXPECT_TRUE(work.progress->cancel.Raised()) << "the work is told";
  EXPECT_TRUE(*work.ended) << "and has ended: its thread is joined, never left behind";
  EXPECT_EQ(VisibleProgressDialog(), nullptr);
}

// What the work throws comes out of the wait on the caller's thread, as
// any handler's error would, once the dialog is gone; quick or slow.
class WorkError : public ProgressDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(WorkError, IsThrownOnTheCallersThreadAfterTheDialogIsGone) {
  const int delayMs = GetParam();
  WorkProgress progress;
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id worker;
  ProgressWatch watch;
  const auto work = [&] {
    worker = std::this_thread::get_id();
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    throw std::bad_alloc();
  };
  bool caught = false;
  try {
    RunWithProgress(*Form1, kSubject, progress, work);
  } catch (const std::bad_alloc&) {
    caught = true;
    EXPECT_EQ(VisibleProgressDialog(), nullptr);
  }

  EXPECT_TRUE(caught);
  EXPECT_NE(worker, caller) << "the work ran on a thread of its own";
  EXPECT_EQ(watch.Looks().empty(), delayMs < kProgressDelayMs);
  EXPECT_TRUE(Form1->Window()->isEnabled());
  EXPECT_TRUE(Form1->Window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ProgressDialog, WorkError, ::testing::Values(0, kProgressDelayMs + 300),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param == 0 ? "AtOnce" : "AfterTheDialogShowed";
                         });

}  // namespace
