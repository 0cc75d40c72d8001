// paste_bench: the window's longest pause while a large pasted text is
// counted. The real window is made as the program makes it; a text of N MiB
// (in UTF-8; mixed one- to four-byte characters) is put on the clipboard,
// and Ctrl+V is handled from the event loop. A timer that should fire every
// millisecond measures the event loop: the longest gap between two of its
// events, from just before the paste until the leaves are listed, is the
// longest time the window could answer nothing.
//
//   QT_QPA_PLATFORM=offscreen paste_bench [MIB]...   (default: 64 256)
//
// Prints, per size: the longest pause, the whole paste, and whether the
// progress dialog showed.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "platform/application.h"
#include "platform/handler_guard.h"
#include "ui/main_form.h"

namespace {

// A text of exactly `utf8Size` bytes in UTF-8, much as a pasted document
// or log holds: mostly ASCII, some accented, Japanese and emoji characters.
QString MixedText(std::size_t utf8Size) {
  static const char32_t kAlphabet[] = {U'a',  U'e', U't', U'o',  U' ',  U' ',
                                       U'\n', U'1', U'é', U'ハ', U'木', U'😀'};
  QString block;
  std::uint32_t state = 2463534242u;
  while (block.size() < 65536) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const char32_t c = kAlphabet[state % std::size(kAlphabet)];
    block += QString::fromUcs4(&c, 1);
  }
  const auto blockBytes = static_cast<std::size_t>(block.toUtf8().size());
  QString text = block.repeated(static_cast<qsizetype>(utf8Size / blockBytes));
  const auto size = static_cast<std::size_t>(text.toUtf8().size());
  text += QString(static_cast<qsizetype>(utf8Size - size), QLatin1Char('y'));
  return text;
}

// The longest gap between the events of a timer that should fire every
// millisecond, while it runs.
class StallProbe {
 public:
  StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
  }
  void Start() {
    clock_.start();
    last_ = 0;
    longest_ = 0;
    timer_.start();
  }
  // The longest gap so far, counting the one still open.
  double LongestMs() const {
    return static_cast<double>(std::max(longest_, clock_.nsecsElapsed() - last_)) / 1e6;
  }
  void Stop() { timer_.stop(); }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

struct PasteFigures {
  double longestPauseMs;
  double wholeMs;
  bool dialogShown;
  int leaves;
};

PasteFigures MeasurePaste(std::size_t mib) {
  QGuiApplication::clipboard()->setText(MixedText(mib << 20));
  QApplication::processEvents();
  bool dialogShown = false;
  QTimer dialogWatch;
  dialogWatch.setInterval(10);
  QObject::connect(&dialogWatch, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<QProgressDialog*>(window) != nullptr && window->isVisible()) {
        dialogShown = true;
      }
    }
  });

  StallProbe probe;
  QElapsedTimer whole;
  QEventLoop loop;
  double longest = 0;
  double wholeMs = 0;
  // Ctrl+V as the window's shortcut delivers it: from the event loop,
  // through the handler guard. The probe runs for a moment before it, and
  // until the event loop is back after it, so the listing's own paint is in.
  QTimer::singleShot(20, [&] {
    whole.start();
    GuardHandler([] { Form1->PasteClick(nullptr); });
    wholeMs = static_cast<double>(whole.nsecsElapsed()) / 1e6;
    QTimer::singleShot(50, [&] {
      longest = probe.LongestMs();
      loop.quit();
    });
  });
  probe.Start();
  dialogWatch.start();
  loop.exec();
  probe.Stop();
  return {longest, wholeMs, dialogShown, Form1->Huff_TV->Items->Count()};
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::size_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {64, 256};
  int noArguments = 1;
  TApplication application(noArguments, argv);
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->Show();
  QApplication::processEvents();
  for (const std::size_t mib : sizes) {
    const PasteFigures figures = MeasurePaste(mib);
    std::printf(
        "%4zu MiB paste: longest pause %7.1f ms, whole paste %7.1f ms, "
        "progress dialog %s, %d items listed\n",
        mib, figures.longestPauseMs, figures.wholeMs, figures.dialogShown ? "shown" : "not shown",
        figures.leaves);
  }
  return 0;
}
