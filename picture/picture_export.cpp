#include "picture/picture_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QSaveFile>
#include <sstream>
#include <string>

namespace {

// Whether `fileName` is there but is no plain file: a device or a named
// pipe, which a file renamed over it would replace (for /dev/null saved to
// by root, for every program on the machine).
bool IsThereButNoPlainFile(const QString& fileName) {
  struct stat st {};
  return stat(QFile::encodeName(fileName).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Replaces the file only once everything is written, so that a failed save
// does not leave half a file behind. A device or a pipe cannot be replaced,
// and is written to as it is.
bool WriteFile(const QString& fileName, const QByteArray& bytes) {
  if (IsThereButNoPlainFile(fileName)) {
    // Opened without waiting, so that a pipe nobody reads fails the save
    // instead of freezing the window; then written as usual.
    const int fd = open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    QFile device;
    if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !device.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
      close(fd);
      return false;
    }
    return device.write(bytes) == bytes.size();
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // An uncommitted file is discarded when it goes out of scope.
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

}  // namespace

QByteArray DocumentOf(const ExportFormat& format, const ForestSnapshot& snapshot,
                      Orientation orientation) {
  std::ostringstream out;
  format.writer(out, snapshot, orientation);
  const std::string text = out.str();
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool SaveDocument(const ExportFormat& format, const ForestSnapshot& snapshot,
                  Orientation orientation, const QString& fileName) {
  return WriteFile(fileName, DocumentOf(format, snapshot, orientation));
}

QImage RenderScene(QGraphicsScene& scene, int scale) {
  // Whole pixels at scale 1, so that every scale is an exact multiple.
  QImage image(scene.sceneRect().size().toSize() * scale, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
  return image;
}

bool SaveSceneAsPng(QGraphicsScene& scene, const QString& fileName, int scale) {
  const QImage image = RenderScene(scene, scale);
  if (image.isNull()) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return false;
  return WriteFile(fileName, buffer.data());
}

QString DefaultExportName(const QString& sourceName, std::size_t merges, bool complete,
                          const QString& suffix) {
  QString base = sourceName.isEmpty() ? QStringLiteral("huffman") : sourceName;
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  // A leading dot names a hidden file, not a suffix.
  if (dot > 0) base.truncate(dot);
  const QString state =
      complete ? QStringLiteral("tree") : QStringLiteral("step") + QString::number(merges);
  return base + QLatin1Char('-') + state + QLatin1Char('.') + suffix;
}
