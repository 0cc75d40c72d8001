#include "platform/fonts.h"

#include <QStringList>

#include "platform/language.h"

QFont FontFor(const FontDescription& description) {
  QStringList families;
  // A translation is drawn in a Latin font; the Japanese fonts after it
  // still draw whatever Japanese a text holds.
  if (CurrentLanguage() != kSourceLanguage) {
    families << (description.fixedPitch ? QStringLiteral("DejaVu Sans Mono")
                                        : QStringLiteral("DejaVu Sans"));
  }
  families << QString::fromUtf8(description.family);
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
