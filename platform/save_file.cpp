#include "platform/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

// Whether the file of `encodedName` is there but is no plain file: a device or a named
// pipe, which a file renamed over it would replace (for /dev/null saved to
// by root, for every program on the machine).
bool IsThereButNoPlainFile(const QByteArray& encodedName) {
  struct stat st {};
  return stat(encodedName.constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Sets `reason` (when asked for) and returns false.
bool Fail(QString* reason, const QString& why) {
  if (reason != nullptr) *reason = why;
  return false;
}

QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool WriteInPlace(const QByteArray& encodedName, const QByteArray& bytes, QString* reason) {
  // Opened without waiting, so that a pipe nobody reads fails the save
  // instead of freezing the window; then written as usual.
  const int fd = open(encodedName.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(reason, SystemReason());
  QFile device;
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    const QString why = SystemReason();
    close(fd);
    return Fail(reason, why);
  }
  if (!device.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
    close(fd);
    return Fail(reason, device.errorString());
  }
  errno = 0;
  if (device.write(bytes) != bytes.size()) {
    return Fail(reason, errno != 0 ? SystemReason() : device.errorString());
  }
  device.close();
  if (device.error() != QFileDevice::NoError) return Fail(reason, device.errorString());
  return true;
}

}  // namespace

bool WriteNamedFile(const QString& fileName, const QByteArray& bytes, QString* reason) {
  const QByteArray encodedName = QFile::encodeName(fileName);
  if (IsThereButNoPlainFile(encodedName)) return WriteInPlace(encodedName, bytes, reason);
  QSaveFile file(fileName);
  // Unbuffered, so that a short write (a full disk, a size limit) shows in
  // what write() returns: a buffered file's flush at commit() can let the
  // part that failed go unnoticed.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return Fail(reason, file.errorString());
  }
  // An uncommitted file is discarded when it goes out of scope. The
  // system's reason is kept before Qt's cleaning up can change it (Qt's own
  // words for a failed write are "Unknown error").
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    return Fail(reason, errno != 0 ? SystemReason() : file.errorString());
  }
  if (!file.commit()) return Fail(reason, file.errorString());
  return true;
}
