#include "platform/background_work.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLocale>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <limits>
#include <thread>

#include "platform/form.h"
#include "platform/qt_text.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(BackgroundWork)
};

// Where the waiting ends, by whichever comes first. Lives on the
// user-interface thread's stack; the work thread sets only `finished` and,
// before it, `error`.
struct Wait {
  std::atomic<bool> finished{false};
  std::exception_ptr error;  // what the work threw; read once it is joined
  bool cancelled = false;
  bool cancelledInDialog = false;  // by its button, Escape or its close
  QEventLoop loop;
};

// The work's thread, ended on every way out of the wait: told to stop
// unless it has finished, and joined.
class Worker {
 public:
  Worker(Wait& wait, WorkProgress& progress, std::function<void()> work)
      : progress_(progress), thread_([&wait, work = std::move(work)] {
          try {
            work();
          } catch (...) {
            wait.error = std::current_exception();
          }
          wait.finished = true;
        }) {}
  ~Worker() { Join(); }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Cancels the work when `cancel`, then waits for its thread to end.
  void Join(bool cancel = true) {
    if (!thread_.joinable()) return;
    if (cancel) progress_.cancel.Raise();
    thread_.join();
  }

 private:
  WorkProgress& progress_;
  std::thread thread_;
};

// Ends the wait when the window is closed: the work is cancelled, and the
// close goes ahead.
class CloseWatcher : public QObject {
 public:
  explicit CloseWatcher(Wait& wait) : wait_(wait) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      wait_.cancelled = true;
      wait_.loop.quit();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Wait& wait_;
};

QString ProgressText(const AnsiString& subject, const WorkProgress& progress) {
  const QLocale locale;
  return Text::tr("「%1」を読み込んでいます\n%2 バイト")
      .arg(ToQString(subject), locale.toString(static_cast<qulonglong>(progress.done.load())));
}

void ShowProgress(QProgressDialog& dialog, const AnsiString& subject,
                  const WorkProgress& progress) {
  const std::uint64_t total = progress.total.load();
  if (total == 0) {
    dialog.setRange(0, 0);  // a busy indicator
  } else {
    dialog.setRange(0, 1000);
    const std::uint64_t done = std::min(progress.done.load(), total);
    dialog.setValue(static_cast<int>(done * 1000 / total));
  }
  dialog.setLabelText(ProgressText(subject, progress));
}

}  // namespace

bool RunWithProgress(TForm& form, const AnsiString& subject, WorkProgress& progress,
                     std::function<void()> work) {
  Wait wait;
  // Declared before everything the wait sets up, so that it is joined
  // even when setting up throws.
  Worker worker(wait, progress, std::move(work));

  QWidget* window = form.Window();
  // Not modal in Qt's sense: a Qt-modal dialog would make Qt ignore the
  // window manager's request to close the main window. The window's
  // controls are disabled instead.
  QProgressDialog dialog(window);
  dialog.setWindowModality(Qt::NonModal);
  dialog.setWindowTitle(window->windowTitle());
  dialog.setCancelButtonText(Text::tr("キャンセル"));
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  // Shown by the reveal timer below alone: left to itself, QProgressDialog
  // shows up as soon as its value moves after its minimum duration, which
  // would make a read of a file of known size flash a dialog however
  // quickly it ends.
  dialog.setMinimumDuration(std::numeric_limits<int>::max());
  dialog.hide();
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&wait] {
    wait.cancelled = true;
    wait.cancelledInDialog = true;
    wait.loop.quit();
  });

  const bool wasEnabled = window->isEnabled();
  // Disabling the window takes the focus off its controls; it goes back to
  // where it was afterwards, for those who work with the keyboard.
  const QPointer<QWidget> focus = window->focusWidget();
  window->setEnabled(false);
  // Disabling a widget disables its child windows too, the dialog with its
  // Cancel button among them; a window, unlike a control, can be enabled
  // again on its own.
  dialog.setEnabled(true);
  CloseWatcher closeWatcher(wait);
  window->installEventFilter(&closeWatcher);

  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    if (wait.finished) {
      wait.loop.quit();
      return;
    }
    ShowProgress(dialog, subject, progress);
  });
  poll.start(20);
  QTimer reveal;
  reveal.setSingleShot(true);
  QObject::connect(&reveal, &QTimer::timeout, &dialog, [&] {
    if (wait.finished || wait.cancelled) return;
    ShowProgress(dialog, subject, progress);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
  });
  reveal.start(kProgressDelayMs);

  // The work may have ended already (an empty file); otherwise wait here.
  if (!wait.finished) wait.loop.exec();
  // Before the window can be used again: a cancelled work ends within
  // moments of its signal.
  worker.Join(wait.cancelled);

  window->removeEventFilter(&closeWatcher);
  window->setEnabled(wasEnabled);
  if (focus != nullptr && focus->isEnabled()) focus->setFocus(Qt::OtherFocusReason);
  // The dialog goes now (it hides itself when cancelled); the window it
  // took the activation from gets it back, unless the user has turned to
  // another window meanwhile.
  if ((dialog.isActiveWindow() || wait.cancelledInDialog) && window->isVisible()) {
    window->activateWindow();
  }
  if (wait.cancelled) return false;
  if (wait.error) std::rethrow_exception(wait.error);
  return true;
}
