#include "platform/handler_guard.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

namespace {

ExceptionReporter& InstalledReporter() {
  static ExceptionReporter reporter;
  return reporter;
}

void WriteToStderr(const char* message) noexcept { std::fprintf(stderr, "%s\n", message); }

}  // namespace

ExceptionReporter SetExceptionReporter(ExceptionReporter reporter) {
  return std::exchange(InstalledReporter(), std::move(reporter));
}

void ReportHandlerError(const Exception& error) noexcept {
  const ExceptionReporter& reporter = InstalledReporter();
  if (!reporter) {
    WriteToStderr(error.Message.c_str());
    return;
  }
  try {
    reporter(error);
  } catch (...) {
    // Nothing is left to show it with: at least leave a trace.
    WriteToStderr(error.Message.c_str());
  }
}

void ReportHandlerError(const char* message) noexcept {
  try {
    // The guard's own messages are written in the source language; any
    // other text has no translation and stays as it is.
    ReportHandlerError(
        Exception(QCoreApplication::translate("HandlerGuard", message).toStdString()));
  } catch (...) {
    WriteToStderr(message);
  }
}
