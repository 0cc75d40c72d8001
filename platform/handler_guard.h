// The exception boundary between event handlers and Qt's event loop.
//
// Every control calls its handlers through GuardHandler, so no exception
// ever leaves a handler into Qt. What was caught goes to the reporter that
// is installed: the application object installs one that shows a message
// box; without it (a control used on its own, as in a test), the message is
// written to standard error.
#pragma once

#include <QtGlobal>
#include <exception>
#include <functional>
#include <new>

#include "platform/exception.h"

// Shows or records an exception that escaped a handler. May itself throw;
// the guard then falls back to standard error.
using ExceptionReporter = std::function<void(const Exception& error)>;

// Installs `reporter` (empty: back to standard error) and returns the one it
// replaces, so that whoever installed one can put the old one back.
ExceptionReporter SetExceptionReporter(ExceptionReporter reporter);

// Hands `error` to the installed reporter; never throws.
void ReportHandlerError(const Exception& error) noexcept;

// Hands a message without an Exception of its own to the reporter; never
// throws.
void ReportHandlerError(const char* message) noexcept;

// Runs `call`, a call into an event handler. Whatever it throws is reported
// and goes no further.
template <class Call>
void GuardHandler(Call&& call) noexcept {
  try {
    call();
  } catch (const Exception& error) {
    ReportHandlerError(error);
  } catch (const std::bad_alloc&) {
    ReportHandlerError(QT_TRANSLATE_NOOP("HandlerGuard", "メモリが不足しています"));
  } catch (const std::exception& error) {
    ReportHandlerError(error.what());
  } catch (...) {
    ReportHandlerError(QT_TRANSLATE_NOOP("HandlerGuard", "不明な例外が発生しました"));
  }
}
