/*
 * Starts a program in a controlled environment, waits for it and hands back its exit code and
 * output. Huffview, pdftotext and pdfinfo all go through Run, and the row helpers then search the
 * text that comes back. Failed expectations are reported to the running test but do not stop it,
 * so callers still get a result.
 */
#include "worksheet_reading.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

Finished Run(const QString& program, const QStringList& arguments, const QByteArray& settings) {
  QProcess process;
  // Serves as both the runtime and the settings folder, and is deleted on return, so no run sees
  // another's settings.
  const QTemporaryDir runtime;
  if (!settings.isEmpty()) {
    EXPECT_TRUE(QDir(runtime.path()).mkdir(QStringLiteral("huffview")));
    QFile file(runtime.filePath(QStringLiteral("huffview/huffview.conf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The file closes at the end of this block, so the settings are written out before the process
    // starts.
    file.write(settings);
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  // In Japanese, the language the sheet's texts are written in, with
  // settings of its own.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  // LC_ALL, LC_MESSAGES and LANGUAGE would take precedence over the LANG set above.
  for (const char* name :
       {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(name));
  }
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString() << " did not end";
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

Finished Huffview(const QStringList& arguments, const QByteArray& settings) {
  return Run(QStringLiteral(HUFFVIEW_PATH), arguments, settings);
}

QString PageText(const QString& pdf, int page) {
  // -layout keeps a table row's cells on one line, which RowPattern relies on.
  const Finished read =
      Run(QStringLiteral("pdftotext"),
          {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
           QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
  return read.out;
}

QString PdfInfo(const QString& pdf, bool meta) {
  QStringList arguments;
  if (meta) arguments << QStringLiteral("-meta");
  const Finished info = Run(QStringLiteral("pdfinfo"), arguments << pdf);
  EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
  return info.out;
}

// {"も", "8"} matches a line "  も   8" but not "も 8 0", since nothing may follow the last cell.
QString RowPattern(const QStringList& cells) {
  QStringList escaped;
  for (const QString& cell : cells) escaped << QRegularExpression::escape(cell);
  return QStringLiteral("(^|\\n)\\s*") + escaped.join(QStringLiteral("\\s+")) +
         QStringLiteral("\\s*(\\n|$)");
}

bool HasRow(const QString& text, const QStringList& cells) {
  return QRegularExpression(RowPattern(cells)).match(text).hasMatch();
}
