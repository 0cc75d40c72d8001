#include "picture/picture_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char kOrientationKey[] = "picture/orientation";
const char kPngScaleKey[] = "picture/pngScale";
const char kFolderKey[] = "picture/exportFolder";

}  // namespace

Orientation StoredOrientation() {
  const QSettings settings;
  return settings.value(QString::fromLatin1(kOrientationKey)).toString() == QStringLiteral("right")
             ? Orientation::kRight
             : Orientation::kDown;
}

void StoreOrientation(Orientation orientation) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kOrientationKey), orientation == Orientation::kRight
                                                              ? QStringLiteral("right")
                                                              : QStringLiteral("down"));
}

int StoredPngScale() {
  const QSettings settings;
  const int stored = settings.value(QString::fromLatin1(kPngScaleKey), 2).toInt();
  for (const int scale : kPngScales) {
    if (scale == stored) return scale;
  }
  return 2;
}

void StorePngScale(int scale) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kPngScaleKey), scale);
}

QString StoredExportFolder() {
  const QSettings settings;
  QString stored = settings.value(QString::fromLatin1(kFolderKey)).toString();
  if (!stored.isEmpty() && QDir(stored).exists()) return stored;
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QDir(pictures).exists()) return pictures;
  return QDir::homePath();
}

void StoreExportFolder(const QString& folder) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kFolderKey), folder);
}
