#include "picture/picture_settings.h"

#include <QSettings>

namespace {

const char kOrientationKey[] = "picture/orientation";
const char kPngScaleKey[] = "picture/pngScale";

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
