#include "platform/fonts.h"

#include <QStringList>

QFont FontFor(const FontDescription& description) {
  QStringList families{QString::fromUtf8(description.family)};
  if (description.fixedPitch) {
    families << QStringLiteral("IPAGothic") << QStringLiteral("Noto Sans Mono CJK JP");
  } else {
    families << QStringLiteral("IPAPGothic") << QStringLiteral("Noto Sans CJK JP");
  }
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(description.pixelHeight);
  font.setFixedPitch(description.fixedPitch);
  font.setStyleHint(description.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
  return font;
}
