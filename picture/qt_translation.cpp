/*
 * Bridges Qt's translate() to code that works in std::string.
 */
#include "picture/qt_translation.h"

#include <QCoreApplication>

std::string QtTranslation(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}
