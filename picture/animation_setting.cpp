#include "picture/animation_setting.h"

#include <QSettings>
#include <QString>

namespace {

const char kKey[] = "picture/animation";

}  // namespace

bool AnimationEnabled() {
  const QSettings settings;
  return settings.value(QString::fromLatin1(kKey), true).toBool();
}

void SetAnimationEnabled(bool enabled) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kKey), enabled);
}
