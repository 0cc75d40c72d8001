#include "ui/symbol_unit_setting.h"

#include <QSettings>
#include <QString>

namespace {

const char kKey[] = "message/symbols";

}  // namespace

SymbolUnit StoredSymbolUnit() {
  const QSettings settings;
  const QString stored = settings.value(QString::fromLatin1(kKey)).toString();
  return stored == QLatin1String("bytes") ? SymbolUnit::kBytes : SymbolUnit::kCharacters;
}

void StoreSymbolUnit(SymbolUnit unit) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kKey), unit == SymbolUnit::kBytes
                                                   ? QStringLiteral("bytes")
                                                   : QStringLiteral("characters"));
}
