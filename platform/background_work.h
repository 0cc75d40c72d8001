// Long work off the user-interface thread, with a progress dialog and
// Cancel.
//
// The caller waits for the work as for a modal dialog, but the window goes
// on drawing and handling events meanwhile: closing it is possible, and
// cancels the work. The work runs on a thread of its own, which is always
// joined before the caller gets its answer: a cancel raises the work's
// CancelSignal, and the work must then end promptly, whatever it waits for
// (poll() its descriptors beside the signal's, test the signal between
// steps). So nothing of the work is left running after the call, and the
// work may use whatever the caller owns; it must still not touch the model
// or the window.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/ansi_string.h"
#include "platform/cancel_signal.h"

class TForm;

// Shared between the work and the dialog.
struct WorkProgress {
  std::atomic<std::uint64_t> done{0};   // bytes handled so far
  std::atomic<std::uint64_t> total{0};  // bytes in all; 0 when unknown
  CancelSignal cancel;                  // raised when the caller stops waiting
};

// Milliseconds of work after which the progress dialog appears; quicker
// work shows no dialog at all.
constexpr int kProgressDelayMs = 500;

// Runs `work` on a new thread and waits until it returns, the user presses
// Cancel (or Escape) in the progress dialog, or the form's window is
// closed. While it waits, the form's controls are disabled, so commands
// still run one at a time; the progress dialog, shown once the work has
// taken kProgressDelayMs, names `subject` and shows `progress`.
//
// Returns true when the work finished, false when it was cancelled
// (progress.cancel is then raised); either way the work's thread has ended.
// An exception that the work throws is thrown again here, on the caller's
// thread, once the dialog is gone, unless the wait was cancelled first.
// Throws std::system_error, having done nothing, when no thread can be
// started.
bool RunWithProgress(TForm& form, const AnsiString& subject, WorkProgress& progress,
                     std::function<void()> work);
